#pragma once
// A banner of a background, an icon column on the left, a title and a description.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/gameFeatures/notificationDirector/Notification.h"

namespace velora {
class Image;
class Quad;
class TextField;
class Texture;
}  // namespace velora

namespace engine::gameFeatures::notificationDirector {

class SimpleNotification : public Notification {
 public:
  static constexpr double ICON_COLUMN = 45;

  SimpleNotification(double width, double height, std::uint32_t color = 0xFFFFFF);

  // An image of the picture, centred in the icon column and vertically.
  void setIcon(std::shared_ptr<velora::Texture> picture, double scale = 1);
  void changeText(const std::string& title, const std::string& description);
  void changeTitleFormat(std::uint32_t color, double size, const std::string& font);
  void changeDescriptionFormat(std::uint32_t color, double size, const std::string& font);
  void changePos(double titleY, double descriptionY);

  velora::TextField& title() const { return *title_; }
  velora::TextField& description() const { return *description_; }
  velora::Image* icon() const { return icon_.get(); }

 private:
  void fit(velora::TextField& field);

  double h_;
  std::shared_ptr<velora::Quad> background_;
  std::shared_ptr<velora::TextField> title_;
  std::shared_ptr<velora::TextField> description_;
  std::shared_ptr<velora::Image> icon_;
};

}  // namespace engine::gameFeatures::notificationDirector
