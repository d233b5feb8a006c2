#pragma once
// The common card of the star-shop items: icon, price pill, title, description, an area for
// the item's own controls and a button at the bottom right.
#include <cstdint>
#include <memory>
#include <string>

#include "gameDisplay/marketPanel/unicalPanel/StarPrice.h"
#include "gameDisplay/marketPanel/unicalPanel/UnicalItem.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

class UnicalBasis : public UnicalItem {
 public:
  // The price kind that shows a star pill (spelled so).
  static constexpr const char* STARS_COST_TYPE = "starsCosttType";
  static constexpr double BUTTON_WIDTH = 50;
  static constexpr double BUTTON_HEIGHT = 22;
  static constexpr double PAD = 10;
  static constexpr double GAP = 2;

  explicit UnicalBasis(double width, std::string id = "", double shift = 0);

  double getWidth() const override { return width_; }
  // The card and the gap below it.
  double getHeight() const override { return cardHeight_ + GAP; }
  void destroy() override;

  other::SimpleTextButton& getButton() { return *button_; }
  const velora::TextField& getTitle() const { return *title_; }
  const velora::TextField& getDescription() const { return *description_; }
  // Null while the card shows no price.
  const StarPrice* getPrice() const { return price_.get(); }
  const velora::Quad& getBack() const { return *back_; }

 protected:
  virtual void onButtonTouch() {}
  void hideCost();
  // With STARS_COST_TYPE makes the pill on first use (-1: the default grey) and sets its text.
  void changeCost(const std::string& text, std::int64_t color, const std::string& type);
  void changeBack(std::uint32_t color);
  void changeIcon(std::shared_ptr<velora::Texture> texture, double scale, double yShift = 0);
  // -1 keeps the current colour.
  void changeTitle(const std::string& text, std::int64_t color = -1);
  void changeDescription(const std::string& text, std::int64_t color = -1);
  velora::Sprite& getElementsLayout() { return *elements_; }
  // Room the elements area keeps even while its controls are hidden.
  void reserveElementsHeight(double h) { elementsHeight_ = h; }
  void updateSize();

 private:
  double width_, shift_;
  double cardHeight_ = 0;
  double elementsHeight_ = 0;
  std::shared_ptr<velora::Quad> back_;
  std::shared_ptr<velora::Image> icon_;
  std::shared_ptr<StarPrice> price_;
  std::shared_ptr<velora::TextField> title_, description_;
  std::shared_ptr<velora::Sprite> elements_;
  std::shared_ptr<other::SimpleTextButton> button_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
