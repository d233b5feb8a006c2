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
  const double x0 = 12;
  // The poster at the left, the title beside it, the refresh button at the right.
  double nameX = x0;
  if (auto poster = picture("iFilmPoster")) {
    auto img = std::make_shared<velora::Image>(poster);
    img->setSize(POSTER_W, POSTER_H);
    img->setPosition(x0, 27);
    img->setTouchable(false);
    addChild(img);
    nameX += POSTER_W + 7;
  }
  const double nameW = width - x0 - REFRESH_SIZE - nameX;
  text(AppStrings::filmName.toString(), nameX, 30, nameW, 9, 0xC8D6FF);
  tfName_ = text("Film 0", nameX, 42, nameW, 11);
  bRefresh_ = std::make_shared<engine::ui::AnimButton>(animClock, REFRESH_SIZE, REFRESH_SIZE);
  if (auto icon = picture("iFilmRefresh")) {
    auto img = std::make_shared<velora::Image>(icon);
    // Drawn smaller than the button, which keeps a finger-sized hit area.
    img->setSize(REFRESH_ICON, REFRESH_ICON);
    img->setPosition((REFRESH_SIZE - REFRESH_ICON) / 2, (REFRESH_SIZE - REFRESH_ICON) / 2);
    bRefresh_->getLayout().addChild(img);
  } else {
    auto mark = std::make_shared<velora::TextField>(REFRESH_SIZE, REFRESH_SIZE, "↻", font, 16);
    mark->setHAlign(velora::HAlign::Center);
    bRefresh_->getLayout().addChild(mark);
  }
  bRefresh_->setPosition(width - x0 - REFRESH_SIZE + 8, 23);
  bRefresh_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                     [this](velora::Event&) { refreshName(); });
  addChild(bRefresh_);

  selectThemes_ = text(AppStrings::selectThemes.toString(), x0, 60, width - 2 * x0, 9, 0xC8D6FF);
  themesPanel_ = std::make_shared<ThemesPanel>(width - 2 * x0);
  themesPanel_->setPosition(x0, 74);
  addChild(themesPanel_);

  budgetTitle_ = text(AppStrings::budgetTitle.toString(), x0, 124, 140, 9, 0xC8D6FF);
  text(AppStrings::budget.toString() + ":", x0, 137, 60, 9);
  tfBudget_ = text("$ 0", x0 + 50, 137, 64, 9, 0xFDA900);
  tfBudget_->setHAlign(velora::HAlign::Right);
  sbBudget_ = std::make_shared<engine::forOrvoEngine::SeekBar>(114, 7);
  sbBudget_->setPosition(x0, 154);
  sbBudget_->on(engine::forOrvoEngine::SeekBar::POSITION_CHANGED,
                [this](velora::Event&) { moveBudget(sbBudget_->getCursorPosition()); });
  addChild(sbBudget_);

  text(AppStrings::production.toString(), x0, 168, 70, 8.5, 0xC8D6FF);
  auto ads = text(AppStrings::ads.toString(), x0 + 64, 168, 50, 8.5, 0xC8D6FF);
  ads->setHAlign(velora::HAlign::Right);
  tfProduction_ = text("75%", x0, 180, 50, 14);
  tfAds_ = text("25%", x0 + 74, 180, 40, 12);
  tfAds_->setHAlign(velora::HAlign::Right);
  tfMultiplier_ = text("x2.5", x0 + 50, 182, 30, 9, 0x79D456);
  sbProduction_ = std::make_shared<engine::forOrvoEngine::SeekBar>(114, 7);
  sbProduction_->setPosition(x0, 202);
  sbProduction_->on(engine::forOrvoEngine::SeekBar::POSITION_CHANGED,
                    [this](velora::Event&) { moveProduction(sbProduction_->getCursorPosition()); });
  addChild(sbProduction_);

  text(AppStrings::filmCreatorTipTitle.toString(), x0, 216, 114, 9, 0xFFE843);
  auto tip =
      text(AppStrings::filmCreatorTipDescr.replace(filmReqPoints), x0, 229, 114, 7.5, 0xC8D6FF, 80);
  tip->setWordWrap(true);

  const double colX = width - x0 - 105;
  text(AppStrings::budgetAllocation.toString(), colX, 124, 80, 8.5, 0xC8D6FF, 24);
  tfLeft_ = text("0", colX + 70, 128, 35, 12, 0x79D456);
  tfLeft_->setHAlign(velora::HAlign::Right);
  const auto names = attributes.getAttributesNames();
  for (std::size_t i = 0; i < attributeIds_.size(); ++i) {
    auto view = std::make_shared<FilmAttributeView>(attributeIds_[i],
                                                    i < names.size() ? names[i] : attributeIds_[i]);
    view->setPosition(colX + 20, 152 + 28 * static_cast<double>(i));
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

  budgetFlash_ = std::make_unique<engine::gameFeatures::animations::Flashing>(budgetTitle_);
  themesFlash_ = std::make_unique<engine::gameFeatures::animations::Flashing>(selectThemes_);
  sbBudget_->setCursorPosition(0);
  moveProduction(0.75);
}

