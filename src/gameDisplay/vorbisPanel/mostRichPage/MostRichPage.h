#pragma once
// The magazine's table of the richest businessmen: eight rows in rank order, re-sorted and
// announced after every update of the ranking.
#include <memory>
#include <vector>

#include "gameDisplay/vorbisPanel/Page.h"

namespace velora {
class Image;
}

namespace engine::notificationsCenter {
class NotificationsCenter;
}

namespace gameDisplay::topRichestBusinessmans {
class TopRichestBusinessmans;
}

namespace gameDisplay::vorbisPanel::mostRichPage {

class BusinessmanView;

class MostRichPage : public Page {
 public:
  static constexpr const char* NOTICE_ID = "topUpdated";
  static constexpr double FIRST_ROW_Y = 75;

  // Both must outlive the page.
  MostRichPage(topRichestBusinessmans::TopRichestBusinessmans& topBusinessmans,
               engine::notificationsCenter::NotificationsCenter& notificationCenter);
  ~MostRichPage() override;

  // Builds the rows in the ranking's order of this moment and follows its updates.
  void create() override;

  const std::vector<std::shared_ptr<BusinessmanView>>& getViews() const {
    return aBusinessmansViews_;
  }
  const std::shared_ptr<velora::Image>& getMedal1() const { return imgNum1_; }
  const std::shared_ptr<velora::Image>& getMedal2() const { return imgNum2_; }

 private:
  void onTopUpdated();

  topRichestBusinessmans::TopRichestBusinessmans& topBusinessmans_;
  engine::notificationsCenter::NotificationsCenter& notificationCenter_;
  std::vector<std::shared_ptr<BusinessmanView>> aBusinessmansViews_;
  std::shared_ptr<velora::Image> imgNum1_;
  std::shared_ptr<velora::Image> imgNum2_;
  bool listening_ = false;
};

}  // namespace gameDisplay::vorbisPanel::mostRichPage
