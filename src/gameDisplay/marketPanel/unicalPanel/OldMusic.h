/*
 * Declares a shop item with two faces, a buy button before the purchase and two arrow buttons
 * after it. isBought_ decides between them and is the only state that is saved.
 */
#pragma once
// The music player item: bought once, it adds two tracks to the music and shows the previous
// and next track buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/AnimButton.h"
#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

namespace engine {
class Counter;
}

namespace gameDisplay {
class MusicController;
}

namespace gameDisplay::marketPanel::unicalPanel {

class OldMusic : public UnicalBasis {
 public:
  using PlaySound = std::function<void(const std::string&)>;
  static constexpr const char* ID = "oldMusicId";
  // Side of each square arrow button, and also the height reserved for their row.
  static constexpr double ARROW_SIZE = 26;

  OldMusic(double width, int price, engine::Counter& stars, MusicController* musicController,
           PlaySound playSound);

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;
  void destroy() override;

  bool isBought() const { return isBought_; }
  engine::ui::AnimButton& getPrevButton() { return *prev_; }
  engine::ui::AnimButton& getNextButton() { return *next_; }

 protected:
  void onButtonTouch() override;

 private:
  void showBought();

  int price_;
  engine::Counter& stars_;
  // May be null: the item can then still be bought and shown, but no tracks are added and the
  // arrows do nothing.
  MusicController* musicController_;
  PlaySound playSound_;
  bool isBought_ = false;
  // Created in the constructor, so the getters may dereference them even before the purchase.
  std::shared_ptr<engine::ui::AnimButton> prev_, next_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
