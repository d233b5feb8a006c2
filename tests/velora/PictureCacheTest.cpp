/*
 * Runs the picture cache against real SVG files in a temporary asset folder. The cache and the
 * asset root are shared by the whole process, so the fixture sets both up before each test and
 * puts them back after it. Tests then ask for pictures by name, scale and density, and compare
 * texture pointers to tell a shared picture from a new one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "velora/Assets.h"
#include "velora/PictureCache.h"

namespace velora {
namespace {

// A folder of its own with two small pictures, one of them broken; the real asset folder comes
// back afterwards and the cache starts and ends empty.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Assets::root();
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("picture_cache_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "pictures");
    write("square", 20);
    std::ofstream(dir_ / "pictures" / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg'>";
    Assets::setRoot(dir_.string());
    PictureCache::clear();
  }
  void TearDown() override {
    PictureCache::clear();
    Assets::setRoot(previousRoot_);
    std::filesystem::remove_all(dir_);
  }

  // Writes a filled square of size by size units. The stream is a temporary, closed at the end of
  // the statement, so the file is complete before anything reads it.
  void write(const std::string& name, int size) {
    const std::string s = std::to_string(size);
    std::ofstream(dir_ / "pictures" / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << s << "' height='" << s
        << "'><rect width='" << s << "' height='" << s << "' fill='#3cb44b'/></svg>";
  }

  std::string previousRoot_;
  std::filesystem::path dir_;
};

TEST_F(PictureCacheTest, MadeOnceOnFirstAskAndSharedAfter) {
  EXPECT_FALSE(PictureCache::isMade("square"));
  auto first = PictureCache::get("square");
  EXPECT_TRUE(PictureCache::isMade("square"));
  EXPECT_EQ(PictureCache::get("square"), first);
  EXPECT_DOUBLE_EQ(first->width(), 20);
  EXPECT_TRUE(PictureCache::holds(first.get()));
  // A sub-texture is an object of its own, yet it counts as held through the cached picture it is
  // cut from.
  EXPECT_TRUE(PictureCache::holds(Texture::sub(first, {0, 0, 5, 5}).get()));
}

TEST_F(PictureCacheTest, EachScaleAndDensityIsAPictureOfItsOwn) {
  auto plain = PictureCache::get("square", 1, 1);
  auto half = PictureCache::get("square", 0.5, 1);
  auto dense = PictureCache::get("square", 1, 2);
  EXPECT_NE(plain, half);
  EXPECT_NE(plain, dense);
  // Scale changes the size in units, 20 * 0.5 = 10, while density multiplies the pixels, 20 * 2 =
  // 40.
  EXPECT_DOUBLE_EQ(half->width(), 10);
  EXPECT_EQ(dense->pixelWidth(), 40);
  EXPECT_FALSE(PictureCache::isMade("square", 2, 1));
}

TEST_F(PictureCacheTest, AFailedPictureNamesItsFileAndIsNotRemembered) {
  struct Case {
    const char* name;
    const char* says;
  };
  for (const Case& c :
       {Case{"nowhere", "missing picture file"}, Case{"broken", "picture file without a size"}}) {
    SCOPED_TRACE(c.name);
    const std::string file = Assets::picturePath(c.name);
    try {
      PictureCache::get(c.name);
      // Reached only if get did not throw; it records a failure without ending the loop, so the
      // other case still runs.
      ADD_FAILURE() << "no error for " << file;
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
      EXPECT_NE(what.find(file), std::string::npos) << what;
    }
    EXPECT_FALSE(PictureCache::isMade(c.name));
  }
  EXPECT_FALSE(PictureCache::has("nowhere"));
  // Nothing in this test has asked for the square, so has answers without the picture having been
  // made.
  EXPECT_TRUE(PictureCache::has("square"));
}

TEST_F(PictureCacheTest, AnotherAssetFolderGivesItsOwnPicture) {
  auto here = PictureCache::get("square");
  const auto other = dir_ / "other";
  std::filesystem::create_directories(other / "pictures");
  std::ofstream(other / "pictures" / "square.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
  Assets::setRoot(other.string());
  // The cache was not cleared in between, so the same name must be told apart by its asset folder.
  auto there = PictureCache::get("square");
  EXPECT_NE(there, here);
  EXPECT_DOUBLE_EQ(there->width(), 8);
}

TEST_F(PictureCacheTest, ClearReleasesEveryPicture) {
  auto t = PictureCache::get("square");
  PictureCache::clear();
  EXPECT_FALSE(PictureCache::isMade("square"));
  EXPECT_FALSE(PictureCache::holds(t.get()));
  // Holding t keeps the old texture alive, so the new one cannot land at the same address and pass
  // for it.
  EXPECT_NE(PictureCache::get("square"), t);
}

}  // namespace
}  // namespace velora
