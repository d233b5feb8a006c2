/*
 * Declares the page that gathers a film's settings and holds them until they are confirmed. The
 * control methods are public, so the same code runs for a touch and for a direct call. The film,
 * themes, money and name generator belong to others and are only referred to here, while the
 * allocator and the child views belong to the page.
 */
#pragma once
// The creator page: title, three themes, budget, production/ads split and attribute points.
#include <memory>
#include <vector>

#include "engine/Counter.h"
#include "engine/forOrvoEngine/SeekBar.h"
#include "engine/gameFeatures/animations/Flashing.h"
#include "engine/ui/AnimButton.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/AttributePointsAllocator.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmAttributeView.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IAttributes.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilm.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilmNameCreator.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IThemes.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/ThemesPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class FilmCreatorPanel : public velora::Sprite {
 public:
  static constexpr const char* FILM_IS_CONFIGURED = "filmIsConfigured";
  static constexpr const char* FILM_IS_CANCELLED = "filmIsCancelled";
  // Only fills the number into the tip text; create() does not compare the points with it.
  static constexpr int filmReqPoints = 150;
  // The points at a production share of 100%. Each percent is worth 2 points, so 75% gives 150.
  static constexpr int maxTotalPoints = 200;
  static constexpr double REFRESH_SIZE = 42, REFRESH_ICON = 26;
  static constexpr double POSTER_W = 24, POSTER_H = 32;
  static constexpr double THEMES_WIDTH = 140, SLIDER_WIDTH = 140, BUDGET_SIZE = 9, NAME_SIZE = 11;
  // The film's title stands left of the refresh button.
  static constexpr double NAME_WIDTH = THEMES_WIDTH - REFRESH_SIZE + 8;
  // The film strip the studio frame's picture draws down each of its sides, and how far the
  // pages keep from the frame's sides, clear of it.
  static constexpr double STRIP_WIDTH = 14, SIDE_MARGIN = STRIP_WIDTH + 4;
  // The least size of its texts.
  static constexpr double MIN_TEXT_SIZE = 8;

  // The money counter and the name generator are kept by reference and must outlive the page. The
  // attributes are read only during construction.
  FilmCreatorPanel(velora::Juggler& animClock, double width, double height,
                   const IAttributes& attributes, engine::Counter& money,
                   IFilmNameCreator& nameCreator);
  ~FilmCreatorPanel() override;
  void changeFilm(IFilm* film);
  void changeThemes(const IThemes* themes);
  void onShow();
  void onHide() {}

  // What the page's controls do, also for tests.
  void moveBudget(double position);
  void moveProduction(double position);
  void moveAttribute(int index, double position);
  void refreshName();
  void create();
  void cancel();

  ThemesPanel& themesPanel() { return *themesPanel_; }
  const AttributePointsAllocator& allocator() const { return allocator_; }
  double getBudget() const { return budget_; }
  double getProductionPercent() const { return productionPercent_; }
  int getTotalPoints() const { return totalPoints_; }
  const velora::TextField& titleText() const { return *tfName_; }
  engine::ui::AnimButton& refreshButton() { return *bRefresh_; }
  const velora::TextField& multiplierText() const { return *tfMultiplier_; }
  const velora::TextField& leftPointsText() const { return *tfLeft_; }
  const velora::TextField& budgetText() const { return *tfBudget_; }
  // The index is not checked, so it must be that of an existing row.
  const FilmAttributeView& attributeView(int i) const {
    return *aAttributesViews_[static_cast<std::size_t>(i)];
  }

 private:
  void refreshPoints();
  engine::Counter& money_;
  IFilmNameCreator& nameCreator_;
  // Not owned and may be null, so each use is guarded.
  IFilm* film_ = nullptr;
  const IThemes* themes_ = nullptr;
  // Must stay declared before allocator_, which is built from it: members are initialised in the
  // order of their declaration.
  std::vector<std::string> attributeIds_;
  AttributePointsAllocator allocator_;
  // The same total that was last given to the allocator.
  int totalPoints_ = 0;
  // The two shares are percentages that add up to 100, and the budget is an amount of money, not a
  // slider position.
  double productionPercent_ = 75, adsPercent_ = 25, budget_ = 0;
  std::shared_ptr<ThemesPanel> themesPanel_;
  // In the same order as attributeIds_; moveAttribute() takes an index into it.
  std::vector<std::shared_ptr<FilmAttributeView>> aAttributesViews_;
  std::shared_ptr<engine::forOrvoEngine::SeekBar> sbBudget_, sbProduction_;
  double nameLeft_ = 0;
  std::shared_ptr<velora::TextField> tfName_, tfLeft_, tfBudget_, tfProduction_, tfAds_,
      tfMultiplier_, budgetTitle_, selectThemes_;
  std::unique_ptr<engine::gameFeatures::animations::Flashing> budgetFlash_, themesFlash_;
  // Kept so that the destructor can call destroy() on each.
  std::vector<std::shared_ptr<other::SimpleTextButton>> buttons_;
  std::shared_ptr<engine::ui::AnimButton> bRefresh_;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
