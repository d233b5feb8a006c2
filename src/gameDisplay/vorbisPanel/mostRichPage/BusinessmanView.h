#pragma once
// One row of the richest-businessmen list, bound for life to one entry of the ranking.
#include <cstdint>
#include <memory>

#include "velora/Sprite.h"

namespace velora {
class Image;
class TextField;
}  // namespace velora

namespace gameDisplay::topRichestBusinessmans {
class Businessman;
}

namespace gameDisplay::vorbisPanel::mostRichPage {

class BusinessmanView : public velora::Sprite {
 public:
  static constexpr double WIDTH = 215;
  static constexpr double HEIGHT = 33;
  static constexpr std::uint32_t lightColor = 0x0D9EFF;
  static constexpr std::uint32_t RISE_COLOR = 0x1EB52E;
  static constexpr std::uint32_t FALL_COLOR = 0xE03E3E;

  // The two medals are shared by all rows: each stands on the row of its place. The businessman
  // must outlive the row.
  BusinessmanView(topRichestBusinessmans::Businessman& businessman,
                  std::shared_ptr<velora::Image> imgNum1, std::shared_ptr<velora::Image> imgNum2);
  ~BusinessmanView() override;

  // Rewrites the capital and the two changes from the businessman.
  void update();
  // Sets the place (1 to 8) and the mark of places won or lost since the place shown before.
  void changePosition(int place);
  topRichestBusinessmans::Businessman& getBusinessman() const { return businessman_; }

  int getPlace() const { return place_; }
  const velora::TextField& getPosText() const { return *tfPos_; }
  const velora::TextField& getNameText() const { return *tfName_; }
  const velora::TextField& getCompanyText() const { return *tfCompany_; }
  const velora::TextField& getCapitalText() const { return *tfCapital_; }
  const velora::TextField& getIncrementText() const { return *tfIncrement_; }
  const velora::TextField& getIncrementPercentText() const { return *tfIncrementPercent_; }
  const velora::TextField& getChangePosText() const { return *tfChangePos_; }
  const velora::Sprite& getChangePosLayout() const { return *changePosLayout_; }
  // True when the mark's arrow points up.
  bool isArrowUp() const;

 private:
  void onChanged();
  void placeMark();
  void fitCompany();

  topRichestBusinessmans::Businessman& businessman_;
  std::shared_ptr<velora::Image> imgNum1_;
  std::shared_ptr<velora::Image> imgNum2_;
  std::shared_ptr<velora::TextField> tfPos_;
  std::shared_ptr<velora::TextField> tfName_;
  std::shared_ptr<velora::Sprite> changePosLayout_;
  std::shared_ptr<velora::Image> arrow_;
  std::shared_ptr<velora::TextField> tfChangePos_;
  std::shared_ptr<velora::TextField> tfCapital_;
  std::shared_ptr<velora::TextField> tfIncrement_;
  std::shared_ptr<velora::TextField> tfCompany_;
  std::shared_ptr<velora::TextField> tfIncrementPercent_;
  int place_ = 1;
};

}  // namespace gameDisplay::vorbisPanel::mostRichPage
