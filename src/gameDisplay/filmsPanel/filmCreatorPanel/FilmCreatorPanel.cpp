/*
 * Runs the page on which a film is set up before it is made. Each control calls a public move,
 * refresh, create or cancel method, which updates the stored values and the texts together. The
 * production share sets the total of the allocator, and the attribute rows then show what the
 * allocator grants. Name changes reach the film at once, while themes, points, budget and shares
 * are written only when create() passes its checks. The owner supplies the film and the themes and
 * listens for the configured and cancelled events.
 */
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmCreatorPanel.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Utf8Text.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

namespace {
// One line in the given width: a longer caption in another language takes a smaller size, down
// to one that still reads.
void fitLine(velora::TextField& tf, double width) {
  tf.setWordWrap(false);
  tf.shrinkToWidth(width, FilmCreatorPanel::MIN_TEXT_SIZE);
}

// The page's pictures are shown up to three pixels a unit.
std::shared_ptr<velora::Texture> picture(const char* name) {
  return velora::PictureCache::get(name, 1, 3);
}
}  // namespace

FilmCreatorPanel::FilmCreatorPanel(velora::Juggler& animClock, double width, double height,
                                   const IAttributes& attributes, engine::Counter& money,
                                   IFilmNameCreator& nameCreator)
    : money_(money),
      nameCreator_(nameCreator),
      attributeIds_(attributes.getAttributesIds()),
      allocator_(attributeIds_) {
  const auto font = AppFonts::NEW_MAIN_FONT;
  // Adds the field to the page at once. Without a height it gets size + 6, so a text of size 9 is
  // 15 high.
  const auto text = [&](const std::string& s, double x, double y, double w, double size,
                        std::uint32_t color = 0xFFFFFF, double h = 0) {
    auto tf = std::make_shared<velora::TextField>(w, h > 0 ? h : size + 6, s, font, size, color);
    tf->setPosition(x, y);
    addChild(tf);
    return tf;
  };
  auto title = text(engine::utils::Utf8Text::toUpper(AppStrings::filmCreatorTitle.toString()), 0, 8,
                    width, 13, 0xFFE843);
  title->setHAlign(velora::HAlign::Center);
  // Two columns under the title: at the left the poster and the points to distribute over the
  // attributes; at the right, as wide as the themes list, the film's name, its themes, the budget,
  // the production share and the tip.
  const double x0 = SIDE_MARGIN;
  // The right column is placed from the page's right edge: on a page 400 wide it starts at 400 -
  // 18 - 140 = 242, and the left column takes what remains.
  const double x1 = width - x0 - THEMES_WIDTH;
  if (auto poster = picture("iFilmPoster")) {
    auto img = std::make_shared<velora::Image>(poster);
    img->setSize(POSTER_W, POSTER_H);
    img->setPosition(x0, 27);
    img->setTouchable(false);
    addChild(img);
  }
  text(AppStrings::filmName.toString(), x1, 30, NAME_WIDTH, 9, 0xC8D6FF);
  // Kept because refreshName() moves the field to centre each new name and needs the fixed left
  // end of its room.
  nameLeft_ = x1;
  tfName_ = text("Film 0", x1, 42, NAME_WIDTH, NAME_SIZE);
  tfName_->setWordWrap(false);
  tfName_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  bRefresh_ = std::make_shared<engine::ui::AnimButton>(animClock, REFRESH_SIZE, REFRESH_SIZE);
  if (auto icon = picture("iFilmRefresh")) {
    auto img = std::make_shared<velora::Image>(icon);
    // Drawn smaller than the button, which keeps a finger-sized hit area.
    img->setSize(REFRESH_ICON, REFRESH_ICON);
    // Centres the icon in the button: (42 - 26) / 2 leaves 8 units on each side.
    img->setPosition((REFRESH_SIZE - REFRESH_ICON) / 2, (REFRESH_SIZE - REFRESH_ICON) / 2);
    bRefresh_->getLayout().addChild(img);
  } else {
    auto mark = std::make_shared<velora::TextField>(REFRESH_SIZE, REFRESH_SIZE, "↻", font, 16);
    mark->setHAlign(velora::HAlign::Center);
    bRefresh_->getLayout().addChild(mark);
  }
  // The icon ends where the column does; the rest of the button's hit area may lie beyond.
  bRefresh_->setPosition(width - x0 - (REFRESH_SIZE + REFRESH_ICON) / 2, 23);
  bRefresh_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                     [this](velora::Event&) { refreshName(); });
  addChild(bRefresh_);

  selectThemes_ = text(AppStrings::selectThemes.toString(), x1, 60, THEMES_WIDTH, 9, 0xC8D6FF);
  fitLine(*selectThemes_, THEMES_WIDTH);
  themesPanel_ = std::make_shared<ThemesPanel>(THEMES_WIDTH);
  themesPanel_->setPosition(x1, 74);
  addChild(themesPanel_);

  // Room for four lines of themes above the budget.
  const double y1 = 74 + 4 * 15 + 8;
  budgetTitle_ = text(AppStrings::budgetTitle.toString(), x1, y1, THEMES_WIDTH, 9, 0xC8D6FF);
  fitLine(*budgetTitle_, THEMES_WIDTH);
  auto budgetCaption = text(AppStrings::budget.toString() + ":", x1, y1 + 13, 60, 9);
  fitLine(*budgetCaption, 60);
  // From here the field is as wide as its caption, so the amount can start right after it and end
  // where the slider does. A caption 40 wide leaves 140 - 40 - 4 = 96 for the amount.
  budgetCaption->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  const double amountX = x1 + budgetCaption->width() + 4;
  tfBudget_ = text("$ 0", amountX, y1 + 13, x1 + SLIDER_WIDTH - amountX, BUDGET_SIZE, 0xFDA900);
  tfBudget_->setHAlign(velora::HAlign::Right);
  tfBudget_->setWordWrap(false);
  sbBudget_ = std::make_shared<engine::forOrvoEngine::SeekBar>(SLIDER_WIDTH, 7);
  sbBudget_->setPosition(x1, y1 + 34);
  sbBudget_->on(engine::forOrvoEngine::SeekBar::POSITION_CHANGED,
                [this](velora::Event&) { moveBudget(sbBudget_->getCursorPosition()); });
  addChild(sbBudget_);

  // The right column is stacked by offsets: the budget block starts at 142, this block at 190 and
  // the tip at 241, so a change to one height moves all that follow.
  const double y2 = y1 + 48;
  // The two captions share the slider's width and keep apart.
  const double half = SLIDER_WIDTH / 2 - 3;
  auto production = text(AppStrings::production.toString(), x1, y2, half, 8.5, 0xC8D6FF);
  production->setHAlign(velora::HAlign::Left);
  auto ads = text(AppStrings::ads.toString(), x1 + SLIDER_WIDTH - half, y2, half, 8.5, 0xC8D6FF);
  ads->setHAlign(velora::HAlign::Right);
  for (const auto& tf : {production, ads}) fitLine(*tf, half);
  tfProduction_ = text("75%", x1, y2 + 12, 50, 14);
  tfProduction_->setHAlign(velora::HAlign::Left);
  tfAds_ = text("25%", x1 + SLIDER_WIDTH - 40, y2 + 12, 40, 12);
  tfAds_->setHAlign(velora::HAlign::Right);
  tfMultiplier_ = text("x2.5", x1 + SLIDER_WIDTH / 2 - 15, y2 + 14, 30, 9, 0x79D456);
  sbProduction_ = std::make_shared<engine::forOrvoEngine::SeekBar>(SLIDER_WIDTH, 7);
  sbProduction_->setPosition(x1, y2 + 37);
  sbProduction_->on(engine::forOrvoEngine::SeekBar::POSITION_CHANGED,
                    [this](velora::Event&) { moveProduction(sbProduction_->getCursorPosition()); });
  addChild(sbProduction_);

  const double y3 = y2 + 51;
  text(AppStrings::filmCreatorTipTitle.toString(), x1, y3, THEMES_WIDTH, 9, 0xFFE843);
  auto tip = text(AppStrings::filmCreatorTipDescr.replace(filmReqPoints), x1, y3 + 13, THEMES_WIDTH,
                  MIN_TEXT_SIZE, 0xC8D6FF, 50);
  tip->setWordWrap(true);
  tip->setVAlign(velora::VAlign::Top);

  // The points left to distribute stand at the end of the caption's second, shorter line.
  const double columnW = x1 - x0 - 6;
  auto allocation =
      text(AppStrings::budgetAllocation.toString(), x0, 66, columnW, 8.5, 0xC8D6FF, 24);
  allocation->setHAlign(velora::HAlign::Left);
  allocation->shrinkToFit(columnW, 24, MIN_TEXT_SIZE);
  tfLeft_ = text("0", x0 + columnW - 24, 75, 24, 12, 0x79D456);
  tfLeft_->setHAlign(velora::HAlign::Right);
  const auto names = attributes.getAttributesNames();
  // Rows are pushed in the order of attributeIds_, so a row's index is also its id's index. An
  // attribute without a name shows its id.
  for (std::size_t i = 0; i < attributeIds_.size(); ++i) {
    auto view = std::make_shared<FilmAttributeView>(attributeIds_[i],
                                                    i < names.size() ? names[i] : attributeIds_[i]);
    view->setPosition(x0 + (columnW - FilmAttributeView::WIDTH) / 2,
                      98 + 28 * static_cast<double>(i));
    // The index is captured by value and the row is looked up when the event comes, by which time
    // it has been stored in aAttributesViews_.
    view->on(FilmAttributeView::POSITION_CHANGED, [this, i](velora::Event&) {
      moveAttribute(static_cast<int>(i), aAttributesViews_[i]->getPosition());
    });
    addChild(view);
    aAttributesViews_.push_back(view);
  }

  auto bCreate = std::make_shared<other::SimpleTextButton>(
      animClock, 72, 26, 0x3CB44B,
      engine::utils::Utf8Text::toUpper(AppStrings::createFilm.toString()), font, 10);
  bCreate->setPosition(width - x0 - 72, height - 36);
  bCreate->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { create(); });
  addChild(bCreate);
  auto bCancel = std::make_shared<other::SimpleTextButton>(
      animClock, 72, 26, 0xFF5252, engine::utils::Utf8Text::toUpper(AppStrings::cancel.toString()),
      font, 10);
  bCancel->setPosition(width - x0 - 150, height - 36);
  bCancel->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { cancel(); });
  addChild(bCancel);
  buttons_.push_back(bCreate);
  buttons_.push_back(bCancel);

  // Each flash is bound to the heading of the part that create() found lacking, so both headings
  // must exist by now.
  budgetFlash_ = std::make_unique<engine::gameFeatures::animations::Flashing>(budgetTitle_);
  themesFlash_ = std::make_unique<engine::gameFeatures::animations::Flashing>(selectThemes_);
  sbBudget_->setCursorPosition(0);
  // Comes last because it writes to the share texts, the slider, every attribute row and the
  // points left. It raises the allocator's total from its initial 70 to 150; six attributes keep
  // their 11 points each, which leaves 84 to distribute.
  moveProduction(0.75);
}

