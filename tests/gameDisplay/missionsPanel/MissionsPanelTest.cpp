/*
 * Drives a whole missions panel the way the game and a player would: board values, money and taps
 * go in, and list rows, notices, banners, sounds, payouts and saved data are read back. The
 * fixture builds the panel over the collaborators of MissionWorld; a test may restore a save or
 * publish values first, then starts the panel, then changes further values and taps Ok buttons
 * through the scrolling list. Scenario tests cover how missions act together. A table of expected
 * figures, one entry per mission, then feeds a single parameterised test that takes each mission
 * from launch to its last prize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "AppStrings.h"
#include "MissionWorld.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/missionsPanel/ComboMission.h"
#include "gameDisplay/missionsPanel/TitlePanelItem.h"
#include "gameDisplay/missionsPanel/mainPanel/MainPanelItem.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/NumberView.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/Puzzle.h"

namespace missiontest {
namespace {

using gameDisplay::MissionsPanel;
using gameDisplay::missionsPanel::ComboMission;
using gameDisplay::missionsPanel::Mission;
using gameDisplay::missionsPanel::TitlePanelItem;
using gameDisplay::missionsPanel::otherExtraMissions::Puzzle;

// The order matters: the save test expects these keys in exactly this sequence after
// curMainMission. It is not the order of rows in the list, which follows the launches.
const std::vector<std::string> kMainIds{
    "mmcr_max_0", "mmcr_max_1", "mmcr_max_2", "mmcr_max_3", "mmc_sale_0", "mmcr_1", "mmcr_2",
    "mmcr_3",     "mmcr_4",     "mmcr_5",     "mmcr_6",     "mmcr_7",     "mmcr_8"};
// This order is checked twice, as the rows under the second title and as the last keys of a save.
// It does not follow the numbers in the ids: em5_4 comes before em5_2, and em5_3 after em6_2.
const std::vector<std::string> kAdditionalIds{"em1",   "em2",   "em3",   "em4",   "em5",   "em5_4",
                                              "em5_2", "em5_1", "em6",   "em6_1", "em6_2", "em5_3",
                                              "em8_1", "em6_3", "em6_4", "em8"};

class MissionsPanelTest : public MissionWorld {
 protected:
  // The global is pointed at this test's own instance before the panel is built, and the old value
  // is kept so the destructor can put it back.
  MissionsPanelTest() : previousVelora_(Main::velora) {
    Main::velora = velora.get();
    panel = std::make_shared<MissionsPanel>(W, H, money, stars, board, *banners, *burst, level,
                                            notices, sounds, playerInfo);
    // The base constructor has already added the burst and the banners, so index 0 places the
    // panel before both of them in the stage's child order.
    stage().addChildAt(panel, 0);
  }
  // The panel is released by hand while the global still points to this test's instance. Left to
  // the compiler, the member would be destroyed only after this body, when the old pointer is
  // already back. The counters and the board belong to the base class, so they outlive the panel.
  ~MissionsPanelTest() override {
    stage().removeChildren();
    panel.reset();
    Main::velora = previousVelora_;
  }
  // What the game screen has published when the page starts in a new game.
  void startNewGame(double place = 8) {
    // Both values are on the board before the start, so the panel meets them already set. Level 1
    // launches mmcr_max_0. Place 8 misses both place missions, which need 5 or less and 1 or less;
    // a test passing 3 meets the first of them only.
    board.changeValue("maxBusinessLevel", 1);
    board.changeValue("playerPlaceInVorbisTop", place);
    panel->start();
  }
  // The ids of the mission rows in list order; "title" for section titles, "card" for the card.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& item : panel->getList().getItems()) {
      // An item of none of the three known types still yields an entry, so an unexpected row
      // shifts the comparison instead of vanishing from it. A new game ends with one such row.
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
  // Scrolls the list until what `find` gives lies in view under the title bar, then taps its
  // centre; false when there is nothing to tap or it never comes into view.
  bool tapInList(const std::function<const velora::DisplayObject*()>& find) {
    auto& list = panel->getList();
    // The list's top is taken in stage coordinates, the same ones that the target's bounds and the
    // tap use.
    const double top = list.localToGlobal({0, 0}).y;
    // Twenty-one positions are tried, from 0 to 1 in steps of 0.05, each followed by a second of
    // virtual time before anything is measured.
    for (int step = 0; step <= 20; ++step) {
      list.setPosition(step / 20.0);
      seconds(1);
      // The target is looked up again at every step, so a pointer obtained before the scroll is
      // not used after it.
      const auto* target = find();
      if (!target) return false;
      const auto b = target->getBounds(nullptr);
      // The whole target must fit between the title bar and the lower edge of the list. A
      // half-hidden button is not tapped, because its centre could lie under the title bar or
      // outside the list.
      if (b.y >= top + MissionsPanel::TITLE_HEIGHT && b.y + b.height <= top + list.getHeight()) {
        tap(b.x + b.width / 2, b.y + b.height / 2);
        return true;
      }
    }
    return false;
  }
  bool pressOkInList(const std::string& id) {
    // A mission with no Ok button gives a null target, so this returns false at the first step and
    // taps nothing.
    return tapInList([&] { return mission(id).getOkButton(); });
  }
  // Exactly one notice must stand under the panel's id, so a duplicate would read as not shown and
  // fail the tests that expect it.
  bool noticeShown() const {
    return notices.getNumberOfNotifs(gameDisplay::NotificationTypes::PERMANENT,
                                     "missionsPanelId") == 1;
  }
  // The lookup result is dereferenced without a check, so the id must be one the panel finds.
  Mission& mission(const std::string& id) const { return *panel->findMission(id); }

  std::shared_ptr<MissionsPanel> panel;

 private:
  velora::Velora* previousVelora_;
};

TEST_F(MissionsPanelTest, ANewGameListsTheCardTheFirstChainAndEveryAdditionalMission) {
  startNewGame();
  // Twenty-one rows are expected: the card, a title, the one chain launched at level 1, a second
  // title, sixteen additional missions and a closing row of another type.
  std::vector<std::string> expected{"card", "title", "mmcr_max_0", "title"};
  expected.insert(expected.end(), kAdditionalIds.begin(), kAdditionalIds.end());
  expected.push_back("other");
  EXPECT_EQ(rows(), expected);
  EXPECT_FALSE(noticeShown());
  EXPECT_EQ(mission("mmcr_max_0").titleText(), "GOOD BUSINESS 1");
}

TEST_F(MissionsPanelTest, ChainsLaunchingLaterJoinTheMainSectionInLaunchOrder) {
  startNewGame();
  // The first unit of wood launches mmcr_1, 15 units launch mmc_sale_0 and level 7 launches
  // mmcr_max_1. The expected rows keep that sequence, although kMainIds puts mmcr_max_1 before the
  // other two. Level 7 also meets the first target of mmcr_max_0, whose row stays because its
  // prize is not collected.
  board.changeValue("woodForAllTime", 1);
  board.changeValue("woodForAllTime", 15);
  board.changeValue("maxBusinessLevel", 7);
  const auto r = rows();
  // Fatal on purpose: the next line forms an iterator seven places in, which a shorter list does
  // not have.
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
  // A balance of 1000 meets em1, and level 3 below meets the first target of mmcr_max_0, which is
  // 2. Two prizes then await behind a single notice, so collecting em1 alone must not remove it.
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
  // The five sounds are two completions, the two Ok taps and the completion of stage 2. The size
  // is asserted first because the next lines read indexes 3 and 4.
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[3], gameDisplay::SoundsNames::MISSION_OK_BUTTON);
  EXPECT_EQ(played[4], gameDisplay::SoundsNames::MISSION_COMPLETE);

  // Stage 3 needs level 4 while the board holds 3, so collecting stage 2 leaves no prize waiting.
  ASSERT_TRUE(pressOkInList("mmcr_max_0"));
  EXPECT_FALSE(noticeShown());
}

TEST_F(MissionsPanelTest, APlaceAlreadyInTheTopFiveCompletesAtStartWithoutASound) {
  // Place 3 is within the 5 that em5_2 asks for but short of the 1 that em5_3 needs, so one banner
  // is expected. A target already met at the start is announced without the completion sound.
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
  // The leading 3 equals the number of stages in this chain, which marks it as finished; an
  // untouched chain is written as 0, false, false. The pair for em1 restores as a target met with
  // its prize still waiting, hence the Ok button and the notice checked below.
  saved.putArray("mmcr_max_0", platform::StoreList{3.0, true, true});
  saved.putArray("em1", platform::StoreList{true, false});
  // The restore goes before the start. Level 1 would otherwise launch mmcr_max_0 and list it.
  panel->onRestore(saved);
  startNewGame();
  for (const auto& r : rows()) EXPECT_NE(r, "mmcr_max_0");
  EXPECT_NE(mission("em1").getOkButton(), nullptr);
  EXPECT_TRUE(noticeShown());

  engine::storageSystem::Data out("n2");
  panel->onStore(out);
  // The save must hold thirty keys in a fixed order: curMainMission, thirteen chains and sixteen
  // additional missions. Chains that never launched are written too, as mmcr_max_1 shows at the
  // end.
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
  // The row may be scrolled out of view at this point, so visibility is ignored and only the
  // presence of the price text counts.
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
      // The map keeps the first mission seen with each picture. A failed insertion therefore means
      // sharing, and it->second names the earlier owner for the message.
      const auto [it, fresh] = owner.emplace(picture.get(), id);
      if (!fresh) {
        EXPECT_TRUE(levelChain && it->second.rfind("mmcr_max_", 0) == 0)
            << "shares its picture with " << it->second;
      }
    }
  // There are 29 missions, and the four level chains count as one picture, which leaves 26.
  EXPECT_EQ(owner.size(), kMainIds.size() + kAdditionalIds.size() - 3);
}

TEST_F(MissionsPanelTest, HidingClosesTheCardsEditingAndTheVeilSendsHiding) {
  startNewGame();
  panel->show();
  int hidings = 0;
  panel->on(gameDisplay::bottomPanel::Panel::HIDING, [&](velora::Event&) { ++hidings; });
  auto& card = panel->getPlayerCard();
  card.getKeyboard();
  // This point lies on the veil and not on the page, so one tap must send a single HIDING, hide
  // the panel and close the card's keyboard.
  tap(3, 3);
  EXPECT_EQ(hidings, 1);
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(card.isKeyboardVisible());
}

// The whole catalogue, mission by mission: launch, texts, and for every stage the values that
// do not meet its target, the value that does, and what its Ok pays.
enum class Kind { Chain, OneShot, Puzzle };

// The lists targets, money and, for chains, xp are read with the same stage index, so they must
// have equal lengths.
struct Listed {
  std::string id;
  Kind kind;
  std::string target;  // a board name, Mission::MONEY_TARGET, or a puzzle's answer code
  std::string comparison;
  std::vector<double> targets;  // one per stage
  std::vector<double> money;    // one per stage
  int stars;                    // per stage
  std::vector<int> xp;          // per stage, chains only
  std::string launch;           // chains: launched once this name reaches launchAt
  double launchAt;
  std::string title, description;  // of the first stage, as written in the text table
};
// GoogleTest finds this overload through the argument's namespace and prints the id for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const Listed& m, std::ostream* os) { *os << m.id; }

Listed chain(std::string id, std::string target, std::vector<double> targets,
             std::vector<double> money, int stars, std::vector<int> xp, std::string launch,
             double launchAt, std::string title, std::string description) {
  return {std::move(id), Kind::Chain,        std::move(target),
          ">=",          std::move(targets), std::move(money),
          stars,         std::move(xp),      std::move(launch),
          launchAt,      std::move(title),   std::move(description)};
}
// Target k = first x 14.5^k by repeated multiplication; its money a tenth of its value, rounded.
Listed production(std::string id, std::string target, int stages, double first, double unitValue,
                  int stars, std::vector<int> xp, std::string title, std::string description) {
  std::vector<double> targets, money;
  double t = first;
  // For mmcr_3, with first 8e6 and unit value 25, the targets run 8e6, 1.16e8 and so on, and the
  // money runs 2e7, 2.9e8. Adding 0.5 before the floor rounds halves up. The xp list must have as
  // many entries as there are stages.
  for (int k = 0; k < stages; ++k, t *= 14.5) {
    targets.push_back(t);
    money.push_back(std::floor(unitValue * t * 0.1 + 0.5));
  }
  // The name is copied beforehand because the call below moves from target, and the order in which
  // arguments are evaluated is not fixed.
  std::string launch = target;
  return chain(std::move(id), std::move(target), std::move(targets), std::move(money), stars,
               std::move(xp), std::move(launch), 1, std::move(title), std::move(description));
}
// A single target and payment give one pass of the stage loop. The empty launch name goes with the
// kind: these missions are listed from the start and pay no experience.
Listed oneShot(std::string id, std::string target, std::string comparison, double value,
               double money, int stars, std::string title, std::string description) {
  return {std::move(id),
          Kind::OneShot,
          std::move(target),
          std::move(comparison),
          {value},
          {money},
          stars,
          {},
          "",
          0,
          std::move(title),
          std::move(description)};
}
// The lone target of 0 is never compared; it exists so that the stage loop runs once. The empty
// comparison makes shortOf return no values, and the code takes the place of a board name.
Listed puzzle(std::string id, std::string code, double money, int stars, std::string title,
              std::string description) {
  return {
      std::move(id),    Kind::Puzzle,          std::move(code), "", {0}, {money}, stars, {}, "", 0,
      std::move(title), std::move(description)};
}

// These strings stand above the table because globals in one source file are initialised from top
// to bottom, and the table copies them. The @ marks where the test writes the first stage's
// target.
const std::string kLevelTitle = "Good business", kLevel = "maxBusinessLevel";
const std::string kLevelDescription = "Upgrade any business to @ level.";
const std::string kMoney = Mission::MONEY_TARGET;

// Amounts follow the same half-up rounding whether listed or computed: mmcr_2 pays 1.25 per board,
// so its last stage gives 530460750 x 1.25 = 663075937.5, listed as 663075938.
const std::vector<Listed> kCatalogue{
    chain("mmcr_max_0", kLevel, {2, 3, 4}, {1500, 7800, 40560}, 1, {15, 17, 18}, kLevel, 1,
          kLevelTitle, kLevelDescription),
    chain("mmcr_max_1", kLevel, {8, 9, 10}, {250000, 1300000, 6760000}, 2, {60, 66, 73}, kLevel, 7,
          kLevelTitle, kLevelDescription),
    chain("mmcr_max_2", kLevel, {13, 14, 15}, {2.5e11, 1.3e12, 6.76e12}, 2, {70, 77, 85}, kLevel,
          12, kLevelTitle, kLevelDescription),
    chain("mmcr_max_3", kLevel, {18, 19, 20}, {2.5e17, 1.3e18, 6.76e18}, 3, {80, 88, 97}, kLevel,
          17, kLevelTitle, kLevelDescription),
    chain("mmc_sale_0", "soldWoodForAllTime", {1000, 10000, 50000}, {500, 2500, 12000}, 1,
          {20, 25, 30}, "woodForAllTime", 15, "Novice seller", "Sell @ wood in market"),
    chain("mmcr_1", "woodForAllTime", {2000, 29000, 420500, 6097250, 88410125},
          {400, 5800, 84100, 1219450, 17682025}, 1, {20, 22, 24, 27, 29}, "woodForAllTime", 1,
          "Woodman", "Produce @\nwood."),
    chain("mmcr_2", "timberForAllTime", {12000, 174000, 2523000, 36583500, 530460750},
          {15000, 217500, 3153750, 45729375, 663075938}, 1, {25, 28, 30, 33, 37},
          "timberForAllTime", 1, "Timberman", "Produce @\nboards."),
    production("mmcr_3", "metalForAllTime", 6, 8e6, 25, 1, {30, 33, 36, 40, 44, 48},
               "Strike while the iron is hot", "Produce @\nmetal."),
    production("mmcr_4", "processorsForAllTime", 6, 3e9, 50, 2, {35, 39, 42, 47, 51, 56},
               "Process went", "Produce @\nprocessors."),
    production("mmcr_5", "smartphonesForAllTime", 7, 2.4e10, 500, 2, {40, 44, 48, 53, 59, 64, 71},
               "True smartphones", "Produce @\nsmartphones."),
    production("mmcr_6", "oilForAllTime", 7, 2.4e11, 2500, 2, {45, 50, 54, 60, 66, 72, 80},
               "Oil tycon", "Produce\n@ oil."),
    production("mmcr_7", "carsForAllTime", 7, 11111111111111, 18000, 3,
               {50, 55, 61, 67, 73, 81, 89}, "Auto conveyor", "Produce\n@ cars."),
    production("mmcr_8", "propertyForAllTime", 7, 941176470588235, 85000, 3,
               {60, 66, 73, 80, 88, 97, 106}, "Town-planner", "Build @\nhouses."),
    oneShot("em1", kMoney, ">=", 1000, 1500, 1, "Thousander", "Earn one thousand dollars."),
    oneShot("em2", kMoney, ">=", 1e6, 4500, 2, "Millionaire", "Earn million dollars."),
    puzzle("em3", "6170", 50000, 20, "Puzzleman",
           "Think and enter the code: glasses, ear, sweater."),
    oneShot("em4", kMoney, ">=", 5e7, 1.2e7, 3, "Multimillionaire", "Earn 50 million dollars."),
    oneShot("em5", "fanStopped", "==", 1, 48500, 20, "Stop something",
            "You are tired. Stop something to complete this mission."),
    oneShot("em5_4", "timeFromStart", ">=", 60, 1.5e6, 15, "The most resistant",
            "Play the game more\nthan 1 hour."),
    oneShot("em5_2", "playerPlaceInVorbisTop", "<=", 5, 4.5e7, 12, "Take a TOP-5",
            "Take the 5th place in the Vorbis list."),
    puzzle("em5_1", "2947", 75000, 25, "Artificial Intelligence",
           "Think and enter the code: monkeys, vorbis, background, TOP."),
    oneShot("em6", kMoney, ">=", 1e9, 2e8, 8, "Already Billion!", "Earn 1 billion dollars."),
    oneShot("em6_1", "covfefeTouched", "==", 1, 75000, 20, "Mission from green being",
            "I want green\ncovfefe."),
    oneShot("em6_2", "pyramidWinningStreak", ">=", 5, 2.5e6, 15, "Winning streak",
            "Win in the mini-game PYRAMID OF LUCK 5 times in a row."),
    oneShot("em5_3", "playerPlaceInVorbisTop", "<=", 1, 2.5e9, 50, "Best of the best",
            "Take the first place in the Vorbis list."),
    puzzle("em8_1", "7461", 500000, 20, "The best at school",
           "Think a little and enter the code: the dollars around you, the magazine with the "
           "missing, the unusual news."),
    oneShot("em6_3", "totalTouchedBunny", ">=", 5, 3.5e6, 18, "Find rabbits",
            "Find 5 rabbits that are hidden in the game."),
    oneShot("em6_4", "bestFilmScore", ">=", 8.5, 5.2e6, 25, "The best film",
            "Create a good movie and get an score higher than 8.5 points. Difficult mission."),
    // Its title is a saying of the text table's own choosing: "" reads it from there.
    oneShot("em8", kMoney, ">=", 1e12, 2e11, 15, "", "Earn 1 trillion dollars."),
};

class MissionCatalogue : public MissionsPanelTest, public ::testing::WithParamInterface<Listed> {
 protected:
  bool listed() const {
    const auto r = rows();
    return std::find(r.begin(), r.end(), GetParam().id) != r.end();
  }
  // The board name (or the money) at v; a puzzle's tiles set to the code, its last tile one off
  // unless meets.
  void reach(double v, bool meets) {
    const Listed& m = GetParam();
    if (m.kind == Kind::Puzzle) return enterCode(meets);
    if (m.target == kMoney)
      money.setNumber(v);
    else
      board.changeValue(m.target, v);
  }
  // The last tile goes first, one past its digit, so the code is never met on the way; meets
  // then turns it on to its digit.
  void enterCode(bool meets) {
    auto& p = dynamic_cast<Puzzle&>(mission(GetParam().id));
    const std::string& code = GetParam().target;
    const std::size_t last = code.size() - 1;
    // The ten-tap limit turns a tile that never reaches its digit into a failed check instead of
    // an endless loop. A failed ASSERT_TRUE leaves only this lambda, so the caller carries on with
    // the next tile.
    auto set = [&](std::size_t i, int want) {
      for (int n = 0; n < 10 && p.getTiles()[i]->getNum() != want; ++n)
        ASSERT_TRUE(tapInList([&] { return p.getTiles()[i].get(); }));
      EXPECT_EQ(p.getTiles()[i]->getNum(), want);
    };
    if (meets) return set(last, code[last] - '0');
    set(last, (code[last] - '0' + 1) % 10);
    // For the code 6170 the tiles read 6, 1, 7, 1 after this loop. The later call with meets set
    // turns only the last one, from 1 to 0.
    for (std::size_t i = 0; i < last; ++i) set(i, code[i] - '0');
  }
  // Values short of the target of the comparison.
  std::vector<double> shortOf(double t) const {
    const std::string& c = GetParam().comparison;
    // The nearest double below the target is used, so a target of 1000 is tried a hair under 1000,
    // and any tolerance in the comparison would show. For "<=" 5 the value is 6, and for "==" 1
    // both 0 and 2 are tried.
    if (c == ">=") return {std::nextafter(t, -std::numeric_limits<double>::infinity())};
    if (c == "<=") return {t + 1};
    if (c == "==") return {t - 1, t + 1};
    return {};  // a puzzle: one tile off
  }
  static std::string upper(std::string s) {
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  }
};

TEST_P(MissionCatalogue, LaunchesShowsItsTextsAndPaysEveryStage) {
  const Listed& m = GetParam();
  // The business level is left unset here, unlike in startNewGame. Otherwise mmcr_max_0 would
  // launch at the start and could not be seen missing just below its launch value.
  board.changeValue("playerPlaceInVorbisTop", 8);
  panel->start();
  if (m.kind == Kind::Chain) {
    board.changeValue(m.launch, m.launchAt - 1);
    EXPECT_FALSE(listed());
    board.changeValue(m.launch, m.launchAt);
  }
  ASSERT_TRUE(listed());
  // The local name hides the fixture's method, hence this->. One reference serves every stage,
  // since a chain keeps the same row object as it moves on.
  Mission& mission = this->mission(m.id);
  const std::string shownTarget = engine::utils::LargeNumbers::getLargeString(m.targets[0]);
  auto fill = [&](std::string text) {
    if (auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, shownTarget);
    return text;
  };
  const std::string title = m.title.empty() ? AppStrings::m_businessman5Title.toString() : m.title;
  // Chains add the stage number to the title, as in GOOD BUSINESS 1, while one-shots and puzzles
  // show the bare title. Their descriptions are compared as written, with no figure filled in.
  EXPECT_EQ(mission.titleText(), upper(title) + (m.kind == Kind::Chain ? " 1" : ""));
  EXPECT_EQ(mission.descriptionText(), m.kind == Kind::Chain ? fill(m.description) : m.description);

  for (std::size_t k = 0; k < m.targets.size(); ++k) {
    SCOPED_TRACE("stage " + std::to_string(k + 1));
    for (double v : shortOf(m.targets[k])) {
      reach(v, false);
      EXPECT_FALSE(mission.isPrizeAwaits()) << v;
    }
    // A puzzle has no short values to loop over, so its almost-right code is entered here, and the
    // next line only has to turn the last tile.
    if (m.kind == Kind::Puzzle) reach(0, false);
    reach(m.targets[k], true);
    ASSERT_TRUE(mission.isPrizeAwaits());
    // The balances are read after the target is reached, because for a money mission reaching it
    // overwrites the balance.
    const double money0 = money.getNumber(), stars0 = stars.getNumber();
    const int xp0 = level.getXp();
    ASSERT_TRUE(pressOkInList(m.id));
    // Three virtual seconds pass before the payment is measured. Money is compared with a small
    // floating-point tolerance, because balances of the order of 1e18 lose precision in the
    // subtraction.
    seconds(3);
    EXPECT_DOUBLE_EQ(money.getNumber() - money0, m.money[k]);
    EXPECT_EQ(stars.getNumber() - stars0, m.stars);
    EXPECT_EQ(level.getXp() - xp0, m.kind == Kind::Chain ? m.xp[k] : 0);
  }
  if (m.kind == Kind::Chain) {
    EXPECT_FALSE(listed()) << "a chain leaves the list after its last stage";
  } else {
    // One-shots and puzzles are not expected to leave the list; having neither a waiting prize nor
    // an Ok button shows that they are spent.
    EXPECT_FALSE(mission.isPrizeAwaits());
    EXPECT_EQ(mission.getOkButton(), nullptr);
  }
}

// The mission id becomes part of the test name, so ids must be unique and use only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(AllMissions, MissionCatalogue, ::testing::ValuesIn(kCatalogue),
                         [](const auto& info) { return info.param.id; });

TEST(MissionIdsTest, EqualOrEmptyIdsFail) {
  struct Case {
    std::vector<std::string> ids;
    const char* error;
  };
  // The equal ids are not neighbours, so comparing each id only with the next would miss them. The
  // messages are matched in full.
  for (const auto& c : {Case{{"a", "b", "a"}, "MissionPanel: Есть одинаковые id"},
                        Case{{"a", ""}, "MissionPanel: Id не установлен"}}) {
    try {
      MissionsPanel::checkIds(c.ids);
      // Reached only when nothing was thrown. It records a failure without throwing logic_error,
      // so the handler below does not swallow it.
      ADD_FAILURE() << c.error;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  EXPECT_NO_THROW(MissionsPanel::checkIds({"a", "b"}));
}

}  // namespace
}  // namespace missiontest
