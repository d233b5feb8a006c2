/*
 * Checks a store of notifications that holds one record per id, oldest first, and sends an event
 * for each addition and removal. The fixture's listeners turn those events into "+" and "-" in a
 * log, so a test sees both what is stored and what was announced. Records can be counted by type
 * and target, and the oldest can be fetched, overall or of one type. The last test changes the
 * store from inside a listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notificationsCenter/NotificationsCenter.h"

namespace engine::notificationsCenter {
namespace {

// The two type names the tests use to tell records apart when counting and fetching.
const std::string kSimple = "simpleNotification";
const std::string kPermanent = "permanentNotification";

// A store that logs its events, so each test sees exactly what was sent.
class NotificationsCenterTest : public ::testing::Test {
 protected:
  // Runs before the test body, so these listeners are attached ahead of any the test adds itself.
  void SetUp() override {
    center.on(NotificationsCenter::NOTIFICATION_ADDED,
              [this](velora::Event&) { log.push_back("+"); });
    center.on(NotificationsCenter::NOTIFICATION_REMOVED,
              [this](velora::Event&) { log.push_back("-"); });
  }
  NotificationsCenter center;
  std::vector<std::string> log;
};

TEST(NotificationTest, KeepsTextIdTypeTargetAndIconInConstructorOrder) {
  // Five strings in a row are easy to swap without a compiler error, so each one here is different
  // and is read back through its own getter.
  const Notification withTarget("Done!", "missionCompleted", kPermanent, "missionsPanelId",
                                "iMissionIcon");
  EXPECT_EQ(withTarget.getText(), "Done!");
  EXPECT_EQ(withTarget.getId(), "missionCompleted");
  EXPECT_EQ(withTarget.getType(), kPermanent);
  EXPECT_EQ(withTarget.getTargetId(), "missionsPanelId");
  EXPECT_EQ(withTarget.getIconId(), "iMissionIcon");
  // Target and icon may be left out.
  const Notification bare("", "topUpdated", kSimple);
  EXPECT_EQ(bare.getTargetId(), "");
  EXPECT_EQ(bare.getIconId(), "");
}

TEST_F(NotificationsCenterTest, SecondRecordWithStoredIdIsIgnored) {
  center.addNotification(Notification("first", "vorbisUpdated", kSimple, "vorbisPanelId"));
  center.addNotification(Notification("other", "topUpdated", kSimple));
  // Only the id decides: text, type and target all differ from the stored record, yet the new one
  // is dropped without an event and the old one is not updated.
  center.addNotification(Notification("second", "vorbisUpdated", kPermanent));
  EXPECT_EQ(log, (std::vector<std::string>{"+", "+"}));
  EXPECT_EQ(center.getNumberOfNotifs(), 2);
  const auto oldest = center.getNotification();
  ASSERT_TRUE(oldest.has_value());
  EXPECT_EQ(oldest->getText(), "first");
  EXPECT_EQ(oldest->getType(), kSimple);
}

TEST_F(NotificationsCenterTest, RemoveClosesTheGapAndUnknownIdIsSilent) {
  for (const char* id : {"a", "b", "c"}) center.addNotification(Notification(id, id, kSimple));
  // Drops the three "+" entries, so the log shows only what the removals send.
  log.clear();
  center.removeNotification("zzz");
  EXPECT_TRUE(log.empty());
  center.removeNotification("a");
  EXPECT_EQ(log, (std::vector<std::string>{"-"}));
  EXPECT_EQ(center.getNumberOfNotifs(), 2);
  // The next oldest record moves to the front.
  EXPECT_EQ(center.getNotification()->getId(), "b");
  // The id is already gone, so no second "-" is logged.
  center.removeNotification("a");
  EXPECT_EQ(log.size(), 1u);
  // A popped message may be posted again.
  center.addNotification(Notification("a again", "a", kSimple));
  // b, c and the new record: an id is blocked only while a record with it is stored.
  EXPECT_EQ(center.getNumberOfNotifs(), 3);
}

TEST_F(NotificationsCenterTest, CountsByTypeAndTarget) {
  center.addNotification(Notification("", "missionCompleted", kPermanent, "missionsPanelId"));
  center.addNotification(Notification("", "marketPerm", kPermanent, "marketPanelId"));
  center.addNotification(Notification("", "marketPanelSimpleNotif_id0", kSimple, "marketPanelId"));
  center.addNotification(Notification("", "topUpdated", kSimple));
  // One row per query: the filters and the number of the four records above that should match.
  struct Case {
    std::string type;
    std::string target;
    int count;
  };
  const Case cases[] = {
      {"", "", 4},
      {kPermanent, "missionsPanelId", 1},
      {kPermanent, "marketPanelId", 1},
      {"", "marketPanelId", 2},
      {kSimple, "", 2},
      {kPermanent, "", 2},
      {kSimple, "missionsPanelId", 0},
      {"", "vorbisPanelId", 0},
  };
  // Type and target must both match: the market panel has two records but only one is permanent,
  // and no simple record points to the missions panel.
  for (const Case& c : cases) {
    EXPECT_EQ(center.getNumberOfNotifs(c.type, c.target), c.count)
        << "type '" << c.type << "' target '" << c.target << "'";
  }
}

TEST_F(NotificationsCenterTest, GetNotificationGivesTheOldestOfAType) {
  // An empty store gives an empty optional, so callers must test the result before using it.
  EXPECT_FALSE(center.getNotification().has_value());
  center.addNotification(Notification("", "missionCompleted", kPermanent, "missionsPanelId"));
  // The store has a record, but not of this type; the filter does not fall back to another type.
  EXPECT_FALSE(center.getNotification(kSimple).has_value());
  center.addNotification(Notification("old", "s1", kSimple));
  center.addNotification(Notification("new", "s2", kSimple));
  // s1 was added before s2. Without a type, the next line gets the permanent record, which is
  // older than both.
  EXPECT_EQ(center.getNotification(kSimple)->getId(), "s1");
  EXPECT_EQ(center.getNotification()->getId(), "missionCompleted");
}

TEST_F(NotificationsCenterTest, ListenerMayPopTheNotificationItWasToldAbout) {
  // As the bottom bar does: on each addition it removes the oldest simple message at once.
  std::vector<std::string> shown;
  center.on(NotificationsCenter::NOTIFICATION_ADDED, [&](velora::Event&) {
    const auto n = center.getNotification(kSimple);
    if (!n) return;
    // Removes a record while the addition is still being announced, so the store must already hold
    // the new record and allow changes during the event.
    center.removeNotification(n->getId());
    // The text is read after the removal, so n has to own its record; a reference into the store
    // would no longer be valid here.
    shown.push_back(n->getText());
  });
  center.addNotification(Notification("Magazine out", "vorbisUpdated", kSimple));
  // The same id is accepted because the listener removed the first record during its own addition.
  center.addNotification(Notification("Magazine out again", "vorbisUpdated", kSimple));
  EXPECT_EQ(shown, (std::vector<std::string>{"Magazine out", "Magazine out again"}));
  EXPECT_EQ(center.getNumberOfNotifs(), 0);
  // Each "-" directly follows its "+": the fixture's listener logs the addition first, then the
  // test's listener removes the record before addNotification() returns.
  EXPECT_EQ(log, (std::vector<std::string>{"+", "-", "+", "-"}));
}

}  // namespace
}  // namespace engine::notificationsCenter