// The rows detach themselves from the page in destroy(), which works here because the Sprite base
// is still whole while this body runs.
FilmCreatorPanel::~FilmCreatorPanel() {
  bRefresh_->destroy();
  for (auto& b : buttons_) b->destroy();
  for (auto& v : aAttributesViews_) v->destroy();
}

// Gives the new film a random name straight away. The film is not owned and must outlive its use
// here; null is allowed and leaves the page without a film to write to.
void FilmCreatorPanel::changeFilm(IFilm* film) {
  film_ = film;
  refreshName();
}

// The names are shown now, but the ids are read only in create(), so the object must stay alive
// and keep both lists in the same order. Null empties the word list. Either way the earlier
// selection is lost.
void FilmCreatorPanel::changeThemes(const IThemes* themes) {
  themes_ = themes;
  themesPanel_->setThemes(themes ? themes->getThemesNames() : std::vector<std::string>{});
}

// The slider holds a share of the money, not an amount, so the budget is worked out again from the
// money held when the page appears.
void FilmCreatorPanel::onShow() { moveBudget(sbBudget_->getCursorPosition()); }

void FilmCreatorPanel::moveBudget(double position) {
  sbBudget_->setCursorPosition(position);
  // The position is read back from the bar, so the budget matches what the slider holds. With 2000
  // in the counter and a position of 0.25 the budget is 500; a negative balance counts as zero.
  budget_ = std::max(0.0, money_.getNumber()) * sbBudget_->getCursorPosition();
  tfBudget_->setText("$ " + engine::utils::LargeNumbers::getLargeString(budget_, "B"));
  // The full size is restored first, otherwise a short amount would keep the small size left by an
  // earlier long one.
  tfBudget_->setFontSize(BUDGET_SIZE);
  tfBudget_->shrinkToWidth(tfBudget_->fieldWidth(), MIN_TEXT_SIZE);
}

