#include "mainVelora/ConsentDisplay.h"

#include <algorithm>
#include <stdexcept>

#include "AppDisplayList.h"
#include "AppFonts.h"
#include "AppSettings.h"
#include "AppStrings.h"
#include "BuildSettings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/displaySystem/DisplayDispetcher.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/Utf8Text.h"
#include "mainVelora/LocationRequest.h"
#include "platform/Url.h"
#include "velora/Clock.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace mainVelora {

namespace {

constexpr std::uint32_t kCoverColor = 0x0E1B35;
constexpr double kCoverAlpha = 240.0 / 255.0;
constexpr std::uint32_t kDarkText = 0x353F47;
constexpr std::uint32_t kGreen = 0x32C7A8;
constexpr std::uint32_t kRuleColor = 0xE1E1E1;
constexpr std::uint32_t kPillBorder = 0xB7EDE2;
constexpr const char* kPrivacyPath = "/technologies/partner-sites";

std::shared_ptr<velora::TextField> text(double w, double h, const std::string& s, double size,
                                        std::uint32_t color, velora::HAlign align) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, AppFonts::NEW_MAIN_FONT, size, color);
  tf->setHAlign(align);
  tf->setVAlign(velora::VAlign::Top);
  tf->setTouchable(false);
  return tf;
}

// A pill (a rectangle with fully rounded ends), optionally outlined.
std::shared_ptr<engine::ui::CanvasExtended> pill(double w, double h, std::uint32_t fill,
                                                 std::uint32_t border = 0, double borderWidth = 0) {
  auto c = std::make_shared<engine::ui::CanvasExtended>();
  double r = h / 2;
  if (borderWidth > 0) {
    c->beginFill(border);
    c->drawRoundRectangle(0, 0, w, h, r);
    c->endFill();
  }
  c->beginFill(fill);
  c->drawRoundRectangle(borderWidth, borderWidth, w - 2 * borderWidth, h - 2 * borderWidth,
                        r - borderWidth);
  c->endFill();
  return c;
}

std::shared_ptr<engine::ui::AnimButton> pillButton(double w, double h, std::uint32_t fill,
                                                   std::uint32_t border, double borderWidth,
                                                   const std::string& label, double size,
                                                   std::uint32_t labelColor) {
  auto b = std::make_shared<engine::ui::AnimButton>(*Main::animClock, w, h);
  b->getLayout().addChild(pill(w, h, fill, border, borderWidth));
  auto tf = text(w, h, label, size, labelColor, velora::HAlign::Center);
  tf->setVAlign(velora::VAlign::Center);
  // A longer translation shrinks to stay clear of the pill's rounded ends.
  const double room = w - h / 2;
  const double used = tf->textBounds().width;
  if (used > room) tf->setFontSize(size * room / used);
  b->getLayout().addChild(tf);
  return b;
}

}  // namespace

ConsentDisplay::ConsentDisplay(std::string name) : Display(std::move(name)) {}

ConsentDisplay::~ConsentDisplay() {
  if (request_) request_->cancel();
}

bool ConsentDisplay::consentIsGiven() {
  return AppSettings::consentIsObtained &&
         AppSettings::obtainedConsentVersion == AppSettings::consentVersion;
}

std::string ConsentDisplay::privacyAddress() {
  return std::string("https://") + BuildSettings::AD_PRIVACY_HOST + kPrivacyPath;
}

void ConsentDisplay::onCreate() {
  Display::onCreate();
  leaving_ = false;
  // Until the answer: a blank screen the colour of the loading display that follows.
  addChild(std::make_shared<velora::Quad>(Main::stageSize.width, Main::stageSize.height, 0xffffff));
  request_ = std::make_shared<LocationRequest>();
  request_->addEventListener(LocationRequest::LOADED, this, &ConsentDisplay::onLocationLoaded);
  request_->addEventListener(LocationRequest::ERROR, this, &ConsentDisplay::onLocationError);
  request_->load();
}

void ConsentDisplay::onLocationLoaded() {
  // The form's consent is a consent to non-personalised ads, wherever the device is later.
  bool given = consentIsGiven();
  AppSettings::withPersonalization = !request_->isEea() && !given;
  if (request_->isEea() && !given)
    showForm();
  else
    leave();
}

void ConsentDisplay::onLocationError() {
  AppSettings::withPersonalization = false;
  leave();
}

