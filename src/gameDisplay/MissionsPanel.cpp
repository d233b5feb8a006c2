/*
 * Turns three constant tables into mission rows for a scrolling panel and keeps one shared notice
 * in step with prizes waiting to be taken. The constructor builds the list and creates the
 * missions, restoring fills them from the save by id, and start then puts rows on screen, so saved
 * state has to be loaded before start for it to decide which rows appear. After that the panel is
 * driven by mission events: a chain that becomes ready is inserted, a finished one is taken out,
 * and a completion or a collected prize plays a sound and recomputes the notice. Missions stay in
 * their two vectors whether or not they have a row, so saving covers them all.
 */
#include "gameDisplay/MissionsPanel.h"

#include <cmath>
#include <stdexcept>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/Notification.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/missionsPanel/ComboMission.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/missionsPanel/SimpleMission.h"
#include "gameDisplay/missionsPanel/TitlePanelItem.h"
#include "gameDisplay/missionsPanel/mainPanel/MainPanelItem.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/Puzzle.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay {

using missionsPanel::ComboMission;
using missionsPanel::Mission;
using missionsPanel::MissionAssets;
using missionsPanel::SimpleMission;
using missionsPanel::otherExtraMissions::Puzzle;
using AppString = engine::appStringsSystem::AppString;

