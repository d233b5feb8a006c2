// Every screen of the game and the two before it, in every language and on a short and a tall
// phone, filled with long real values: no text past its box, too small to read or with its lines
// running together, no word cut by wrapping, no text over another or running into a picture,
// nothing spilling off its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "AppDisplayList.h"
#include "MainVelora.h"
#include "engine/Counter.h"
#include "engine/displaySystem/DisplayDispetcher.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/Bunny.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorView.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"
#include "gameDisplay/businessesPanel/other/ProgressLine.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "gameDisplay/filmsPanel/distributor/Distributor.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmCreatorPanel.h"
#include "gameDisplay/marketPanel/RewardPanel.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/miniGame3cup/GiftView.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/miningPanel/CryptoContract.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/other/TouchMeRect.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "gameDisplay/settingsPanel/creditsPanel/CreditsPanel.h"
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"
#include "gameDisplay/storyDirector/directorObjects/DialogView.h"
#include "gameDisplay/storyDirector/scripts/BonusMoneyDialog.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt1.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt2.h"
#include "gameDisplay/vorbisPanel/VorbisAssets.h"
#include "mainVelora/ConsentDisplay.h"
#include "platform/MemoryStore.h"
#include "support/GameHarness.h"
#include "support/LayoutCheck.h"
#include "velora/Clock.h"
#include "velora/Image.h"
#include "velora/Random.h"
#include "velora/Stage.h"

namespace {

using testsupport::GameHarness;
using testsupport::LayoutAllowance;
using testsupport::LayoutCheck;

struct Phone {
  int windowW, windowH;
  const char* canvas;
};

// 303.75 x 540 and 303 x 656.5 units.
const Phone kPhones[] = {{540, 960, "303.75x540"}, {606, 1313, "303x656.5"}};

void PrintTo(const Phone& phone, std::ostream* os) { *os << phone.canvas; }

using Kind = testsupport::LayoutProblem::Kind;
using RT = gameDisplay::ResourceTypes;
using gameDisplay::marketPanel::VideoLoadingPanel;
using velora::DisplayObject;

bool inLockCover(const DisplayObject* o) {
  return LayoutCheck::within(o, [](const DisplayObject& x) {
    if (auto* card = dynamic_cast<
            const gameDisplay::businessesPanel::mainPanel::miniGameCard::MiniGameCard*>(x.parent()))
      return card->getLockLayout() == &x;
    if (auto* boost = dynamic_cast<
            const gameDisplay::businessesPanel::mainPanel::activatorsPanel::ActivatorView*>(
            x.parent()))
      return boost->getLockLayout() == &x;
    return false;
  });
}

template <class T>
bool in(const DisplayObject* o) {
  return LayoutCheck::within(o, [](const DisplayObject& x) { return dynamic_cast<const T*>(&x); });
}

bool covering(const testsupport::LayoutProblem& p) {
  return p.kind == Kind::Overlap || p.kind == Kind::LiesUnder || p.kind == Kind::Touch;
}

// The list a display object scrolls in, or null.
const engine::ui::stackScroll::StackScroll* listOf(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* list = dynamic_cast<const engine::ui::stackScroll::StackScroll*>(o)) return list;
  return nullptr;
}

// Whether a row's text has scrolled up into the band over which the page's title bar lies.
bool underTitleBar(const DisplayObject* row, const DisplayObject* bar) {
  const auto* list = listOf(row);
  if (!list || !bar || listOf(bar) == list) return false;
  const double bandBottom = list->localToGlobal({0, 0}).y + list->getTopPad();
  return row->getBounds(nullptr).y < bandBottom &&
         bar->getBounds(nullptr).bottom() <= bandBottom + 8;
}

bool underTitleBar(const testsupport::LayoutProblem& p) {
  return underTitleBar(p.subject, p.other) || underTitleBar(p.other, p.subject);
}

