#pragma once
// A mission solved by setting its digit tiles to an answer code hinted at by its riddle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameDisplay/missionsPanel/Mission.h"

namespace gameDisplay::missionsPanel::otherExtraMissions {

class NumberView;

class Puzzle : public Mission {
 public:
  // Units between the money prize and the star icon, centred on the row's middle.
  static constexpr double MIDDLE_GAP = 12;

  Puzzle(std::string id, double width, engine::Counter& money, engine::Counter& stars,
         engine::gameFeatures::notificationDirector::NotificationDirector& banners,
         std::string code, engine::gameFeatures::animations::ExpansionAndMoving& burst);
  ~Puzzle() override;

  void setTexts(const std::string& title, const std::string& description,
                std::shared_ptr<velora::Texture> picture, std::uint32_t color);
  void setPrize(double money, int stars);

  void create() override;
  bool isPrizeAwaits() const override { return completed_ && !prizeReceived_; }
  bool isCompleted() const { return completed_; }
  bool isPrizeReceived() const { return prizeReceived_; }
  const std::vector<std::shared_ptr<NumberView>>& getTiles() const { return tiles_; }
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;
  void destroy() override;

 private:
  void onTileTouched();
  void stopTiles();
  void onOkTouched() override;

  std::string code_;
  std::vector<std::shared_ptr<NumberView>> tiles_;
  std::string title_, description_;
  std::shared_ptr<velora::Texture> picture_;
  std::uint32_t color_ = 0x444444;
  double prizeMoney_ = 0;
  int prizeStars_ = 0;
  bool completed_ = false;
  bool prizeReceived_ = false;
  bool created_ = false;
};

}  // namespace gameDisplay::missionsPanel::otherExtraMissions