namespace {

// One id serves the whole panel: the notice is added and removed under it, however many missions
// have prizes waiting.
constexpr const char* kNoticeId = "missionCompleted";

// XP prize k is the first times 1.1^k, the powers built by repeated multiplication.
std::vector<int> xpRule(int first, int stages) {
  // With first 20 and five stages, v runs 20, 22, 24.2, 26.62, 29.28 and the result is 20, 22, 24,
  // 27, 29.
  std::vector<int> out;
  double v = first;
  for (int k = 0; k < stages; ++k) {
    // Only the stored copy is rounded. Rounding v itself would carry the error forward and turn
    // the fourth value above into 26.
    out.push_back(static_cast<int>(engine::utils::nearest(v)));
    v *= 1.1;
  }
  return out;
}

// One row yields a three-stage chain; later levels and prizes are derived from the first ones in
// buildCatalogue.
struct LevelChain {
  const char* id;
  int startLevel;
  double firstMoney;
  int firstXp;
  int stars;
};

// Start levels are at least five apart while a chain spans three, so the targets never overlap: 2
// to 4, 8 to 10, 13 to 15 and 18 to 20. The ids are also save keys, so renaming one detaches it
// from stored progress.
constexpr LevelChain kLevelChains[] = {
    {"mmcr_max_0", 2, 1500, 15, 1},
    {"mmcr_max_1", 8, 250000, 60, 2},
    {"mmcr_max_2", 13, 2.5e11, 70, 2},
    {"mmcr_max_3", 18, 2.5e17, 80, 3},
};

// Describes a chain on one lifetime production counter. The same counter name is used for the
// stage targets and for the launch condition.
struct ProductionChain {
  const char* id;
  const char* targetName;
  int stages;
  // The first target where given, else derived from the budget.
  double firstTarget;
  // Read only when firstTarget is 0; divided by unitValue it gives the first target.
  double budget;
  // Must not be zero where the budget is used, as it is the divisor there. It also scales the
  // money prizes.
  double unitValue;
  int firstXp;
  int stars;
  const AppString* title;
  const AppString* description;
  std::uint32_t color;
  const char* picture;
};

// Only the wood row sets its first target directly, so its budget of 0 is never read. Row order is
// the order in which chains are added when the panel starts.
const ProductionChain kProductionChains[] = {
    {"mmcr_1", "woodForAllTime", 5, 2000, 0, ResourceCosts::WOOD, 20, 1,
     &AppStrings::m_produceWoodTitle, &AppStrings::m_produceWoodDescription, 0x63BD21, "resWood"},
    {"mmcr_2", "timberForAllTime", 5, 0, 150000, ResourceCosts::TIMBER, 25, 1,
     &AppStrings::m_produceTimberTitle, &AppStrings::m_produceTimberDescription, 0xFABB0D,
     "resTimber"},
    {"mmcr_3", "metalForAllTime", 6, 0, 2e8, ResourceCosts::METAL, 30, 1,
     &AppStrings::m_produceMetalTitle, &AppStrings::m_produceMetalDescription, 0x11A9F6,
     "resMetal"},
    {"mmcr_4", "processorsForAllTime", 6, 0, 1.5e11, ResourceCosts::PROCESSOR, 35, 2,
     &AppStrings::m_produceProcessorsTitle, &AppStrings::m_produceProcessorsDescription, 0xECBA43,
     "resProcessor"},
    {"mmcr_5", "smartphonesForAllTime", 7, 0, 1.2e13, ResourceCosts::SMARTPHONE, 40, 2,
     &AppStrings::m_produceSmartphonesTitle, &AppStrings::m_produceSmartphonesDescription, 0xD62026,
     "resSmartphone"},
    {"mmcr_6", "oilForAllTime", 7, 0, 6e14, ResourceCosts::OIL, 45, 2,
     &AppStrings::m_produceOilTitle, &AppStrings::m_produceOilDescription, 0xFEC418, "resOil"},
    {"mmcr_7", "carsForAllTime", 7, 0, 2e17, ResourceCosts::CAR, 50, 3,
     &AppStrings::m_produceCarsTitle, &AppStrings::m_produceCarsDescription, 0x00D89A, "resCar"},
    {"mmcr_8", "propertyForAllTime", 7, 0, 8e19, ResourceCosts::PROPERTY, 60, 3,
     &AppStrings::m_producePropertyTitle, &AppStrings::m_producePropertyDescription, 0x0DBEF0,
     "resProperty"},
};

// A row describes either a counter compared with a value or a puzzle; a non-null code selects the
// puzzle, and then target, comparison and value are not used.
struct OneShot {
  const char* id;
  const char* target;
  const char* comparison;
  // For em6_3 and em6_4 the same number is repeated as text in buildCatalogue, so change both
  // together.
  double value;
  double money;
  int stars;
  const AppString* title;
  const AppString* description;
  const char* picture;
  std::uint32_t color;
  // Puzzles carry an answer code instead of a target.
  const char* code;
};

// Row order is display order and does not follow the numbering in the ids. Place targets use "<="
// because a smaller place is better, and the on/off targets are compared with 1.
const OneShot kAdditional[] = {
    {"em1", Mission::MONEY_TARGET, ">=", 1000, 1500, 1, &AppStrings::m_businessman1Title,
     &AppStrings::m_businessman1Description, "iMissionBusinessman1K", 0x63BD21, nullptr},
    {"em2", Mission::MONEY_TARGET, ">=", 1e6, 4500, 2, &AppStrings::m_businessman2Title,
     &AppStrings::m_businessman2Description, "iMissionBusinessman1M", 0x02BCF5, nullptr},
    {"em3", "", "", 0, 50000, 20, &AppStrings::m_puzzleTitle, &AppStrings::m_puzzleDescription,
     "iMissionPuzzle", 0x63BD21, "6170"},
    {"em4", Mission::MONEY_TARGET, ">=", 5e7, 1.2e7, 3, &AppStrings::m_businessman3Title,
     &AppStrings::m_businessman3Description, "iMissionBusinessman50M", 0xEB2461, nullptr},
    {"em5", "fanStopped", "==", 1, 48500, 20, &AppStrings::m_stopTimeTitle,
     &AppStrings::m_stopTimeDescription, "iMissionPause", 0x5496AC, nullptr},
    {"em5_4", "timeFromStart", ">=", 60, 1.5e6, 15, &AppStrings::m_strongTitle,
     &AppStrings::m_strongDescription, "iMissionStrong", 0x1790EE, nullptr},
    {"em5_2", "playerPlaceInVorbisTop", "<=", 5, 4.5e7, 12, &AppStrings::m_top1Title,
     &AppStrings::m_top1Description, "iMissionTop5", 0x49BF3B, nullptr},
    {"em5_1", "", "", 0, 75000, 25, &AppStrings::m_puzzle2Title, &AppStrings::m_puzzle2Description,
     "iMissionPuzzle2", 0x07A8E9, "2947"},
    {"em6", Mission::MONEY_TARGET, ">=", 1e9, 2e8, 8, &AppStrings::m_businessman4Title,
     &AppStrings::m_businessman4Description, "iMissionBusinessman1B", 0xFCC42C, nullptr},
    {"em6_1", "covfefeTouched", "==", 1, 75000, 20, &AppStrings::m_yoda2Title,
     &AppStrings::m_yoda2Description, "iMissionGreenBeing", 0x24BD46, nullptr},
    {"em6_2", "pyramidWinningStreak", ">=", 5, 2.5e6, 15, &AppStrings::m_pyrWinStreakTitle,
     &AppStrings::m_pyrWinStreakDescription, "iMissionPyramid", 0xF35823, nullptr},
    {"em5_3", "playerPlaceInVorbisTop", "<=", 1, 2.5e9, 50, &AppStrings::m_top2Title,
     &AppStrings::m_top2Description, "iMissionTop1", 0x02BCF5, nullptr},
    {"em8_1", "", "", 0, 500000, 20, &AppStrings::m_puzzle3Title, &AppStrings::m_puzzle3Description,
     "iMissionSchoolBrains", 0xFF8A5C, "7461"},
    {"em6_3", "totalTouchedBunny", ">=", 5, 3.5e6, 18, &AppStrings::m_bunniesTitle,
     &AppStrings::m_bunniesDescription, "iMissionBunny", 0xFF4683, nullptr},
    {"em6_4", "bestFilmScore", ">=", 8.5, 5.2e6, 25, &AppStrings::m_bestFilmTitle,
     &AppStrings::m_bestFilmDescription, "iMissionFilm", 0xFB753C, nullptr},
    {"em8", Mission::MONEY_TARGET, ">=", 1e12, 2e11, 15, &AppStrings::m_businessman5Title,
     &AppStrings::m_businessman5Description, "iMissionBusinessman1T", 0xF8AA0C, nullptr},
};

}  // namespace