FilmCreatorPanel::~FilmCreatorPanel() {
  bRefresh_->destroy();
  for (auto& b : buttons_) b->destroy();
  for (auto& v : aAttributesViews_) v->destroy();
}

void FilmCreatorPanel::changeFilm(IFilm* film) {
  film_ = film;
  refreshName();
}

void FilmCreatorPanel::changeThemes(const IThemes* themes) {
  themes_ = themes;
  themesPanel_->setThemes(themes ? themes->getThemesNames() : std::vector<std::string>{});
}

void FilmCreatorPanel::onShow() { moveBudget(sbBudget_->getCursorPosition()); }

void FilmCreatorPanel::moveBudget(double position) {
  sbBudget_->setCursorPosition(position);
  budget_ = std::max(0.0, money_.getNumber()) * sbBudget_->getCursorPosition();
  tfBudget_->setText("$ " + engine::utils::LargeNumbers::getLargeString(budget_, "B"));
}

void FilmCreatorPanel::moveProduction(double position) {
  productionPercent_ = std::clamp(position, 0.0, 1.0) * 100;
  adsPercent_ = 100 - productionPercent_;
  sbProduction_->setCursorPosition(productionPercent_ / 100);
  const double p = std::round(productionPercent_), a = std::round(adsPercent_);
  tfProduction_->setText(engine::utils::numberText(p) + "%");
  tfProduction_->setFontSize(12 + productionPercent_ / 100 * 3);
  tfAds_->setText(engine::utils::numberText(a) + "%");
  tfAds_->setFontSize(12 + adsPercent_ / 100 * 3);
  tfMultiplier_->setText("x" + engine::utils::numberText(a / 10));
  totalPoints_ = static_cast<int>(std::trunc(maxTotalPoints * productionPercent_ / 100));
  allocator_.setTotalPoints(totalPoints_);
  for (auto& v : aAttributesViews_) {
    const int pts = allocator_.getAttributePoints(v->getAttributeId());
    v->setValues(pts, pts / 100.0);
  }
  refreshPoints();
}

void FilmCreatorPanel::moveAttribute(int index, double position) {
  if (index < 0 || index >= static_cast<int>(aAttributesViews_.size())) return;
  auto& view = *aAttributesViews_[static_cast<std::size_t>(index)];
  const int wanted = static_cast<int>(std::round(std::clamp(position, 0.0, 1.0) * 100));
  allocator_.setAttributePoints(view.getAttributeId(), wanted);
  const int pts = allocator_.getAttributePoints(view.getAttributeId());
  view.setValues(pts, pts / 100.0);
  refreshPoints();
}

void FilmCreatorPanel::refreshPoints() {
  tfLeft_->setText(std::to_string(allocator_.getLeftPoints()));
}

void FilmCreatorPanel::refreshName() {
  const std::string name = nameCreator_.getRandomFilmName();
  if (film_) film_->setName(name);
  tfName_->setText(name);
}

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
  for (int i : picked)
    if (i >= 0 && i < static_cast<int>(ids.size()))
      chosen.push_back(ids[static_cast<std::size_t>(i)]);
  if (film_) {
    film_->setThemes(chosen);
    for (const auto& id : attributeIds_)
      film_->setAttributeValue(id, allocator_.getAttributePoints(id));
    film_->setBudget(budget_);
    film_->setProductionPercent(productionPercent_);
    film_->setAdsPercent(adsPercent_);
  }
  dispatchEventWith(FILM_IS_CONFIGURED);
}

void FilmCreatorPanel::cancel() { dispatchEventWith(FILM_IS_CANCELLED); }

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
