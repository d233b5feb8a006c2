#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "MissionWorld.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/missionsPanel/ComboMission.h"
#include "gameDisplay/missionsPanel/TitlePanelItem.h"
#include "gameDisplay/missionsPanel/mainPanel/MainPanelItem.h"

namespace missiontest {
namespace {

using gameDisplay::MissionsPanel;
using gameDisplay::missionsPanel::ComboMission;
using gameDisplay::missionsPanel::Mission;
using gameDisplay::missionsPanel::TitlePanelItem;

const std::vector<std::string> kMainIds{
    "mmcr_max_0", "mmcr_max_1", "mmcr_max_2", "mmcr_max_3", "mmc_sale_0", "mmcr_1", "mmcr_2",
    "mmcr_3",     "mmcr_4",     "mmcr_5",     "mmcr_6",     "mmcr_7",     "mmcr_8"};
const std::vector<std::string> kAdditionalIds{"em1",   "em2",   "em3",   "em4",   "em5",   "em5_4",
                                              "em5_2", "em5_1", "em6",   "em6_1", "em6_2", "em5_3",
                                              "em8_1", "em6_3", "em6_4", "em8"};

class MissionsPanelTest : public MissionWorld {
 protected:
  MissionsPanelTest() : previousVelora_(Main::velora) {
    Main::velora = velora.get();
    panel = std::make_shared<MissionsPanel>(W, H, money, stars, board, *banners, *burst, level,
                                            notices, sounds, playerInfo);
    stage().addChildAt(panel, 0);
  }
  ~MissionsPanelTest() override {
    stage().removeChildren();
    panel.reset();
    Main::velora = previousVelora_;
  }
  // What the game screen has published when the page starts in a new game.
  void startNewGame(double place = 8) {
    board.changeValue("maxBusinessLevel", 1);
    board.changeValue("playerPlaceInVorbisTop", place);
    panel->start();
  }
  // The ids of the mission rows in list order; "title" for section titles, "card" for the card.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& item : panel->getList().getItems()) {
      if (auto* m = dynamic_cast<Mission*>(item.get()))
        out.push_back(m->getId());
      else if (dynamic_cast<TitlePanelItem*>(item.get()))
        out.push_back("title");
      else if (dynamic_cast<gameDisplay::missionsPanel::mainPanel::MainPanelItem*>(item.get()))
        out.push_back("card");
      else
        out.push_back("other");
    }
    return out;
  }
  // Scrolls the list until the mission's Ok lies in view under the title bar, then taps it.
  bool pressOkInList(const std::string& id) {
    auto& list = panel->getList();
    const double top = list.localToGlobal({0, 0}).y;
    for (int step = 0; step <= 20; ++step) {
      list.setPosition(step / 20.0);
      seconds(1);
      auto* ok = mission(id).getOkButton();
      if (!ok) return false;
      const auto b = ok->getBounds(nullptr);
      if (b.y >= top + MissionsPanel::TITLE_HEIGHT && b.y + b.height <= top + list.getHeight())
        return pressOk(mission(id));
    }
    return false;
  }
  bool noticeShown() const {
    return notices.getNumberOfNotifs(gameDisplay::NotificationTypes::PERMANENT,
                                     "missionsPanelId") == 1;
  }
  Mission& mission(const std::string& id) const { return *panel->findMission(id); }

  std::shared_ptr<MissionsPanel> panel;

 private:
  velora::Velora* previousVelora_;
};

TEST_F(MissionsPanelTest, ANewGameListsTheCardTheFirstChainAndEveryAdditionalMission) {
  startNewGame();
  std::vector<std::string> expected{"card", "title", "mmcr_max_0", "title"};
  expected.insert(expected.end(), kAdditionalIds.begin(), kAdditionalIds.end());
  expected.push_back("other");
  EXPECT_EQ(rows(), expected);
  EXPECT_FALSE(noticeShown());
  EXPECT_EQ(mission("mmcr_max_0").titleText(), "GOOD BUSINESS 1");
}

TEST_F(MissionsPanelTest, ChainsLaunchingLaterJoinTheMainSectionInLaunchOrder) {
  startNewGame();
  board.changeValue("woodForAllTime", 1);
  board.changeValue("woodForAllTime", 15);
  board.changeValue("maxBusinessLevel", 7);
  const auto r = rows();
  ASSERT_GE(r.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 7),
            (std::vector<std::string>{"card", "title", "mmcr_max_0", "mmcr_1", "mmc_sale_0",
                                      "mmcr_max_1", "title"}));
}

TEST_F(MissionsPanelTest, TheNoticeFollowsThePrizesAwaitingAnywhere) {
  startNewGame();
  int added = 0, removed = 0;
  notices.on(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_ADDED,
             [&](velora::Event&) { ++added; });
  notices.on(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_REMOVED,
             [&](velora::Event&) { ++removed; });
  money.addSome(1000);
  EXPECT_TRUE(noticeShown());
  board.changeValue("maxBusinessLevel", 3);
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{gameDisplay::SoundsNames::MISSION_COMPLETE,
                                                      gameDisplay::SoundsNames::MISSION_COMPLETE}));

  ASSERT_TRUE(pressOkInList("em1"));
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(added, 1);

  // Stage 2 is met as soon as stage 1 is collected: the notice goes and comes back.
  ASSERT_TRUE(pressOkInList("mmcr_max_0"));
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(added, 2);
  const auto played = soundsPlayed();
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[3], gameDisplay::SoundsNames::MISSION_OK_BUTTON);
  EXPECT_EQ(played[4], gameDisplay::SoundsNames::MISSION_COMPLETE);

  ASSERT_TRUE(pressOkInList("mmcr_max_0"));
  EXPECT_FALSE(noticeShown());
}