void ConsentDisplay::showForm() {
  const double W = Main::stageSize.width, H = Main::stageSize.height;

  // Drawn small: nearly all of it lies under the cover.
  backgroundTexture_ = velora::PictureCache::get("consentBackground", H / 1280.0, 2.0);
  auto bg = std::make_shared<velora::Image>(backgroundTexture_);
  bg->setSize(W, H);
  addChild(bg);
  auto cover = std::make_shared<velora::Quad>(W, H, kCoverColor);
  cover->setAlpha(kCoverAlpha);
  addChild(cover);

  panel_ = std::make_shared<velora::Sprite>();
  addChild(panel_);
  auto back = std::make_shared<engine::ui::CanvasExtended>();
  panel_->addChild(back);

  auto title =
      text(PANEL_WIDTH, 20, engine::utils::Utf8Text::toUpper(AppStrings::consentTitle.toString()),
           12, kDarkText, velora::HAlign::Center);
  title->setY(11);
  panel_->addChild(title);

  auto rule = std::make_shared<velora::Quad>(PANEL_WIDTH, 0.7, kRuleColor);
  rule->setY(34);
  panel_->addChild(rule);

  // The texts keep their places unless the one above runs longer: then they move down and the
  // panel grows, so no line ever covers another or a button.
  const double columnW = PANEL_WIDTH * 0.85;
  const double columnX = (PANEL_WIDTH - columnW) / 2;
  auto first =
      text(columnW, 24, AppStrings::agreement1.toString(), 11, kGreen, velora::HAlign::Left);
  first->setAutoSize(velora::TextFieldAutoSize::Vertical);
  // A line the text breaks keeps its last word: a slightly smaller size rather than a word alone.
  first->shrinkToKeepWordsTogether(MIN_TEXT_SIZE);
  first->setPosition(columnX, 46);
  panel_->addChild(first);
  auto second =
      text(columnW, 60, AppStrings::agreement2_1.toString(), 11, kDarkText, velora::HAlign::Left);
  second->setAutoSize(velora::TextFieldAutoSize::Vertical);
  second->setPosition(columnX, std::max(71.0, first->y() + first->height() + TEXT_GAP));
  panel_->addChild(second);
  const double textBottom = second->y() + second->height();

  const double privacyTop = std::max(PANEL_HEIGHT - 49 - 32, textBottom + TEXT_GAP * 2);
  // The buttons keep their bottoms 49 and 15 units above the panel's bottom.
  const double agreeTop = privacyTop + 32 + (49 - 15 - 27);
  panelHeight_ = agreeTop + 27 + 15;

  back->beginFill(0xffffff);
  back->drawRoundRectangle(0, 0, PANEL_WIDTH, panelHeight_, 5);
  back->endFill();
  panel_->setPosition((W - PANEL_WIDTH) / 2, (H - panelHeight_) / 2 - 30);

  privacyButton_ = pillButton(150, 32, 0xffffff, kPillBorder, 1,
                              AppStrings::howGoogleUses.toString(), 10.5, kGreen);
  privacyButton_->setPosition((PANEL_WIDTH - 150) / 2, privacyTop);
  privacyButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                        &ConsentDisplay::onPrivacyTap);
  panel_->addChild(privacyButton_);

  agreeButton_ =
      pillButton(100, 27, kGreen, 0, 0, AppStrings::consentAgree.toString(), 12, 0xffffff);
  agreeButton_->setPosition((PANEL_WIDTH - 100) / 2, agreeTop);
  agreeButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                      &ConsentDisplay::onAgreeTap);
  panel_->addChild(agreeButton_);
}

void ConsentDisplay::onPrivacyTap() {
  // The form stays; a browser that can't open the page changes nothing here.
  platform::Url::open(privacyAddress());
}

void ConsentDisplay::onAgreeTap() {
  if (leaving_) return;
  AppSettings::consentIsObtained = true;
  AppSettings::obtainedConsentVersion = AppSettings::consentVersion;
  AppSettings::withPersonalization = false;
  // A failed write keeps the previous save; the game goes on either way.
  if (MainVelora::storage) MainVelora::storage->store();
  leave();
}

void ConsentDisplay::leave() {
  if (leaving_) return;
  leaving_ = true;
  if (auto* d = getDisplayDispetcher()) d->goToDisplay(AppDisplayList::LOADING_DISPLAY, true);
}

void ConsentDisplay::onDestroy() {
  teardown();
  Display::onDestroy();
}

void ConsentDisplay::teardown() {
  if (request_) {
    request_->cancel();
    request_->removeListenersOf(this);
  }
  if (privacyButton_) privacyButton_->getTouchDispetcher().removeListenersOf(this);
  if (agreeButton_) agreeButton_->getTouchDispetcher().removeListenersOf(this);
  // We may be inside a button's tap or the request's event: what sends it lives to the next
  // turn.
  struct Held {
    std::shared_ptr<LocationRequest> request;
    std::shared_ptr<engine::ui::AnimButton> privacy, agree;
    std::shared_ptr<velora::Sprite> panel;
  };
  auto held = std::make_shared<Held>(
      Held{std::move(request_), std::move(privacyButton_), std::move(agreeButton_), panel_});
  velora::Clock::current().callLater([held] {
    if (held->privacy) held->privacy->destroy();
    if (held->agree) held->agree->destroy();
  });
  panel_.reset();
  removeChildren();
  // The picture is this display's own; nobody else shows it.
  backgroundTexture_.reset();
}

}  // namespace mainVelora
