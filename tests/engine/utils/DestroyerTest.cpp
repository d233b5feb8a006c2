/*
 * Checks how Destroyer takes a display tree apart, by recording each disposal in a string log and
 * comparing the order. The fixture owns the log and publishes it through a global pointer, which
 * the Logged wrapper and SelfDestroying write to while the walk runs. The tests build small trees,
 * destroy the root, and look at the log, the remaining links and the textures. They also cover
 * objects that tear themselves down and textures that must outlive the images showing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utils/Destroyer.h"
#include "engine/utils/IDestroyable.h"
#include "velora/Canvas.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"

using engine::utils::Destroyer;

namespace {

// Null outside a DestroyerTest, so writers test it before they push.
std::vector<std::string>* gLog = nullptr;

// Logs when it is disposed, so the order of the walk shows.
template <class Base>
class Logged : public Base {
 public:
  // Base is a template parameter, so this-> is needed for the compiler to look setName up in it.
  explicit Logged(std::string name) { this->setName(std::move(name)); }
  void dispose() override {
    // The name is logged before Base::dispose() runs, so the entry does not depend on what
    // disposal leaves of the object.
    if (gLog) gLog->push_back(this->name());
    Base::dispose();
  }
};

class SelfDestroying : public velora::Sprite, public engine::utils::IDestroyable {
 public:
  explicit SelfDestroying(bool detaches) : detaches_(detaches) {}
  void destroy() override {
    ++calls;
    if (gLog) gLog->push_back("destroy()");
    // Without this call the object stays in its parent after destroy(), the case the hang test
    // needs.
    if (detaches_) Destroyer::destroySprite(this);
  }
  int calls = 0;

 private:
  bool detaches_;
};

std::shared_ptr<velora::Texture> texture() {
  std::uint32_t px[4] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
  return velora::Texture::fromPixels(2, 2, px, 1);
}

class DestroyerTest : public ::testing::Test {
 protected:
  DestroyerTest() { gLog = &log; }
  // The pointer is cleared before the member log is destroyed, so a late disposal cannot write
  // into a dead vector.
  ~DestroyerTest() override { gLog = nullptr; }
  std::vector<std::string> log;
};

}  // namespace

// A node is logged after its children and before its next sibling: a1 goes first, then a2x and its
// parent a2, then a, then b, and root last. The outer parent is there to show that root is also
// taken out of its own parent, which itself stays alive.
TEST_F(DestroyerTest, WalksDepthFirstAlwaysTakingTheFirstChild) {
  auto parent = std::make_shared<velora::Sprite>();
  auto root = std::make_shared<Logged<velora::Sprite>>("root");
  auto a = std::make_shared<Logged<velora::Sprite>>("a");
  a->addChild(std::make_shared<Logged<velora::Quad>>("a1"));
  auto a2 = std::make_shared<Logged<velora::Sprite>>("a2");
  a2->addChild(std::make_shared<Logged<velora::Canvas>>("a2x"));
  a->addChild(a2);
  root->addChild(a);
  root->addChild(std::make_shared<Logged<velora::Quad>>("b"));
  auto mask = std::make_shared<velora::Quad>();
  root->setMask(mask);
  root->on("any", [](velora::Event&) {});
  parent->addChild(root);

  Destroyer::destroySprite(root.get());
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2x", "a2", "a", "b", "root"}));
  EXPECT_EQ(root->numChildren(), 0);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(root->mask(), nullptr);
  EXPECT_FALSE(root->hasEventListener("any"));
  EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(DestroyerTest, AnEmptySpriteIsOnlyClearedAndDetached) {
  auto parent = std::make_shared<velora::Sprite>();
  auto lone = std::make_shared<Logged<velora::Sprite>>("lone");
  parent->addChild(lone);
  Destroyer::destroySprite(lone.get());
  EXPECT_EQ(log, std::vector<std::string>{"lone"});
  EXPECT_EQ(lone->parent(), nullptr);
}

// The walk calls destroy(), which calls destroySprite() on the same object. That inner call must
// clear the children without calling destroy() again, hence the single call expected.
// SelfDestroying does not log its own disposal, so only "destroy()", "inner" and "after" appear.
TEST_F(DestroyerTest, DestroyablesTearThemselvesDown) {
  auto root = std::make_shared<velora::Sprite>();
  auto d = std::make_shared<SelfDestroying>(true);
  d->addChild(std::make_shared<Logged<velora::Quad>>("inner"));
  root->addChild(d);
  root->addChild(std::make_shared<Logged<velora::Quad>>("after"));
  Destroyer::destroySprite(root.get());
  EXPECT_EQ(d->calls, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"destroy()", "inner", "after"}));
}

TEST_F(DestroyerTest, ADestroyableThatStaysAttachedCannotHangTheWalk) {
  auto run = [] {
    auto root = std::make_shared<velora::Sprite>();
    auto d = std::make_shared<SelfDestroying>(false);
    root->addChild(d);
    root->addChild(std::make_shared<velora::Quad>());
    Destroyer::destroySprite(root.get());
    // Aborts instead of using EXPECT, because in a debug build this runs in the death test's child
    // process, whose expectations are not reported. With NDEBUG it runs in the test process, and
    // the conditions are really checked there.
    if (d->calls != 1 || d->parent() || root->numChildren() != 0) std::abort();
  };
  // Debug builds flag the faulty destroy(); others take the child off and go on.
  EXPECT_DEBUG_DEATH(run(), "left the object attached");
}

TEST_F(DestroyerTest, TexturesAreDisposedOnlyWhenAskedAndNeverWhenShared) {
  auto own = texture();
  auto kept = texture();
  // Only kept is marked; its region must survive without a mark of its own.
  auto region = velora::Texture::sub(kept, {0, 0, 1, 1});
  Destroyer::keepTexture(kept);
  // The picture cache's pictures are shared without being marked.
  auto picture = velora::PictureCache::get("goldCoin");

  // Each call builds a new tree over the same four textures, so the second walk meets the textures
  // the first one left alone.
  auto build = [&] {
    auto root = std::make_shared<velora::Sprite>();
    auto layer = std::make_shared<velora::Sprite>();
    layer->addChild(std::make_shared<velora::Image>(own));
    layer->addChild(std::make_shared<velora::Image>(kept));
    layer->addChild(std::make_shared<velora::Image>(region));
    layer->addChild(std::make_shared<velora::Image>(picture));
    root->addChild(layer);
    return root;
  };
  // The temporary shared_ptr lives to the end of the full expression, so the tree outlasts the
  // call.
  Destroyer::destroySprite(build().get(), false);
  EXPECT_FALSE(own->disposed());
  Destroyer::destroySprite(build().get(), true);
  EXPECT_TRUE(own->disposed());
  EXPECT_FALSE(kept->disposed());
  EXPECT_FALSE(region->disposed());
  EXPECT_FALSE(picture->disposed());

  auto image = std::make_shared<velora::Image>(kept);
  Destroyer::destroyImage(image.get(), true);
  EXPECT_FALSE(kept->disposed());
}
