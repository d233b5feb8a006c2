#pragma once
// One entry of the credits: a title, a description and a link pill that opens a web page.
#include <memory>
#include <string>

#include "engine/ui/CanvasExtended.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::settingsPanel::creditsPanel {

class Item : public velora::Sprite {
 public:
  static constexpr double TITLE_SIZE = 12;
  static constexpr double DESCRIPTION_SIZE = 11;
  // Our face is wider than the one the box was drawn for: long lines and captions shrink to fit.
  static constexpr double MIN_TEXT_SIZE = 8;
  static constexpr double LINK_WIDTH = 75;
  static constexpr double LINK_HEIGHT = 13;
  // The room at each end of a link's caption, and between the title and the link.
  static constexpr double LINK_PAD = 3, LINK_GAP = 6;

  Item(double width, const std::string& title);
  ~Item() override;

  // Made on the first call, 7 units in and 16 down.
  void changeDescr(const std::string& text);
  // Only the first call adds the pill, at the right end of the title line.
  void addLinkButton(const std::string& caption, const std::string& address);

  const velora::TextField& getTitle() const { return *tfTitle_; }
  const velora::TextField* getDescription() const { return tfDescr_.get(); }
  velora::Sprite* getLinkButton() const { return link_.get(); }
  const std::string& getAddress() const { return address_; }

 private:
  void onLinkTap();

  double width_;
  std::string address_;
  std::shared_ptr<velora::TextField> tfTitle_;
  std::shared_ptr<velora::TextField> tfDescr_;
  std::shared_ptr<velora::Sprite> link_;
  std::shared_ptr<engine::ui::TouchDispetcher> linkRouter_;
};

}  // namespace gameDisplay::settingsPanel::creditsPanel
