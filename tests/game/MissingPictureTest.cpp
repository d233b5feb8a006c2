// A picture missing from the app's art stops the start with the file's name, never a blank spot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/GameHarness.h"
#include "velora/Assets.h"
#include "velora/PictureCache.h"

namespace {

// The game's own pictures, copied to a folder of their own with one of them taken away.
class MissingPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = velora::Assets::root();
    dir_ = std::filesystem::temp_directory_path() /
           ("missing_picture_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::copy(std::filesystem::path(previousRoot_) / "pictures", dir_ / "pictures");
    velora::Assets::setRoot(dir_.string());
    velora::PictureCache::clear();
  }
  void TearDown() override {
    velora::PictureCache::clear();
    velora::Assets::setRoot(previousRoot_);
    std::filesystem::remove_all(dir_);
  }

  std::string previousRoot_;
  std::filesystem::path dir_;
};

TEST_F(MissingPicture, TheStartSaysWhichFile) {
  const std::string file = velora::Assets::picturePath("iTopShadow");
  ASSERT_TRUE(std::filesystem::remove(file));
  testsupport::GameHarness game;
  try {
    game.bootToGame();
    ADD_FAILURE() << "the game started without " << file;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
}

TEST_F(MissingPicture, WithEveryPictureTheGameStarts) {
  testsupport::GameHarness game;
  game.bootToGame();
  EXPECT_NE(game.game(), nullptr);
}

}  // namespace
