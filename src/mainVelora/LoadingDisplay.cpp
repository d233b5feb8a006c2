/*
 * Puts a loading text on a white background of stage size, then counts that text field's frame
 * events between onStart and onStop and opens the game display on the second.
 */
#include "mainVelora/LoadingDisplay.h"

#include "AppDisplayList.h"
#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/displaySystem/DisplayDispetcher.h"
#include "velora/Quad.h"

namespace mainVelora {

LoadingDisplay::LoadingDisplay(std::string name) : Display(std::move(name)) {}

void LoadingDisplay::onCreate() {
  Display::onCreate();
  double w = Main::stageSize.width, h = Main::stageSize.height;
  addChild(std::make_shared<velora::Quad>(w, h, 0xffffff));
  tfLoading_ = std::make_shared<velora::TextField>(w, 100, AppStrings::loading.toString() + "...",
                                                   AppFonts::LOADING_FONT, 35, 0x000000);
  tfLoading_->setTouchable(false);
  tfLoading_->setHAlign(velora::HAlign::Center);
  // 50 is half the field's height and 40 lifts it above the centre: with h = 480 the top is 150
  // and the middle 200.
  tfLoading_->setY(h / 2 - 40 - 50);
  addChild(tfLoading_);
}

void LoadingDisplay::onStart() {
  // A restart counts afresh, so the text again gets a frame of its own.
  frames_ = 0;
  tfLoading_->addEventListener(velora::DisplayObject::ENTER_FRAME, this, &LoadingDisplay::onFrame);
}

void LoadingDisplay::onStop() {
  tfLoading_->removeEventListener(velora::DisplayObject::ENTER_FRAME, this, &LoadingDisplay::onFrame);
}

void LoadingDisplay::onDestroy() {
  Display::onDestroy();
  removeChildren();
  tfLoading_.reset();
}

void LoadingDisplay::onFrame() {
  // The first frame only draws the text, so it is on screen while the game builds.
  if (++frames_ < 2) return;
  getDisplayDispetcher()->goToDisplay(AppDisplayList::GAME_DISPLAY, true);
}

}  // namespace mainVelora