// The collaborators are kept by reference and must outlive the panel. Ids need to be unique across
// both mission lists, not just within each, because findMission and the saved record look up main
// and additional missions in one id space.
MissionsPanel::MissionsPanel(
    double width, double height, engine::Counter& money, engine::Counter& stars,
    engine::Informator& board,
    engine::gameFeatures::notificationDirector::NotificationDirector& banners,
    engine::gameFeatures::animations::ExpansionAndMoving& burst, LevelAndXp& levelAndXp,
    engine::notificationsCenter::NotificationsCenter& notifications, SoundController& sounds,
    PlayerInfo& playerInfo)
    : money_(money),
      stars_(stars),
      board_(board),
      banners_(banners),
      burst_(burst),
      levelAndXp_(levelAndXp),
      notifications_(notifications),
      sounds_(sounds) {
  // Creates list_, which the player card is added to straight after.
  build(width, height);
  playerCard_ =
      std::make_shared<missionsPanel::mainPanel::MainPanelItem>(LIST_WIDTH, levelAndXp, playerInfo);
  list_->addItem(playerCard_);
  // Items in this vector get the start, show and hide calls; being in the list alone does not
  // bring them.
  hookedItems_.push_back(playerCard_);
  MissionAssets::init();
  buildCatalogue();

  std::vector<std::string> ids;
  for (const auto& m : mainMissions_) ids.push_back(m->getId());
  checkIds(ids);
  ids.clear();
  for (const auto& m : additionalMissions_) ids.push_back(m->getId());
  checkIds(ids);
}

// Missions are shared objects and may be held elsewhere, so every handler bound to this panel is
// dropped, including those of chains still waiting to launch.
MissionsPanel::~MissionsPanel() {
  for (const auto& m : mainMissions_) m->removeListenersOf(this);
  for (const auto& m : additionalMissions_) m->removeListenersOf(this);
}

// Throws on an empty or repeated id. It runs from the constructor, so a bad table row stops the
// panel from being built instead of mixing up two missions' saved data.
void MissionsPanel::checkIds(const std::vector<std::string>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) throw std::logic_error("MissionPanel: Id не установлен");
    for (std::size_t j = 0; j < ids.size(); ++j)
      if (i != j && ids[i] == ids[j]) throw std::logic_error("MissionPanel: Есть одинаковые id");
  }
}

