/*
 * Checks a queue that slides notification banners in from the right, keeps each on screen for a
 * while and fades it out, with one shadow behind them all. Banners log their hooks, and play()
 * advances a local juggler in frames of 1/60 s, so a test can stop at any point of a banner's 2.95
 * s. The later tests pause the queue with hold() and release(). The banner class
 * SimpleNotification is also checked alone, for its layout and its setters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/gameFeatures/notificationDirector/SimpleNotification.h"
#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

using engine::gameFeatures::notificationDirector::Notification;
using engine::gameFeatures::notificationDirector::NotificationDirector;
using engine::gameFeatures::notificationDirector::SimpleNotification;

namespace {

constexpr double W = 300;
constexpr double FRAME = 1.0 / 60;

struct Banner : Notification {
  Banner(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {
    // Gives the banner a width of 200, so it comes to rest at x = 300 - 200 = 100.
    addChild(std::make_shared<velora::Quad>(200, 38));
  }
  void onShow() override { log.push_back(name + " shown"); }
  void onHide() override { log.push_back(name + " hidden"); }
  // Logged so that a call from the queue would show up; the expected logs contain none.
  void destroy() override { log.push_back(name + " destroyed"); }
  std::string name;
  std::vector<std::string>& log;
};

class NotificationDirectorTest : public ::testing::Test {
 protected:
  std::shared_ptr<Banner> make(const std::string& name) {
    return std::make_shared<Banner>(name, log);
  }
  // Plays whole frames of juggler time, as the game's frames do.
  void play(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames. Plain truncation could lose a
    // frame when the product falls just below a whole number.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) juggler.advance(FRAME);
  }
  // Separate from the queue, so a test can drop the queue and keep the time running.
  velora::Juggler juggler;
  std::shared_ptr<NotificationDirector> queue =
      std::make_shared<NotificationDirector>(juggler, W, 540);
  std::vector<std::string> log;
};

}  // namespace

TEST_F(NotificationDirectorTest, ShadowIsAFadingBandOverTheWholeWidth) {
  const auto& s = queue->shadow();
  EXPECT_DOUBLE_EQ(s.quadWidth(), W);
  EXPECT_DOUBLE_EQ(s.quadHeight(), 80);
  EXPECT_DOUBLE_EQ(s.vertexAlpha(0), 0.4);
  EXPECT_DOUBLE_EQ(s.vertexAlpha(1), 1);
  EXPECT_DOUBLE_EQ(s.vertexAlpha(2), 0);
  EXPECT_DOUBLE_EQ(s.vertexAlpha(3), 0);
  EXPECT_FALSE(s.touchable());
  // The shadow exists from the start but is off the stage until a banner needs it.
  EXPECT_DOUBLE_EQ(s.alpha(), 0);
  EXPECT_EQ(s.parent(), nullptr);
}

TEST_F(NotificationDirectorTest, BannerSlidesInStaysAndFades) {
  auto a = make("a");
  queue->add(a);
  EXPECT_EQ(log, (std::vector<std::string>{"a shown"}));
  EXPECT_DOUBLE_EQ(a->x(), W);  // just past the right edge
  EXPECT_DOUBLE_EQ(a->y(), 5);
  // Index 0 keeps the shadow behind the banner.
  EXPECT_EQ(queue->getChildIndex(&queue->shadow()), 0);

  play(0.5);
  // The shadow is done after 0.5 s while the banner, which needs 0.7 s, is still sliding.
  EXPECT_NEAR(queue->shadow().alpha(), 0.6, 1e-9);
  EXPECT_GT(a->x(), W - 200);
  play(0.2);
  EXPECT_NEAR(a->x(), W - 200, 1e-9);  // arrived after 0.7 s
  // 2.7 s in all, just where the wait ends and the fade starts, hence the loose tolerance on
  // alpha.
  play(2.0);
  EXPECT_NEAR(a->alpha(), 1, 0.02);  // still waiting
  // 2.8 s: about 0.1 s into a fade of 0.25 s, so alpha is well between its ends.
  play(0.1);
  EXPECT_GT(a->alpha(), 0.2);
  EXPECT_LT(a->alpha(), 1);
  // 3.0 s, past the 2.95 s a banner lasts.
  play(0.2);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden"}));  // never destroyed
  // The queue already counts as idle while its shadow is still fading out; the shadow leaves the
  // stage only after the next step.
  EXPECT_FALSE(queue->running());
  play(0.25);
  EXPECT_EQ(queue->shadow().parent(), nullptr);
  EXPECT_DOUBLE_EQ(queue->shadow().alpha(), 0);
}

TEST_F(NotificationDirectorTest, ThreeBannersFollowOneAnotherUnderOneShadow) {
  auto a = make("a");
  auto b = make("b");
  auto c = make("c");
  std::vector<double> shadowAlpha;
  queue->add(a);
  queue->add(b);
  queue->add(c);
  EXPECT_EQ(log, (std::vector<std::string>{"a shown"}));
  EXPECT_EQ(b->parent(), nullptr);

  // Each banner is on screen 0.7 + 2 + 0.25 = 2.95 s, within a frame or two per hand-over.
  const double tol = 3 * FRAME;
  double t = 0;
  auto playUntil = [&](double until) {
    // The small margin keeps rounding in the summed t from adding a frame when t has in effect
    // reached the limit.
    while (t < until - 1e-9) {
      juggler.advance(FRAME);
      t += FRAME;
      // One sample per frame, so the rises and falls counted below are numbers of frames.
      shadowAlpha.push_back(queue->shadow().alpha());
    }
  };
  // 2.95 + 0.05 = 3.0 s: a has left and b has taken its place.
  playUntil(2.95 + tol);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), queue.get());
  EXPECT_NEAR(b->alpha(), 1, 1e-9);
  playUntil(2 * 2.95 + 2 * tol);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(c->parent(), queue.get());
  EXPECT_TRUE(queue->running());
  // About 9.0 s; the next call adds 0.25 s for the shadow to fade out.
  playUntil(3 * 2.95 + 3 * tol);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_FALSE(queue->running());
  playUntil(3 * 2.95 + 3 * tol + 0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden", "b shown", "b hidden", "c shown",
                                           "c hidden"}));

  // The shadow rose once to 0.6, stayed through the hand-overs and fell once at the end.
  int rises = 0, falls = 0;
  for (size_t i = 1; i < shadowAlpha.size(); ++i) {
    // Differences below 1e-12 count as level, so rounding noise while the shadow holds at 0.6 is
    // neither a rise nor a fall.
    if (shadowAlpha[i] > shadowAlpha[i - 1] + 1e-12) ++rises;
    if (shadowAlpha[i] < shadowAlpha[i - 1] - 1e-12) ++falls;
  }
  EXPECT_EQ(rises, 29);  // 0.5 s of frames after the first (the first frame starts at 0)
  // A dip at either hand-over would add falls here and rises above.
  EXPECT_GE(falls, 11);
  EXPECT_LE(falls, 12);
  EXPECT_DOUBLE_EQ(shadowAlpha.back(), 0);
}

TEST_F(NotificationDirectorTest, BannerAddedWhileTheShadowFadesOutKeepsTheShadow) {
  auto a = make("a");
  queue->add(a);
  // The banner ended at about 2.95 s, so at 3.0 s the shadow has only begun to fade. The two
  // ASSERT lines make sure the test really starts from that state.
  play(3.0);
  ASSERT_FALSE(queue->running());
  ASSERT_LT(queue->shadow().alpha(), 0.6);
  auto b = make("b");
  queue->add(b);
  play(0.5);
  EXPECT_NEAR(queue->shadow().alpha(), 0.6, 1e-9);
  // The end of the interrupted fade-out must not take the shadow off the stage under the new
  // banner.
  EXPECT_EQ(queue->shadow().parent(), queue.get());
  EXPECT_EQ(queue->getChildIndex(&queue->shadow()), 0);
  EXPECT_EQ(b->parent(), queue.get());
}

TEST_F(NotificationDirectorTest, QueueDestroyedMidRunLeavesTheClockSafe) {
  auto a = make("a");
  queue->add(a);
  queue->add(make("b"));
  // At 1.0 s the first banner has slid in and is waiting, and the second is still queued.
  play(1.0);
  queue.reset();
  play(5.0);  // callbacks of the remaining tweens find the queue gone
  SUCCEED();
}

TEST(SimpleNotificationTest, LaysOutDefaultsAndMissionFormat) {
  SimpleNotification n(200, 38);
  EXPECT_EQ(n.title().text(), "Test Notification");
  EXPECT_EQ(n.description().text(), "Test Description");
  EXPECT_EQ(n.title().color(), 0x333333u);
  EXPECT_EQ(n.description().color(), 0x666666u);
  EXPECT_DOUBLE_EQ(n.title().x(), 45);
  EXPECT_DOUBLE_EQ(n.title().y(), 5);
  // The description starts 2 px above the bottom of the title, so its place depends on the title's
  // measured height.
  EXPECT_DOUBLE_EQ(n.description().y(), 5 + n.title().height() - 2);
  EXPECT_EQ(n.icon(), nullptr);
  auto* bg = dynamic_cast<velora::Quad*>(n.getChildAt(0));
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(bg->alpha(), 0.95);

  n.changeText("Mission completed!", "Sell wood");
  n.changeTitleFormat(0x444444, 10, "openSansExtraBM");
  n.changeDescriptionFormat(0x3377aa, 9.5, "openSansExtraBM");
  // Sets the two y positions, title first; this replaces the place derived from the title's
  // height.
  n.changePos(9, 20);
  EXPECT_EQ(n.title().text(), "Mission completed!");
  EXPECT_EQ(n.description().fontSize(), 9.5);
  EXPECT_EQ(n.description().color(), 0x3377aau);
  EXPECT_DOUBLE_EQ(n.title().y(), 9);
  EXPECT_DOUBLE_EQ(n.description().y(), 20);
  EXPECT_GT(n.title().width(), 0);

  std::vector<std::uint32_t> px(20 * 30, 0xffffffff);
  // 20 x 30 at scale 0.5 is 10 x 15, which centres at x 17.5 in the 45 px column and y 11.5 in the
  // height of 38.
  n.setIcon(velora::Texture::fromPixels(20, 30, px.data(), 1), 0.5);
  ASSERT_NE(n.icon(), nullptr);
  EXPECT_DOUBLE_EQ(n.icon()->x(), (45 - 10) / 2.0);  // centred in the icon column
  EXPECT_DOUBLE_EQ(n.icon()->y(), (38 - 15) / 2.0);
}

TEST_F(NotificationDirectorTest, AHeldQueueTakesTheBannerOffAndShowsItAgainInFullOnRelease) {
  auto a = make("a");
  auto b = make("b");
  queue->add(a);
  queue->add(b);
  play(1.5);
  queue->hold();
  // Holds do not nest: a second one changes nothing, and the single release() below is enough.
  queue->hold();
  EXPECT_EQ(a->parent(), nullptr);
  // The banner taken off gets onHide(), so its show and hide calls stay in pairs when it is shown
  // again later.
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden"}));
  // Nothing counts down while held, and a banner added meanwhile waits its turn.
  auto c = make("c");
  queue->add(c);
  play(20);
  EXPECT_EQ(a->parent(), nullptr);
  // The interrupted banner keeps its place at the head, so all three are still queued.
  EXPECT_EQ(queue->queueLength(), 3);
  // A held queue with banners counts as running even though nothing is on screen.
  EXPECT_TRUE(queue->running());

  queue->release();
  EXPECT_EQ(a->parent(), queue.get());
  EXPECT_DOUBLE_EQ(a->x(), W);  // slides in from the edge again
  EXPECT_DOUBLE_EQ(a->alpha(), 1);
  // Counted from the release: 2.9 s is short of 2.95 s and the next 0.1 s goes past it. The 1.5 s
  // played before the hold are not credited.
  play(2.9);
  EXPECT_EQ(a->parent(), queue.get()) << "its whole 2.95 s again";
  play(0.1);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), queue.get());
  // 9.0 s since the release, enough for three banners of 2.95 s, 8.85 s in all.
  play(6);
  EXPECT_FALSE(queue->running());
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden", "a shown", "a hidden", "b shown",
                                           "b hidden", "c shown", "c hidden"}));
}

TEST_F(NotificationDirectorTest, ABannerAddedToAHeldIdleQueueWaitsForTheRelease) {
  // Works on an empty queue too: add() then stores the banner without calling its onShow().
  queue->hold();
  auto a = make("a");
  queue->add(a);
  play(5);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log.empty());
  queue->release();
  // An extra release() must not show the banner again; the log below has a single "a shown".
  queue->release();
  EXPECT_EQ(a->parent(), queue.get());
  play(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden"}));
  EXPECT_FALSE(queue->running());
}
