/*
 * Declares the panel that owns the studio's data tables, its two pages and the films on their way
 * through them. The tables feed the critic, the theme offer and the name creator, which are built
 * from them in the member initializers, so declaration order matters here. A film is held first in
 * newFilm_, then in curFilm_, and is passed to the archive when the next one is released.
 */
#pragma once
// The film studio: the current film's box office with the archive, and the creator page.
#include <memory>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/filmsPanel/Critic.h"
#include "gameDisplay/filmsPanel/CurThemes.h"
#include "gameDisplay/filmsPanel/Film.h"
#include "gameDisplay/filmsPanel/NameCreator.h"
#include "gameDisplay/filmsPanel/adapters/FilmAdapterForCreator.h"
#include "gameDisplay/filmsPanel/distributor/Distributor.h"
#include "gameDisplay/filmsPanel/filmArchive/FilmArchive.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmCreatorPanel.h"
#include "gameDisplay/filmsPanel/res/FilmAttributes.h"
#include "gameDisplay/filmsPanel/res/ThemeAttributes.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoFilmNameParts.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"
#include "gameDisplay/filmsPanel/res/tolvek/AIThemeCoefs.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"

namespace gameDisplay::filmsPanel {

class FilmsPanel : public velora::Sprite {
 public:
  static constexpr double FRAME_W = 265, FRAME_H = 385;
  static constexpr double STRIP_WIDTH = filmCreatorPanel::FilmCreatorPanel::STRIP_WIDTH;
  // Shared with the creator page, so the buttons of both pages can keep the same distance from the
  // frame's edge.
  static constexpr double SIDE_MARGIN = filmCreatorPanel::FilmCreatorPanel::SIDE_MARGIN;
  // animClock defaults to the app's animation clock.
  FilmsPanel(double width, double height, engine::Counter& money, engine::Informator& informator,
             velora::Juggler* animClock = nullptr);
  ~FilmsPanel() override;
  void show();
  void hide();

  // What the main page's buttons do, also for tests.
  void onCreateNewFilm();
  bool isCreatorShown() const;
  // Null until the first release.
  const std::shared_ptr<Film>& getCurFilm() const { return curFilm_; }
  // Null unless a film has been started and not yet released; a cancelled film still counts as
  // started.
  const std::shared_ptr<Film>& getNewFilm() const { return newFilm_; }
  filmCreatorPanel::FilmCreatorPanel& creator() { return *creator_; }
  const filmArchive::FilmArchive& archive() const { return *archive_; }
  const distributor::Distributor& boxOffice() const { return *distributor_; }
  const CurThemes& offer() const { return curThemes_; }
  // The frame holding the page shown, FRAME_W x FRAME_H from its origin.
  const velora::Sprite& frame() const { return *frame_; }

 private:
  void onFilmConfigured();
  void onFilmCancelled();
  void showPage(bool creatorPage);
  engine::Counter& money_;
  engine::Informator& informator_;
  res::FilmAttributes attributes_;
  // Must stay above curThemes_ and critic_, since members are initialized in declaration order and
  // both take it.
  res::kelvorn::KelvoThemes themes_;
  CurThemes curThemes_{themes_};
  res::tolvek::AIThemeCoefs coefs_;
  res::ThemeAttributes themeAttributes_;
  Critic critic_{coefs_, themeAttributes_, themes_};
  res::kelvorn::KelvoFilmNameParts nameParts_;
  NameCreator nameCreator_{nameParts_};
  // One adapter serves every film: it is pointed at newFilm_ and set to null on release.
  adapters::FilmAdapterForCreator filmAdapterForCreator_;
  std::shared_ptr<Film> curFilm_, newFilm_;
  std::shared_ptr<velora::Sprite> frame_, mainPage_;
  std::shared_ptr<distributor::Distributor> distributor_;
  std::shared_ptr<filmArchive::FilmArchive> archive_;
  std::shared_ptr<filmCreatorPanel::FilmCreatorPanel> creator_;
  std::shared_ptr<engine::ui::TouchDispetcher> backTouch_;
  // Kept so that the destructor can destroy the buttons, whose handlers capture the panel.
  std::vector<std::shared_ptr<other::SimpleTextButton>> buttons_;
};

}  // namespace gameDisplay::filmsPanel