const std::vector<LayoutAllowance>& allowances() {
  static const std::vector<LayoutAllowance> all = {
      {"a locked venture card or boost shows its statistic through its lock cover",
       [](const auto& p) {
         return covering(p) && (inLockCover(p.subject) || inLockCover(p.other));
       }},
      {"the touch hint's hand points at the first row over its picture",
       [](const auto& p) { return covering(p) && in<gameDisplay::other::TouchMeRect>(p.other); }},
      {"the hidden bunnies peek out from over the things they hide on",
       [](const auto& p) { return covering(p) && in<gameDisplay::Bunny>(p.other); }},
      {"rows scrolled up pass under the page's title bar",
       [](const auto& p) { return covering(p) && underTitleBar(p); }},
      {"the production bar fills under its figures, its end passing them",
       [](const auto& p) {
         return (p.kind == Kind::RunsInto || p.kind == Kind::Touch || p.kind == Kind::Spills) &&
                in<gameDisplay::businessesPanel::other::ProgressLine>(p.other);
       }},
      {"the magazine's page buttons lie over the lower edge of the page",
       [](const auto& p) {
         return p.kind == Kind::Spills && dynamic_cast<const engine::ui::AnimButton*>(p.subject) &&
                p.subject->parent() &&
                dynamic_cast<const gameDisplay::VorbisPanel*>(p.subject->parent()->parent());
       }},
      {"the cover's interview and ranking lie on the soft shadow behind the interview",
       [](const auto& p) {
         auto* image = dynamic_cast<const velora::Image*>(p.other);
         return p.kind == Kind::RunsInto && image &&
                image->texture() == gameDisplay::vorbisPanel::VorbisAssets::picture("vorbisShadow");
       }},
  };
  return all;
}

class ScreenLayout : public ::testing::TestWithParam<std::tuple<const char*, Phone>> {
 protected:
  // The language and the phone of the case.
  GameHarness::Options options() const {
    GameHarness::Options o;
    o.language = std::get<0>(GetParam());
    o.windowW = std::get<1>(GetParam()).windowW;
    o.windowH = std::get<1>(GetParam()).windowH;
    return o;
  }
  // The app started with those options, up to the game screen.
  void bootToGame(GameHarness::Options o) {
    game_ = std::make_unique<GameHarness>(std::move(o));
    game_->bootToGame();
    ASSERT_NE(game_->game(), nullptr);
  }

  gameDisplay::GameDisplay& g() { return *game_->game(); }
  GameHarness& game() { return *game_; }
  double w() { return game_->ui().stage().stageWidth(); }
  double h() { return game_->ui().stage().stageHeight(); }

  // Checks one view as it stands, collecting what is wrong.
  void check(const std::string& screen, const velora::DisplayObject& view, double settleMs = 100) {
    check(screen, std::vector<const velora::DisplayObject*>{&view}, settleMs);
  }
  // The same for views shown one over the other, bottom first.
  void check(const std::string& screen, const std::vector<const velora::DisplayObject*>& layers,
             double settleMs = 100) {
    game_->advance(settleMs);
    if (const char* dir = std::getenv("SCREEN_LAYOUT_SHOTS"); dir && *dir) {
      std::string file = std::string(dir) + "/" + std::get<0>(GetParam()) + "_" +
                         std::to_string(std::get<1>(GetParam()).windowH) + "_" + screen + ".png";
      for (char& ch : file)
        if (ch == ' ') ch = '_';
      game_->ui().screenshot(file);
    }
    for (const std::string& p : LayoutCheck::report(layers, allowances()))
      problems_.push_back(screen + ": " + p);
  }

  // Checks a view with a list at every screenful of the list.
  void checkList(const std::string& screen, const velora::DisplayObject& view,
                 engine::ui::stackScroll::StackScroll& list) {
    const double travel = list.getFullHeight() - list.getHeight();
    const int steps =
        travel > 0 ? static_cast<int>(std::ceil(travel / (list.getHeight() * 0.8))) : 0;
    for (int i = 0; i <= steps; ++i) {
      if (steps > 0) list.setPosition(static_cast<double>(i) / steps);
      check(steps > 0 ? screen + " " + std::to_string(i + 1) : screen, view);
    }
    if (steps > 0) list.setPosition(0);
  }

  // Checks that what view shows stands inside area of the stage.
  void checkInside(const std::string& screen, const velora::DisplayObject& view,
                   const velora::Rect& area) {
    for (const auto& p : LayoutCheck::outside(view, area))
      problems_.push_back(screen + ": " + p.description);
  }

  void tapPageButton(int i) { game_->tap(w() / 5 * (i + 0.5), h() - 20); }

  void TearDown() override {
    std::string all;
    for (const std::string& p : problems_) all += "\n  " + p;
    EXPECT_TRUE(problems_.empty())
        << problems_.size() << " layout problems in " << std::get<0>(GetParam()) << " on "
        << std::get<1>(GetParam()).canvas << ":" << all;
    game_.reset();
  }

  std::unique_ptr<GameHarness> game_;
  std::vector<std::string> problems_;
};

// The ink of a text on the stage.
velora::Rect inkOnStage(const velora::TextField& tf) {
  velora::Rect ink;
  const velora::Matrix m = tf.getTransformationMatrix(nullptr);
  for (const velora::Rect& line : tf.lineInkBounds()) ink = ink.united(m.transformRect(line));
  return ink;
}