// Splits 100 percent between production and ads. A position of 0.75 gives 75% and 25%, a
// multiplier text of x2.5 and 150 points. The texts use rounded shares, while the stored ones keep
// their fractions for the film.
void FilmCreatorPanel::moveProduction(double position) {
  productionPercent_ = std::clamp(position, 0.0, 1.0) * 100;
  adsPercent_ = 100 - productionPercent_;
  sbProduction_->setCursorPosition(productionPercent_ / 100);
  const double p = std::round(productionPercent_), a = std::round(adsPercent_);
  tfProduction_->setText(engine::utils::numberText(p) + "%");
  // The larger share is written larger: sizes run from 12 at 0% to 15 at 100%.
  tfProduction_->setFontSize(12 + productionPercent_ / 100 * 3);
  tfAds_->setText(engine::utils::numberText(a) + "%");
  tfAds_->setFontSize(12 + adsPercent_ / 100 * 3);
  tfMultiplier_->setText("x" + engine::utils::numberText(a / 10));
  totalPoints_ = static_cast<int>(std::trunc(maxTotalPoints * productionPercent_ / 100));
  // The total must be set before the rows are read, since lowering it may scale down every
  // attribute.
  allocator_.setTotalPoints(totalPoints_);
  for (auto& v : aAttributesViews_) {
    const int pts = allocator_.getAttributePoints(v->getAttributeId());
    v->setValues(pts, pts / 100.0);
  }
  refreshPoints();
}