void MissionsPanel::build(double width, double height) {
  addVeil(width, height);

  // Rounding keeps the column on a whole coordinate when the spare width is odd: a spare of 101
  // gives 51, not 50.5.
  const double x = std::round((width - LIST_WIDTH) / 2);
  // The list starts under the bar, so rows scrolled up pass beneath it.
  list_ = std::make_shared<engine::ui::stackScroll::StackScroll>(*Main::animClock, LIST_WIDTH,
                                                                 height - 148);
  // The list and the bar share the same top edge, so this padding is what keeps the first row from
  // starting hidden behind the bar.
  list_->changePadding(TITLE_HEIGHT, 0);
  list_->setPosition(x, TITLE_TOP);
  addChild(list_);

  auto bar = std::make_shared<velora::Sprite>();
  bar->setPosition(x, TITLE_TOP);
  auto face = std::make_shared<velora::Quad>(LIST_WIDTH, TITLE_HEIGHT, 0x39B7FF);
  face->setVertexColor(2, 0x1B8FDD);
  face->setVertexColor(3, 0x1B8FDD);
  bar->addChild(face);
  auto shadow = std::make_shared<velora::Quad>(LIST_WIDTH, 8, 0x000000);
  shadow->setY(TITLE_HEIGHT);
  // Opacity goes from 0.25 at the first two corners to 0 at the last two, so the strip fades out
  // over the rows below the bar.
  shadow->setVertexAlpha(0, 0.25);
  shadow->setVertexAlpha(1, 0.25);
  shadow->setVertexAlpha(2, 0);
  shadow->setVertexAlpha(3, 0);
  bar->addChild(shadow);
  auto title =
      std::make_shared<velora::TextField>(LIST_WIDTH, TITLE_HEIGHT, AppStrings::missions.toString(),
                                          AppFonts::PANEL_TITLE_FONT, 18, 0xFFFFFF);
  title->setTouchable(false);
  bar->addChild(title);
  auto icon = std::make_shared<velora::Image>(MissionAssets::picture("iBottomMissions"));
  // Scaling has to come before positioning, since the offsets use the scaled width and height.
  icon->setScale(30 / icon->height());
  icon->setPosition(LIST_WIDTH - icon->width() - 8, (TITLE_HEIGHT - icon->height()) / 2);
  bar->addChild(icon);
  // The bar overlaps the list, so it is made untouchable to keep it from taking touches there.
  bar->setTouchable(false);
  addChild(bar);
}

// Missions are only created and configured here; none gets a row or a listener until start.
// Prizes, XP and targets are parallel lists with one entry per stage, so their lengths must agree.
void MissionsPanel::buildCatalogue() {
  const double w = LIST_WIDTH;
  for (const auto& c : kLevelChains) {
    auto m = std::make_shared<ComboMission>(c.id, w, money_, stars_, board_, banners_, burst_,
                                            &levelAndXp_);
    m->setTexts(AppStrings::m_maxLevelTitle, AppStrings::m_maxLevelDescription,
                MissionAssets::picture("iMissionLevel"), 0x61CF21);
    std::vector<double> money;
    double prize = c.firstMoney;
    // Each stage pays 5.2 times the one before: 1500, 7800 and 40560 for the first chain.
    for (int k = 0; k < 3; ++k, prize *= 5.2) money.push_back(prize);
    m->setPrize(money, c.stars, xpRule(c.firstXp, 3));
    const double L = c.startLevel;
    m->addTarget("maxBusinessLevel", {L, L + 1, L + 2}, ">=");
    // The launch level is one below the first target. For a start level of 8 the chain launches at
    // 7 and asks for 8, 9 and 10.
    m->setLaunchCondition("maxBusinessLevel", L - 1, ">=");
    mainMissions_.push_back(m);
  }
  {
    auto m = std::make_shared<ComboMission>("mmc_sale_0", w, money_, stars_, board_, banners_,
                                            burst_, &levelAndXp_);
    m->setTexts(AppStrings::m_woodSellerTitle, AppStrings::m_woodSellerDescription,
                MissionAssets::picture("iMissionSeller"), 0xFEC314);
    m->setPrize({500, 2500, 12000}, 1, std::vector<int>{20, 25, 30});
    m->addTarget("soldWoodForAllTime", {1000, 10000, 50000}, ">=");
    // Launch depends on wood produced, while the stages count wood sold, so the chain can appear
    // before the first sale.
    m->setLaunchCondition("woodForAllTime", 15, ">=");
    mainMissions_.push_back(m);
  }
  for (const auto& c : kProductionChains) {
    auto m = std::make_shared<ComboMission>(c.id, w, money_, stars_, board_, banners_, burst_,
                                            &levelAndXp_);
    m->setTexts(*c.title, *c.description, MissionAssets::picture(c.picture), c.color);
    // Subtracting 0.5 before rounding to nearest rounds a fractional quotient down: 12.3 and 12.7
    // both give 12.
    double target =
        c.firstTarget > 0 ? c.firstTarget : engine::utils::nearest(c.budget / c.unitValue - 0.5);
    std::vector<double> targets, money;
    // Targets grow without further rounding. Wood goes 2000, 29000, 420500, 6097250, 88410125.
    for (int k = 0; k < c.stages; ++k, target *= 14.5) {
      targets.push_back(target);
      // The prize is a tenth of the target amount's value at unitValue, rounded.
      money.push_back(engine::utils::nearest(c.unitValue * target * 0.1));
    }
    m->setPrize(money, c.stars, xpRule(c.firstXp, c.stages));
    m->addTarget(c.targetName, targets, ">=");
    // A single produced unit launches the chain, so it stays out of the list until the resource is
    // first made.
    m->setLaunchCondition(c.targetName, 1, ">=");
    mainMissions_.push_back(m);
  }

  for (const auto& a : kAdditional) {
    auto picture = MissionAssets::picture(a.picture);
    std::string description = a.description->toString();
    // These two texts have a slot for the goal, filled here by hand; other descriptions are used
    // as they are.
    if (std::string(a.id) == "em6_3") description = a.description->replace(5);
    if (std::string(a.id) == "em6_4") description = a.description->replace("8.5");
    if (a.code) {
      auto p = std::make_shared<Puzzle>(a.id, w, money_, stars_, banners_, a.code, burst_);
      p->setTexts(a.title->toString(), description, picture, a.color);
      p->setPrize(a.money, a.stars);
      additionalMissions_.push_back(p);
    } else {
      auto m = std::make_shared<SimpleMission>(a.id, w, money_, stars_, board_, banners_, burst_);
      m->setTexts(a.title->toString(), description, picture, a.color);
      m->setPrize(a.money, a.stars);
      m->addTarget(a.target, a.value, a.comparison);
      additionalMissions_.push_back(m);
    }
  }
}

