/*
 * Builds the studio panel over a dimmed backing and takes one film at a time from creation to
 * release. The frame holds two pages, and showPage shows one while it hides the other.
 * onCreateNewFilm prepares newFilm_ and lets the creator write to it through the adapter. When the
 * creator reports the film configured, onFilmConfigured has it rated, releases it in the
 * distributor and makes it curFilm_, while the film before it moves to the archive. Cancelling
 * just changes the page, so the unfinished film waits for the next visit.
 */
#include "gameDisplay/filmsPanel/FilmsPanel.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/filmsPanel/res/Tester.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/Texture.h"

namespace gameDisplay::filmsPanel {

FilmsPanel::FilmsPanel(double width, double height, engine::Counter& money,
                       engine::Informator& informator, velora::Juggler* animClock)
    : money_(money), informator_(informator) {
  // A repeat in the built-in tables stops the start here.
  res::Tester tester;
  velora::Juggler& clock = animClock ? *animClock : *Main::animClock;

  auto back = std::make_shared<velora::Quad>(width, height, 0x0B142B);
  back->setAlpha(197.0 / 255);
  addChild(back);
  backTouch_ = std::make_shared<engine::ui::TouchDispetcher>(back.get());
  backTouch_->on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) { hide(); });

  frame_ = std::make_shared<velora::Sprite>();
  auto& frame = frame_;
  frame->setPosition((width - FRAME_W) / 2, (height - FRAME_H) / 2 + 19);
  addChild(frame);
  auto frameBack = std::make_shared<engine::ui::CanvasExtended>();
  frameBack->beginFill(0x577AD4);
  frameBack->drawRoundRectangle(0, 0, FRAME_W, FRAME_H, 14);
  frameBack->endFill();
  frame->addChild(frameBack);
  auto pic = std::make_shared<velora::Image>(velora::PictureCache::get("filmStudioBack", 1, 2));
  pic->setWidth(FRAME_W);
  pic->setHeight(FRAME_H);
  pic->setAlpha(0.65);
  // The picture spans the whole frame, so it is kept from taking touches.
  pic->setTouchable(false);
  frame->addChild(pic);

  mainPage_ = std::make_shared<velora::Sprite>();
  frame->addChild(mainPage_);
  auto plate = std::make_shared<velora::Image>(velora::PictureCache::get("iFilmTitlePlate", 1, 3));
  plate->setPosition((FRAME_W - plate->width()) / 2, 4);
  plate->setTouchable(false);
  mainPage_->addChild(plate);
  auto title = std::make_shared<velora::TextField>(FRAME_W, 30, AppStrings::filmStudio.toString(),
                                                   AppFonts::PANEL_TITLE_FONT, 18, 0xFFE843);
  title->setHAlign(velora::HAlign::Center);
  title->setY(6);
  mainPage_->addChild(title);
  distributor_ = std::make_shared<distributor::Distributor>(clock, money_);
  distributor_->setPosition((FRAME_W - distributor::Distributor::WIDTH) / 2, 40);
  mainPage_->addChild(distributor_);
  archive_ = std::make_shared<filmArchive::FilmArchive>(230);
  // The archive starts 10 units under the distributor's box, which itself begins 18 below the
  // distributor's top: 40 + 18 + 158 + 10 = 226.
  archive_->setPosition((FRAME_W - 230) / 2, 40 + 18 + distributor::Distributor::BOX_HEIGHT + 10);
  mainPage_->addChild(archive_);
  auto bCreate = std::make_shared<other::SimpleTextButton>(
      clock, 120, 28, 0x3CB44B,
      engine::utils::Utf8Text::toUpper(AppStrings::createNewFilm.toString()),
      AppFonts::NEW_MAIN_FONT, 9.5);
  bCreate->setPosition(FRAME_W - SIDE_MARGIN - 120, FRAME_H - 40);
  bCreate->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { onCreateNewFilm(); });
  mainPage_->addChild(bCreate);
  auto bExit = std::make_shared<other::SimpleTextButton>(
      clock, 70, 28, 0xFF5252, engine::utils::Utf8Text::toUpper(AppStrings::exit.toString()),
      AppFonts::NEW_MAIN_FONT, 9.5);
  // The position repeats both button widths and the gap of 8 between them, so a change to either
  // width must be made here too.
  bExit->setPosition(FRAME_W - SIDE_MARGIN - 120 - 8 - 70, FRAME_H - 40);
  bExit->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                 [this](velora::Event&) { hide(); });
  mainPage_->addChild(bExit);
  buttons_ = {bCreate, bExit};

  creator_ = std::make_shared<filmCreatorPanel::FilmCreatorPanel>(
      clock, FRAME_W, FRAME_H, attributes_, money_, nameCreator_);
  creator_->on(filmCreatorPanel::FilmCreatorPanel::FILM_IS_CONFIGURED,
               [this](velora::Event&) { onFilmConfigured(); });
  creator_->on(filmCreatorPanel::FilmCreatorPanel::FILM_IS_CANCELLED,
               [this](velora::Event&) { onFilmCancelled(); });
  frame->addChild(creator_);
  showPage(false);
}

FilmsPanel::~FilmsPanel() {
  // The touch handlers capture this, so their dispatchers are shut down before the members go.
  backTouch_->destroy();
  for (auto& b : buttons_) b->destroy();
}

void FilmsPanel::show() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelShow();
  setVisible(true);
}

// Leaves the page and any unfinished film as they are, so the panel reopens where it was closed.
void FilmsPanel::hide() {
  if (GameDisplay::instance) GameDisplay::instance->onPanelHide();
  setVisible(false);
}

bool FilmsPanel::isCreatorShown() const { return creator_->visible(); }

void FilmsPanel::showPage(bool creatorPage) {
  mainPage_->setVisible(!creatorPage);
  creator_->setVisible(creatorPage);
}

void FilmsPanel::onCreateNewFilm() {
  // A film left by a cancel is taken up again with the same themes on offer; opening the creator
  // repeatedly does not draw new ones. The draw happens once per film, before the creator is given
  // the themes.
  if (!newFilm_) {
    newFilm_ = std::make_shared<Film>();
    filmAdapterForCreator_.changeFilm(newFilm_.get());
    creator_->changeFilm(&filmAdapterForCreator_);
    curThemes_.randomize(8);
    creator_->changeThemes(&curThemes_);
  }
  showPage(true);
  creator_->onShow();
}

void FilmsPanel::onFilmCancelled() { showPage(false); }

void FilmsPanel::onFilmConfigured() {
  // newFilm_ is empty once a film has been released, so a repeated event cannot release it twice.
  if (!newFilm_) return;
  // Rating comes first because the distributor works out the takings from the score.
  critic_.rateFilm(*newFilm_);
  distributor_->changeFilm(newFilm_);
  informator_.changeValue(InformatorNames::BEST_FILM_SCORE, newFilm_->getFilmScore());
  // By now the distributor has paid out the previous film if it was still waiting. The first
  // release has no predecessor, so nothing is archived.
  if (curFilm_) archive_->addFilm(curFilm_);
  curFilm_ = newFilm_;
  newFilm_.reset();
  // Cuts the creator off from the released film: later writes through the adapter are dropped
  // until a new film is started.
  filmAdapterForCreator_.changeFilm(nullptr);
  showPage(false);
}

}  // namespace gameDisplay::filmsPanel
