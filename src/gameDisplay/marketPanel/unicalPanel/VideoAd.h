#pragma once
// The rewarded-video card: a watched video pays stars and about 160 seconds of income, and
// each completed video raises the next star reward by three.
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace gameDisplay {
class AdsDirector;
}

namespace gameDisplay::marketPanel {
class RewardPanel;
class VideoLoadingPanel;
}  // namespace gameDisplay::marketPanel

namespace gameDisplay::marketPanel::unicalPanel {

class VideoAd : public UnicalBasis {
 public:
  static constexpr const char* ID = "videoAd";
  static constexpr int START_STARS = 20;
  static constexpr int STARS_STEP = 3;
  static constexpr double INCOME_SECONDS = 160;
  static constexpr std::uint32_t PILL_COLOR = 0xFFBB34;

  // The overlay defaults to the game screen's video loading overlay.
  VideoAd(double width, engine::Counter& stars, AdsDirector* adsDirector, RewardPanel* rewardPanel,
          engine::Informator& informator, engine::Counter& money,
          VideoLoadingPanel* loadingPanel = nullptr);
  ~VideoAd() override;

  void onShow() override;
  void onHide() override;
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;
  void destroy() override;

  int getStars() const { return stars_; }
  double getMoney() const { return money_; }
  bool isWaiting() const { return waiting_; }

 protected:
  void onButtonTouch() override;

 private:
  void updateMoney();
  void showState();
  void stopListening();
  void onComplete();
  void onFailed();
  void onClosed();
  VideoLoadingPanel* loadingPanel() const;

  engine::Counter& starsCounter_;
  AdsDirector* adsDirector_;
  RewardPanel* rewardPanel_;
  engine::Informator& informator_;
  engine::Counter& moneyCounter_;
  VideoLoadingPanel* loadingPanel_;
  int stars_ = START_STARS;
  double money_ = 0;
  bool waiting_ = false;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