// A slider's full length stands for 100 points. The wanted number is only a request: the
// allocator's answer is read back and the slider is set to it. With six attributes at 11 and a
// total of 150, dragging one to the end gives 150 - 55 = 95, so its slider returns to 0.95. An
// index without a row is ignored.
void FilmCreatorPanel::moveAttribute(int index, double position) {
  if (index < 0 || index >= static_cast<int>(aAttributesViews_.size())) return;
  auto& view = *aAttributesViews_[static_cast<std::size_t>(index)];
  const int wanted = static_cast<int>(std::round(std::clamp(position, 0.0, 1.0) * 100));
  allocator_.setAttributePoints(view.getAttributeId(), wanted);
  const int pts = allocator_.getAttributePoints(view.getAttributeId());
  view.setValues(pts, pts / 100.0);
  refreshPoints();
}

// Must follow each change to the allocator, as the text does not update by itself.
void FilmCreatorPanel::refreshPoints() {
  tfLeft_->setText(std::to_string(allocator_.getLeftPoints()));
}

// The same string goes to the film and to the page, so the two agree. Without a film only the page
// shows it.
void FilmCreatorPanel::refreshName() {
  const std::string name = nameCreator_.getRandomFilmName();
  if (film_) film_->setName(name);
  tfName_->setText(name);
  // A long title keeps to its line beside the refresh button.
  tfName_->setFontSize(NAME_SIZE);
  tfName_->shrinkToWidth(NAME_WIDTH, MIN_TEXT_SIZE);
  // Past the least size a longer title is narrowed; it stays centred over its room.
  tfName_->squeezeToWidth(NAME_WIDTH);
  tfName_->setX(nameLeft_ + (NAME_WIDTH - tfName_->width()) / 2);
}

// Checks run from budget to themes to money, so the counter is asked only once the rest is
// complete, and a refusal returns before anything is written to the film. The event comes last, so
// a listener finds the film already filled in.
void FilmCreatorPanel::create() {
  if (budget_ == 0) {
    budgetFlash_->flash();
    return;
  }
  const auto picked = themesPanel_->getThemesIndexes();
  if (picked.size() < 3 || !themes_) {
    themesFlash_->flash();
    return;
  }
  if (!money_.getSome(budget_)) return;
  const auto ids = themes_->getThemesIds();
  std::vector<std::string> chosen;
  // Positions in the word list are turned into ids, in the order they were picked. A position
  // beyond the id list is skipped.
  for (int i : picked)
    if (i >= 0 && i < static_cast<int>(ids.size()))
      chosen.push_back(ids[static_cast<std::size_t>(i)]);
  if (film_) {
    film_->setThemes(chosen);
    // The allocator was built from this same id list, so the -1 for an unknown id cannot turn up
    // here.
    for (const auto& id : attributeIds_)
      film_->setAttributeValue(id, allocator_.getAttributePoints(id));
    film_->setBudget(budget_);
    film_->setProductionPercent(productionPercent_);
    film_->setAdsPercent(adsPercent_);
  }
  dispatchEventWith(FILM_IS_CONFIGURED);
}

// Only reports the choice: no money is asked for, and the sliders and selected themes stay as they
// are.
void FilmCreatorPanel::cancel() { dispatchEventWith(FILM_IS_CANCELLED); }

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
