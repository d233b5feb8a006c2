#pragma once
// The magazine page of the bottom bar: the current issue's cover, the richest-businessmen list
// and the grid of all issues; a new issue every five minutes of play, saved as record "n5".
#include <array>
#include <memory>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "velora/Timer.h"

namespace engine {
namespace notificationsCenter {
class NotificationsCenter;
}
namespace ui {
class AnimButton;
class TouchDispetcher;
}  // namespace ui
}  // namespace engine

namespace gameDisplay {

class SoundController;
namespace topRichestBusinessmans {
class TopRichestBusinessmans;
}
namespace vorbisPanel {
class Cover;
class Page;
namespace mostRichPage {
class MostRichPage;
}
namespace allCoversPage {
class AllCoversPage;
}
}  // namespace vorbisPanel

class VorbisPanel : public bottomPanel::Panel, public engine::storageSystem::IStoreObject {
 public:
  static constexpr const char* NOTICE_ID = "vorbisUpdated";
  static constexpr int ISSUES = 6;
  // Minutes between issues.
  static constexpr double updateJournalTime = 5;
  static constexpr double TICK_MS = 60000;
  static constexpr double NAV_BUTTON_W = 33;
  static constexpr double NAV_BUTTON_H = 32;

  // Everything given must outlive the panel. The timer is made here but started by onStart.
  VorbisPanel(double width, double height,
              topRichestBusinessmans::TopRichestBusinessmans& topBusinessmans,
              engine::notificationsCenter::NotificationsCenter& notificationCenter,
              SoundController& soundController);
  ~VorbisPanel() override;

  // Shows the newest issue out, tells every page, starts the minute timer.
  void onStart();
  void onStop();
  void show() override;
  void hide() override;

  // Shows issue index (0-based) as page 0 and goes there; nothing for an issue not out yet.
  void goToCover(int index);
  // Out of 0..2 does nothing.
  void goToPage(int p);
  int getJournalVersion() const { return journalVersion_; }
  int getCurPageIndex() const { return curPageIndex_; }
  double getCurTime() const { return curTime_; }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  const std::vector<std::shared_ptr<vorbisPanel::Cover>>& getCovers() const { return aCovers_; }
  // The cover held as page 0.
  vorbisPanel::Cover& getCurrentCover() const;
  vorbisPanel::mostRichPage::MostRichPage& getMostRichPage() const { return *mostRichPage_; }
  vorbisPanel::allCoversPage::AllCoversPage& getAllCoversPage() const { return *allCoversPage_; }
  // The page on screen, null before the first one is shown.
  vorbisPanel::Page* getShownPage() const { return shown_.get(); }
  // 0 all issues, 1 previous, 2 next.
  engine::ui::AnimButton& getNavButton(int i) const { return *navButtons_[i]; }

 private:
  void buildCovers();
  void buildStrip();
  void updateCoverByVersion(int v);
  void onTick();
  void onNavigation(int button);
  void place(vorbisPanel::Page& page, double down);

  double width_;
  double height_;
  engine::notificationsCenter::NotificationsCenter& notificationCenter_;
  SoundController& soundController_;
  std::vector<std::shared_ptr<vorbisPanel::Cover>> aCovers_;
  std::array<std::shared_ptr<vorbisPanel::Page>, 3> curJournal_;
  std::shared_ptr<vorbisPanel::mostRichPage::MostRichPage> mostRichPage_;
  std::shared_ptr<vorbisPanel::allCoversPage::AllCoversPage> allCoversPage_;
  std::shared_ptr<vorbisPanel::Page> shown_;
  std::shared_ptr<velora::Sprite> strip_;
  std::array<std::shared_ptr<engine::ui::AnimButton>, 3> navButtons_;
  int curPageIndex_ = 0;
  int journalVersion_ = 0;
  double curTime_ = 0;
  velora::Timer versionUpdaterTimer_;
};

}  // namespace gameDisplay