// Searches main missions first and returns null for an unknown id. The pointer is not an owning
// one; the panel's vectors keep the mission alive.
Mission* MissionsPanel::findMission(const std::string& id) const {
  for (const auto& m : mainMissions_)
    if (m->getId() == id) return m.get();
  for (const auto& m : additionalMissions_)
    if (m->getId() == id) return m.get();
  return nullptr;
}

// Removal is listened for on main chains only, as additional missions keep their rows after
// completion.
void MissionsPanel::listen(Mission& mission, bool withRemove) {
  mission.addEventListener(Mission::COMPLETE, this, &MissionsPanel::onComplete);
  mission.addEventListener(Mission::RECEIVE_PRIZE, this, &MissionsPanel::onPrizeReceived);
  if (withRemove)
    mission.addEventListener(Mission::REMOVE_FROM_PANEL, this, &MissionsPanel::onRemove);
}

// Undoes listen with removal included; used when a main chain leaves the panel.
void MissionsPanel::unlisten(Mission& mission) {
  mission.removeEventListener(Mission::COMPLETE, this, &MissionsPanel::onComplete);
  mission.removeEventListener(Mission::RECEIVE_PRIZE, this, &MissionsPanel::onPrizeReceived);
  mission.removeEventListener(Mission::REMOVE_FROM_PANEL, this, &MissionsPanel::onRemove);
}

// The flag makes repeated calls harmless; without it every row and listener would be added twice.
void MissionsPanel::start() {
  if (started_) return;
  started_ = true;
  // All missions are started before any is tested, including chains that will not get a row yet.
  for (const auto& m : mainMissions_) m->onStart();
  for (const auto& m : additionalMissions_) m->onStart();

  list_->addItem(std::make_shared<missionsPanel::TitlePanelItem>(
      LIST_WIDTH, AppStrings::m_mainMissions.toString()));
  for (const auto& m : mainMissions_) {
    // A main mission takes one of three paths: finished ones are skipped, launchable ones get a
    // row now, and the rest wait for READY_TO_CREATE.
    if (!m->isFullyComplete() && m->isCanBeCreated()) {
      // Listening comes before create because create may finish the chain and ask for removal at
      // once, and onRemove has to hear that.
      listen(*m, true);
      m->create();
      // A damaged save may put the chain past its last stage: it removes itself at once.
      if (!m->isFullyComplete()) list_->addItem(m);
    } else if (!m->isFullyComplete()) {
      m->addEventListener(Mission::READY_TO_CREATE, this, &MissionsPanel::onReadyToCreate);
    }
  }
  additionalTitle_ = std::make_shared<missionsPanel::TitlePanelItem>(
      LIST_WIDTH, AppStrings::m_additionalMissions.toString());
  // This title also marks the end of the main section: chains launched later are inserted at its
  // index.
  list_->addItem(additionalTitle_);
  for (const auto& m : additionalMissions_) {
    m->create();
    listen(*m, false);
    list_->addItem(m);
  }
  // An invisible block that leaves 15 units of space after the last row.
  auto spacer = std::make_shared<velora::Quad>(LIST_WIDTH, 15, 0xFFFFFF);
  spacer->setAlpha(0);
  list_->addAnyItem(spacer, LIST_WIDTH, 15);
  for (const auto& item : hookedItems_) item->onStart();
  // Restored missions may already have a prize waiting, with no new event to announce it.
  updateNotice();
}