TEST_F(MissionsPanelTest, APlaceAlreadyInTheTopFiveCompletesAtStartWithoutASound) {
  startNewGame(3);
  EXPECT_TRUE(mission("em5_2").isPrizeAwaits());
  EXPECT_FALSE(mission("em5_3").isPrizeAwaits());
  EXPECT_EQ(bannerTitles(), std::vector<std::string>{"Take a TOP-5"});
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_TRUE(noticeShown());
}

TEST_F(MissionsPanelTest, AFullyCompleteChainIsNotListedButKeepsItsSavedArray) {
  engine::storageSystem::Data saved("n2");
  saved.putNumber("curMainMission", 0);
  saved.putArray("mmcr_max_0", platform::StoreList{3.0, true, true});
  saved.putArray("em1", platform::StoreList{true, false});
  panel->onRestore(saved);
  startNewGame();
  for (const auto& r : rows()) EXPECT_NE(r, "mmcr_max_0");
  EXPECT_NE(mission("em1").getOkButton(), nullptr);
  EXPECT_TRUE(noticeShown());

  engine::storageSystem::Data out("n2");
  panel->onStore(out);
  std::vector<std::string> keys{"curMainMission"};
  keys.insert(keys.end(), kMainIds.begin(), kMainIds.end());
  keys.insert(keys.end(), kAdditionalIds.begin(), kAdditionalIds.end());
  EXPECT_EQ(out.getKeys(), keys);
  EXPECT_TRUE(out.getValue("mmcr_max_0").sameAs(platform::StoreList{3.0, true, true}));
  EXPECT_TRUE(out.getValue("em1").sameAs(platform::StoreList{true, false}));
  EXPECT_TRUE(out.getValue("mmcr_max_1").sameAs(platform::StoreList{0.0, false, false}));
}

TEST_F(MissionsPanelTest, TheCatalogueHoldsTheChainFigures) {
  startNewGame();
  board.changeValue("woodForAllTime", 1);
  auto& wood = dynamic_cast<ComboMission&>(mission("mmcr_1"));
  EXPECT_EQ(wood.getStagesCount(), 5);
  EXPECT_EQ(wood.descriptionText(), "Produce 2 K\nwood.");
  board.changeValue("timberForAllTime", 1);
  auto& timber = dynamic_cast<ComboMission&>(mission("mmcr_2"));
  EXPECT_EQ(timber.descriptionText(), "Produce 12 K\nboards.");
  EXPECT_TRUE(showsText(timber, "$ 15 K", true));
  board.changeValue("carsForAllTime", 1);
  EXPECT_EQ(mission("mmcr_7").descriptionText(), "Produce\n11.1 T cars.");
}

TEST_F(MissionsPanelTest, EveryMissionShowsAPictureOfItsOwnButTheLevelChainsShareOne) {
  startNewGame();
  // Every chain launches.
  board.changeValue("maxBusinessLevel", 17);
  for (const char* good :
       {"wood", "timber", "metal", "processors", "smartphones", "oil", "cars", "property"})
    board.changeValue(std::string(good) + "ForAllTime", 20);
  std::map<velora::Texture*, std::string> owner;
  for (const auto& ids : {kMainIds, kAdditionalIds})
    for (const auto& id : ids) {
      SCOPED_TRACE(id);
      const auto picture = mission(id).pictureTexture();
      ASSERT_NE(picture, nullptr);
      const bool levelChain = id.rfind("mmcr_max_", 0) == 0;
      const auto [it, fresh] = owner.emplace(picture.get(), id);
      if (!fresh) {
        EXPECT_TRUE(levelChain && it->second.rfind("mmcr_max_", 0) == 0)
            << "shares its picture with " << it->second;
      }
    }
  EXPECT_EQ(owner.size(), kMainIds.size() + kAdditionalIds.size() - 3);
}

TEST_F(MissionsPanelTest, HidingClosesTheCardsEditingAndTheVeilSendsHiding) {
  startNewGame();
  panel->show();
  int hidings = 0;
  panel->on(gameDisplay::bottomPanel::Panel::HIDING, [&](velora::Event&) { ++hidings; });
  auto& card = panel->getPlayerCard();
  card.getKeyboard();
  tap(3, 3);
  EXPECT_EQ(hidings, 1);
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(card.isKeyboardVisible());
}

TEST(MissionIdsTest, EqualOrEmptyIdsFail) {
  struct Case {
    std::vector<std::string> ids;
    const char* error;
  };
  for (const auto& c : {Case{{"a", "b", "a"}, "MissionPanel: Есть одинаковые id"},
                        Case{{"a", ""}, "MissionPanel: Id не установлен"}}) {
    try {
      MissionsPanel::checkIds(c.ids);
      ADD_FAILURE() << c.error;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  EXPECT_NO_THROW(MissionsPanel::checkIds({"a", "b"}));
}

}  // namespace
}  // namespace missiontest