// What the frame of the film studio shows keeps off the film strip down each of its sides.
velora::Rect insideFilmStrips(const gameDisplay::filmsPanel::FilmsPanel& films) {
  using gameDisplay::filmsPanel::FilmsPanel;
  const velora::Point corner = films.frame().localToGlobal({0, 0});
  const double side = FilmsPanel::STRIP_WIDTH + LayoutCheck::BUTTON_MARGIN;
  return {corner.x + side, corner.y, FilmsPanel::FRAME_W - 2 * side, FilmsPanel::FRAME_H};
}

// The screens before the game: the consent form of a first run in the EEA, then the loading
// screen it leads to.
TEST_P(ScreenLayout, StartScreensFit) {
  GameHarness::Options o = options();
  o.inEea = true;
  game_ = std::make_unique<GameHarness>(o);
  game_->boot();
  auto consent = [&]() -> mainVelora::ConsentDisplay* {
    auto* displays = game_->root().getDisplayDispetcher();
    return displays ? dynamic_cast<mainVelora::ConsentDisplay*>(displays->getCurrentDisplay())
                    : nullptr;
  };
  // The start-up timer, then the gate's answer.
  for (int i = 0; i < 600 && !(consent() && consent()->getAgreeButton()); ++i)
    game_->advance(velora::Clock::FRAME_MS);
  ASSERT_TRUE(consent() && consent()->getAgreeButton());
  check("consent", *consent());
  game_->ui().tap(*consent()->getAgreeButton());
  auto* loading = game_->root().getDisplayDispetcher()->getCurrentDisplay();
  ASSERT_NE(loading, nullptr);
  ASSERT_EQ(loading->getName(), AppDisplayList::LOADING_DISPLAY);
  // Before its second frame, when the game takes its place.
  check("loading", *loading, 0);
}