// The sender is matched by address to get the shared pointer the list needs. A failed cast gives
// null, which matches no mission, so the call does nothing.
void MissionsPanel::onReadyToCreate(velora::Event& e) {
  auto* sender = dynamic_cast<ComboMission*>(e.currentTarget());
  for (const auto& m : mainMissions_) {
    if (m.get() != sender) continue;
    // Launch is handled once; leaving this listener on could create the chain and add its row
    // again.
    m->removeEventListener(Mission::READY_TO_CREATE, this, &MissionsPanel::onReadyToCreate);
    listen(*m, true);
    m->create();
    if (m->isFullyComplete()) return;
    // Inserting at the title's index puts the new row last among the main missions and pushes the
    // title down. Before the title exists, -1 is passed instead.
    const int at = additionalTitle_ ? list_->getItemIndex(additionalTitle_.get()) : -1;
    list_->addItem(m, at);
    return;
  }
}

void MissionsPanel::onComplete() {
  sounds_.playSound(SoundsNames::MISSION_COMPLETE);
  updateNotice();
}

void MissionsPanel::onPrizeReceived() {
  sounds_.playSound(SoundsNames::MISSION_OK_BUTTON);
  updateNotice();
}

// Only the row and the listeners go. The mission stays in mainMissions_, so its finished state is
// still saved and keeps it out of the list on the next start.
void MissionsPanel::onRemove(velora::Event& e) {
  auto* sender = dynamic_cast<ComboMission*>(e.currentTarget());
  for (const auto& m : mainMissions_) {
    if (m.get() != sender) continue;
    unlisten(*m);
    // The row may not exist: a chain that finishes inside create asks for removal before it was
    // ever added.
    if (list_->getItemIndex(m.get()) >= 0) list_->removeItem(m, true, true);
    return;
  }
}

// Recomputed from all missions on each call instead of counted, so collecting one prize keeps the
// notice while another still waits.
void MissionsPanel::updateNotice() {
  bool awaits = false;
  for (const auto& m : additionalMissions_) awaits = awaits || m->isPrizeAwaits();
  for (const auto& m : mainMissions_) awaits = awaits || m->isPrizeAwaits();
  if (awaits)
    notifications_.addNotification(engine::notificationsCenter::Notification(
        "", kNoticeId, NotificationTypes::PERMANENT, GameIds::MISSIONS_PANEL));
  else
    notifications_.removeNotification(kNoticeId);
}

// The wheel is enabled only while the panel is shown, so a hidden list does not scroll; hide
// reverses each step.
void MissionsPanel::show() {
  setVisible(true);
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  for (const auto& item : hookedItems_) item->onShow();
  list_->allowMouseWheel();
}

void MissionsPanel::hide() {
  setVisible(false);
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  for (const auto& item : hookedItems_) item->onHide();
  list_->banMouseWheel();
}

// Each mission writes its own array under its id, rows or not, so table order can change without
// affecting a save.
void MissionsPanel::onStore(engine::storageSystem::Data& data) {
  data.putNumber("curMainMission", curMainMission_);
  for (const auto& m : mainMissions_) data.putArray(m->getId(), m->getDataArray());
  for (const auto& m : additionalMissions_) data.putArray(m->getId(), m->getDataArray());
}

void MissionsPanel::onRestore(const engine::storageSystem::Data& data) {
  // Always 0; read back only to keep the record's shape.
  (void)data.getNumber("curMainMission");
  // Applies the saved arrays to the mission objects only and touches no rows, which is why it
  // belongs before start.
  for (const auto& m : mainMissions_) m->setDataArray(data.getValue(m->getId()));
  for (const auto& m : additionalMissions_) m->setDataArray(data.getValue(m->getId()));
}

}  // namespace gameDisplay
