#pragma once
// The hidden fan bonus: tapping a fixed run of five bar buttons pays stars once for good.
#include <array>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/storageSystem/IWithDataArray.h"

namespace gameDisplay::bottomPanel {

class FanBonusMaster : public engine::storageSystem::IWithDataArray {
 public:
  static constexpr double STAR_BONUS = 100;
  static constexpr std::size_t WINDOW = 5;
  // The run of button ids to tap, oldest first.
  static const std::array<const char*, WINDOW> SEQUENCE;

  explicit FanBonusMaster(engine::Counter& starsCounter);

  // Every tap on a bar button, with that button's id.
  void addTouchedButtonId(const std::string& id);
  bool isBonusReceived() const { return bonusReceived_; }
  const std::vector<std::string>& getTouchedButtonsIds() const { return aTouchedButtonsIds_; }

  // [bonusReceived]
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  engine::Counter& stars_;
  std::vector<std::string> aTouchedButtonsIds_;
  bool bonusReceived_ = false;
};

}  // namespace gameDisplay::bottomPanel