TEST_P(ScreenLayout, EveryScreenFits) {
  bootToGame(options());
  gameDisplay::GameDisplay& game = g();
  // The same offers, titles and themes in every run.
  velora::Random::seed(11);
  auto tap = [this](const DisplayObject& o) { game_->ui().tap(o); };

  // The ranking's first notice, a bubble over the magazine button, once it has faded in.
  auto bubbleShown = [&] {
    const auto& cloud = game.getBottomPanel()->getCloud();
    return cloud && cloud->alpha() > 0.99;
  };
  for (int i = 0; i < 300 && !bubbleShown(); ++i) game_->advance(50);
  ASSERT_TRUE(bubbleShown());
  check("bottom bar notice", *game.getBottomPanel(), 0);
  // A new game: the first rows, the locked cards, the empty stock.
  game_->advance(1500);
  check("top bar", *game.getTopPanel());
  check("bottom bar", *game.getBottomPanel());
  checkList("new business list", *game.getMainLayout(),
            game.getBusinessPanel()->getScrollContainer());

  // Far into a game: every business open with its manager, nine-digit money, goods in stock.
  const auto xp = gameDisplay::GameValues::getXpForLevels(9);
  for (int level : xp) game.getLevelAndXp()->addXp(level);
  game.getMoney()->setNumber(9.87654321e14);
  game.getStars()->setNumber(98765);
  auto& stock = *game.getResourceStorage();
  for (const char* r : {RT::WOOD, RT::TIMBER, RT::METAL, RT::PROCESSOR, RT::SMARTPHONE, RT::OIL,
                        RT::CAR, RT::PROPERTY})
    stock.addResource(r, 987654321);
  auto& businesses = game.getBusinessPanel()->getBusinesses();
  for (gameDisplay::Business* b : businesses) b->onUnlockTouch();
  for (gameDisplay::Business* b : businesses)
    for (int k = 0; k < 30; ++k) b->onUpgradeTouch();
  const auto& managers = game.getManagers()->getManagers();
  for (std::size_t i = 0; i < businesses.size() && i < managers.size(); ++i)
    businesses[i]->setManager(managers[i].get());
  game.getMoney()->setNumber(987654321);
  game_->advance(6000);
  check("top bar, rich", *game.getTopPanel());
  checkList("business list", *game.getMainLayout(), game.getBusinessPanel()->getScrollContainer());
  // Both boosts running: their badges stand at the head of every row, beside the title.
  using IN = gameDisplay::InformatorNames;
  for (const char* boost : {IN::ACTIVATORS_SPEED_MULT, IN::ACTIVATORS_PROFIT_MULT})
    game.getInformator()->changeValue(boost, 3);
  checkList("business list, boosted", *game.getMainLayout(),
            game.getBusinessPanel()->getScrollContainer());
  for (const char* boost : {IN::ACTIVATORS_SPEED_MULT, IN::ACTIVATORS_PROFIT_MULT})
    game.getInformator()->changeValue(boost, 1);

  // The business card of every business, with its upgrade cards.
  auto& card = *game.getBusinessControlPanel();
  for (gameDisplay::Business* b : businesses) {
    card.changeBusiness(*b);
    card.show();
    checkList("business card " + b->getId(), card, card.getUpgradeList());
    card.hide();
  }
  // A faster cycle: its time difference pops up on the card and drifts, all the way on the card.
  card.changeBusiness(*businesses[0]);
  card.show();
  game.getInformator()->changeValue(IN::ACTIVATORS_SPEED_MULT, 3);
  const auto& popUps = *game.getPopUpText();
  ASSERT_GT(popUps.numChildren(), 0);
  for (int ms : {0, 700, 1400})
    check("business card time difference at " + std::to_string(ms) + " ms", {&card, &popUps},
          ms == 0 ? 0 : 700);
  game.getInformator()->changeValue(IN::ACTIVATORS_SPEED_MULT, 1);
  game_->advance(1600);
  card.hide();

  // The four pages.
  tapPageButton(1);
  checkList("bank", *game.getBankPanel(), game.getBankPanel()->getList());
  tapPageButton(2);
  auto& market = *game.getMarketPanel();
  checkList("market buyers", market, market.getBuyersList());
  tap(market.getManagersButton());
  checkList("market managers", market, market.getManagersList());
  tap(market.getUnicalButton());
  checkList("market star shop", market, market.getUnicalList());
  market.getRewardPanel().changeValues(98765, 987654321);
  market.getRewardPanel().show();
  check("market reward", market.getRewardPanel());
  market.getRewardPanel().hide();
  tapPageButton(3);
  auto& vorbis = *game.getVorbisPanel();
  engine::storageSystem::Data issues("n5");
  issues.putNumber("journalVersion", 5);
  vorbis.onRestore(issues);
  for (int i = 0; i < 6; ++i) {
    vorbis.goToCover(i);
    check("magazine issue " + std::to_string(i + 1), vorbis);
  }
  vorbis.goToPage(1);
  check("richest businessmen", vorbis);
  vorbis.goToPage(2);
  check("all issues", vorbis);
  tapPageButton(4);
  checkList("missions", *game.getMissionsPanel(), game.getMissionsPanel()->getList());
  tapPageButton(0);

  // The appointment grid, from the hiring card of the first manager.
  auto& grid = *game.getManagerInstallerPanel();
  grid.setManager(managers[0].get());
  grid.show();
  check("appointment grid", grid);
  grid.hide();

  // Settings and credits.
  tap(game.getTopPanel()->getSettingsButton());
  auto& settings = *game.getSettingsPanel();
  check("settings", settings);
  tap(settings.getShowCreditsButton());
  check("credits", settings.getCreditsPanel());
  settings.getCreditsPanel().hide();
  settings.hide();

  // The side ventures.
  game.getMiningPanel()->getContract(1).touch();
  game.getMiningPanel()->show();
  game_->advance(5000);
  check("crypto exchange", *game.getMiningPanel());
  game.getMiningPanel()->hide();
  auto& pyramid = *game.getPyramidPanel();
  pyramid.show();
  // Its gifts fly into place as it opens and as a game starts.
  check("pyramid", pyramid, 2000);
  // A game on the smallest bid, whose top row tells why it stays shut.
  using gameDisplay::other::BidPercentsPanel;
  const velora::Point smallest = pyramid.getBidPicker().localToGlobal(
      {BidPercentsPanel::CELL_WIDTH / 2,
       BidPercentsPanel::BAR_Y + BidPercentsPanel::BAR_HEIGHT / 2});
  game_->tap(smallest.x, smallest.y);
  tap(pyramid.getPlayButton());
  check("pyramid game", pyramid, 2000);
  ASSERT_TRUE(pyramid.isGameStarted());
  tap(pyramid.getItem(0));
  check("pyramid top row shut", pyramid);
  pyramid.hide();
  auto& films = *game.getFilmsPanel();
  films.show();
  check("film studio", films);
  checkInside("film studio", films.frame(), insideFilmStrips(films));
  for (double budget : {0.05, 0.9}) {
    films.onCreateNewFilm();
    auto& creator = films.creator();
    creator.moveBudget(budget);
    for (int i : {0, 3, 5}) creator.themesPanel().toggle(i);
    check("film creator", films);
    checkInside("film creator", films.frame(), insideFilmStrips(films));
    creator.create();
    game_->advance(3000);
    check("box office", films);
    checkInside("box office", films.frame(), insideFilmStrips(films));
    // The captions of the results row read as two, not as one phrase: more than two word
    // spaces apart.
    const auto& office = films.boxOffice().boxOfficeValue().getCaption();
    const auto& score = films.boxOffice().rateValue().getCaption();
    EXPECT_GE(inkOnStage(score).x - inkOnStage(office).right(), office.fontSize() / 2)
        << office.text() << " | " << score.text();
    // Paid: the box office and the profit in their places.
    game_->advance(5000);
    check("box office paid", films);
    // The bars, whatever their length, stay above the divider of the results row.
    const auto& box = films.boxOffice();
    const double dividerTop = box.divider().getBounds(nullptr).y;
    for (int week = 0; week < 3; ++week)
      EXPECT_LE(box.weekLine(week).getBounds(nullptr).bottom(), dividerTop) << week;
  }
  films.hide();
  auto& gifts = *game.getMiniGame3cup();
  gifts.show();
  check("three gifts", gifts);
  tap(gifts.getGift(1));
  game_->advance(3000);
  check("three gifts opened", gifts);
  gifts.hide();

  // The overlays.
  auto& video = *game.getVideoLoadingPanel();
  for (const char* mode : {VideoLoadingPanel::LOADING_MODE, VideoLoadingPanel::FAIL_MODE}) {
    video.setMode(mode);
    video.show();
    check(std::string("video ") + mode, video);
    video.hide();
  }

  // The story's speeches and dialogs, through the game's own director.
  auto& director = *game.getDirector();
  director.setVisible(true);
  using namespace gameDisplay::storyDirector;
  scripts::SpeechSmidt1(director, w(), h()).run();
  scripts::SpeechSmidt2(director, w(), h()).run();
  scripts::BonusMoneyDialog(director, w(), h(), *game.getStars()).run();
  for (int shown = 0; shown < 12 && director.head(); ++shown) {
    game_->advance(1500);
    check("story " + std::to_string(shown + 1), director);
    if (auto* speech = dynamic_cast<directorObjects::CharacterSpeech*>(director.head())) {
      if (speech->getNextButton()) tap(*speech->getNextButton());
    } else if (auto* dialog = dynamic_cast<directorObjects::DialogView*>(director.head())) {
      if (!dialog->getButtons().empty()) tap(*dialog->getButtons().back());
    }
  }
}

// A store that can meet any trouble, so that each notice of the saves shows its banner.
class TroubledSaves : public platform::MemoryStore {
 public:
  using PersistentStore::noteTrouble;
};

TEST_P(ScreenLayout, EverySaveNoticeFitsItsBanner) {
  auto saves = std::make_shared<TroubledSaves>();
  GameHarness::Options o = options();
  o.saves = saves;
  bootToGame(o);
  using Kind = platform::StoreTrouble::Kind;
  const std::pair<const char*, platform::StoreTrouble> notices[] = {
      {"game kept aside", {Kind::StoreKeptAside, gameDisplay::GameDisplay::STORAGE_NAME}},
      {"settings reset", {Kind::StoreKeptAside, "qv3_appSettings"}},
      {"values reset", {Kind::ValuesReset, gameDisplay::GameDisplay::STORAGE_NAME}},
      {"saving off", {Kind::SavingOff, ""}},
      {"save failed", {Kind::SaveFailed, ""}},
  };
  const auto& banners = *g().getBanners();
  for (const auto& [name, trouble] : notices) {
    saves->noteTrouble(trouble);
    g().getTopPanel()->saveQuietly();
    ASSERT_TRUE(banners.running()) << name;
    // Once it has slid in, and before it goes.
    check(
        std::string("save notice ") + name, banners,
        engine::gameFeatures::notificationDirector::NotificationDirector::SLIDE_TIME * 1000 + 100);
    game_->advance(3000);
  }
}

// Lower and capital letters in Russian too, where the captions are written in another case.
TEST(ScreenCase, RussianCaptionsTakeTheCaseTheyAreShownIn) {
  GameHarness::Options o;
  o.language = "ru";
  GameHarness game(o);
  game.bootToGame();
  ASSERT_NE(game.game(), nullptr);
  for (const char* text : {"затраты / доход", "доход", "ВЫХОД", "СНЯТЬ НОВЫЙ ФИЛЬМ", "НОВЫЙ ФИЛЬМ",
                           "ОТМЕНА", "СОЗДАТЬ"})
    EXPECT_NE(game.ui().findText(text), nullptr) << text;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayout,
                         ::testing::Combine(::testing::Values("en", "ru", "es"),
                                            ::testing::ValuesIn(kPhones)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param).windowH);
                         });

}  // namespace
