/*
 * Builds the whole settings overlay in its constructor; afterwards only visibility and the state
 * of the controls change. The sound and music boxes write to the Settings object on a click, while
 * the graphics box and the flags write to static fields of AppSettings, so a choice is made before
 * Apply is tapped. Apply then stores through MainVelora::storage and closes the panel. In the
 * other direction, onStart() copies the current values into the check boxes. Children are added
 * from back to front, with the veil first and the credits last, so that the credits cover the
 * rest.
 */
#include "gameDisplay/settingsPanel/SettingsPanel.h"

#include "AppFonts.h"
#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/Settings.h"
#include "engine/appStringsSystem/Languages.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/BunnyPlaces.h"
#include "gameDisplay/SettingsKeys.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"

namespace gameDisplay::settingsPanel {

namespace {

constexpr std::uint32_t kBandColor = 0x3B6FC4;
constexpr std::uint32_t kButtonBlue = 0x3B8FE0;
constexpr std::uint32_t kApplyGreen = 0x3C9A3A;
constexpr std::uint32_t kCheckOnColor = 0xE71F7A;
constexpr double kCheckScale = 0.85;
constexpr double kFlagScale = 0.8 * Main::scaleHDtoCD;
constexpr double kApplyCharWidth = 8;
constexpr double kApplyHeight = 23;

// In the order of FLAG_LANGUAGES: one index picks the picture, the button and the language, so the
// lists have to change together.
const std::array<const char*, 3> kFlagPictures{"flagRu", "flagEn", "flagEs"};

// Nominal size, two pixels per unit: the panel is shown up to twice the canvas size.
std::shared_ptr<velora::Texture> picture(const char* name, double scale = 1, double ppu = 2) {
  return velora::PictureCache::get(name, scale, ppu);
}

}  // namespace

const std::array<const char*, 3> SettingsPanel::FLAG_LANGUAGES{
    engine::appStringsSystem::Languages::RU, engine::appStringsSystem::Languages::EN,
    engine::appStringsSystem::Languages::ES};

SettingsPanel::SettingsPanel(double width, double height, engine::Settings& settings,
                             engine::Informator& informator)
    : settings_(settings) {
  setName("settingsPanel");
  // Main::animClock must be set before a panel is made: it is dereferenced here and handed to the
  // check boxes, buttons, flags and credits.
  velora::Juggler& clock = *Main::animClock;

  veil_ = std::make_shared<velora::Quad>(width, height, 0x000000);
  veil_->setAlpha(VEIL_ALPHA);
  // It swallows touches; a tap on it closes nothing.
  addChild(veil_);

  const double left = (width - BOX_WIDTH) / 2;
  // Title strip and box are centred as one block in the room below TOP_MARGIN. For a height of 500
  // the spare room is 500 - 40 - 33 - 335 = 92, so top is 40 + 46 = 86 and boxTop is 119.
  const double top = TOP_MARGIN + (height - TOP_MARGIN - TITLE_HEIGHT - BOX_HEIGHT) / 2;
  const double boxTop = top + TITLE_HEIGHT;

  auto band = std::make_shared<engine::ui::CanvasExtended>();
  band->beginFill(kBandColor);
  // The extra 12 units reach under the white box, which hides the band's lower rounded corners of
  // radius 10.
  band->drawRoundRectangle(left, top, BOX_WIDTH, TITLE_HEIGHT + 12, 10);
  band->endFill();
  addChild(band);
  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0xFFFFFF);
  box->drawRoundRectangle(left, boxTop, BOX_WIDTH, BOX_HEIGHT, 10);
  // Squares off the box's upper corners, so that it meets the band in a straight edge; only the
  // lower ones stay round.
  box->drawRectangle(left, boxTop, BOX_WIDTH, 12);
  box->endFill();
  addChild(box);

  auto icon = std::make_shared<velora::Image>(picture("iSettingsButton"));
  icon->setWidth(23);
  icon->setHeight(23);
  icon->setPosition(left + 8, top + 5);
  icon->setTouchable(false);
  addChild(icon);
  auto title =
      std::make_shared<velora::TextField>(BOX_WIDTH, TITLE_HEIGHT, AppStrings::settings.toString(),
                                          AppFonts::PANEL_TITLE_FONT, 18, 0xFFFFFF);
  title->setPosition(left, top);
  title->setTouchable(false);
  addChild(title);

  bunny_ = BunnyPlaces::onSettingsPanel(*this, height, informator);

  // The rows, stacked downwards.
  aRows_[0] = std::make_shared<SettingsItem>(ROW_WIDTH, 27, AppStrings::sound.toString());
  aRows_[1] = std::make_shared<SettingsItem>(ROW_WIDTH, 27, AppStrings::music.toString());
  aRows_[2] = std::make_shared<SettingsItem>(ROW_WIDTH, 47, AppStrings::liteGraphics.toString());
  aRows_[2]->addDecription(AppStrings::liteGraphicsDescr.toString());
  aRows_[3] = std::make_shared<SettingsItem>(ROW_WIDTH, 27, AppStrings::credits.toString());
  aRows_[4] = std::make_shared<SettingsItem>(ROW_WIDTH, 37, AppStrings::languages.toString(), 5);
  aRows_[4]->addDecription(AppStrings::requiredRestart.toString());
  aRows_[5] = std::make_shared<SettingsItem>(ROW_WIDTH, 90, AppStrings::superUtilits.toString());
  aRows_[5]->addDecription(AppStrings::superUtilitsDescr.toString());

  // Makes a check box that hands its state to `write` on a click. The callback is kept inside the
  // box itself, so it captures a bare pointer: a shared one would make the box own itself and
  // never be freed.
  auto checkBox = [&clock](std::function<void(bool)> write) {
    auto b = std::make_shared<engine::ui::CheckBox>(clock);
    b->setOnColor(kCheckOnColor);
    b->setScale(kCheckScale);
    engine::ui::CheckBox* raw = b.get();
    b->onClick = [raw, write] { write(raw->isOn()); };
    return b;
  };
  soundBox_ = checkBox([this](bool on) { settings_.setValue(SettingsKeys::SOUND_ENABLED, on); });
  musicBox_ = checkBox([this](bool on) { settings_.setValue(SettingsKeys::MUSIC_ENABLED, on); });
  graphicsBox_ = checkBox([](bool on) { AppSettings::isLite = on; });
  aRows_[0]->addObjectAtRight(soundBox_);
  aRows_[1]->addObjectAtRight(musicBox_);
  aRows_[2]->addObjectAtRight(graphicsBox_);

  showCredits_ = std::make_shared<other::SimpleTextButton>(
      clock, 60, 20, kButtonBlue, AppStrings::show.toString(), AppFonts::NEW_MAIN_FONT, 9.5);
  // credits_ is still null at this point. The lambda reads the member when the button is tapped,
  // by which time the constructor has filled it.
  showCredits_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                        [this](velora::Event&) { credits_->show(); });
  // Not in line, so the button starts at the row's top; centred on the title line, its height of
  // 20 would put it at (16 - 20) / 2 = -2.
  aRows_[3]->addObjectAtRight(showCredits_, false, 0);

  for (std::size_t i = 0; i < aFlags_.size(); ++i) {
    // The picture is made first because the button takes its size from it.
    auto img = std::make_shared<velora::Image>(picture(kFlagPictures[i], kFlagScale));
    auto flag = std::make_shared<engine::ui::AnimButton>(clock, img->width(), img->height());
    flag->getLayout().addChild(img);
    flag->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                  [this, i](velora::Event&) { onFlagTap(static_cast<int>(i)); });
    aFlags_[i] = flag;
    // Added in line, so flag 0 ends up rightmost and each next one stands to its left, with the
    // row's spacing of 5 between them.
    aRows_[4]->addObjectAtRight(flag);
  }

  auto tools = std::make_shared<velora::Image>(picture("iSuperUtilits", 1, 1));
  tools->setSmoothing(velora::TextureSmoothing::None);
  tools->setTouchable(false);
  aRows_[5]->addObjectAtCenter(tools);

  // The row heights add up to 255, so the rows end 25 + 255 = 280 below boxTop, while the Apply
  // button starts at 335 - 15 - 23 = 297. A taller row uses up that gap of 17.
  double y = boxTop + FIRST_ROW_GAP;
  for (auto& row : aRows_) {
    row->setPosition(left + (BOX_WIDTH - ROW_WIDTH) / 2, y);
    addChild(row);
    y += row->getHeight();
  }

  const std::string caption = engine::utils::Utf8Text::toUpper(AppStrings::apply.toString());
  // Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so a caption of nine
  // such letters gets 72 units here, where its byte length would give 144.
  const double applyWidth =
      kApplyCharWidth * static_cast<double>(engine::utils::Utf8Text::count(caption));
  applyButton_ = std::make_shared<other::SimpleTextButton>(
      clock, applyWidth, kApplyHeight, kApplyGreen, caption, AppFonts::NEW_MAIN_FONT, 11);
  applyButton_->setPosition(left + BOX_WIDTH - 30 - applyWidth,
                            boxTop + BOX_HEIGHT - 15 - kApplyHeight);
  applyButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                      &SettingsPanel::onApply);
  addChild(applyButton_);

  credits_ = std::make_shared<creditsPanel::CreditsPanel>(clock, width, height);
  credits_->hide();
  addChild(credits_);

  lightFlag(AppSettings::customLang);
}

SettingsPanel::~SettingsPanel() {
  // The listener was registered with a bare pointer to this panel, and the button is shared and
  // may outlive it.
  if (applyButton_) applyButton_->getTouchDispetcher().removeListenersOf(this);
}

engine::ui::AnimButton* SettingsPanel::getFlag(const std::string& lang) const {
  for (std::size_t i = 0; i < FLAG_LANGUAGES.size(); ++i)
    if (lang == FLAG_LANGUAGES[i]) return aFlags_[i].get();
  return nullptr;
}

// Dims all the flags first, so at most one is lit. A language without a flag, for which getFlag
// gives null, leaves them all dim.
void SettingsPanel::lightFlag(const std::string& lang) {
  for (auto& flag : aFlags_) flag->setAlpha(FLAG_DIM_ALPHA);
  if (auto* lit = getFlag(lang)) lit->setAlpha(1);
}

void SettingsPanel::onFlagTap(int index) {
  // Changes the language in memory only; the panel calls store() in onApply alone, and hiding it
  // does not take the choice back.
  AppSettings::customLang = FLAG_LANGUAGES[static_cast<std::size_t>(index)];
  lightFlag(AppSettings::customLang);
}

void SettingsPanel::onApply() {
  // Without a storage nothing is written, but the panel still closes.
  if (MainVelora::storage) MainVelora::storage->store();
  hide();
}

// Needs the settings to be loaded already, since the boxes do not follow later changes by
// themselves. A stored sound or music value other than 0 counts as on.
void SettingsPanel::onStart() {
  auto set = [](engine::ui::CheckBox& box, bool on) {
    if (on)
      box.setOn();
    else
      box.setOff();
  };
  set(*soundBox_, settings_.getValue(SettingsKeys::SOUND_ENABLED) != 0);
  set(*musicBox_, settings_.getValue(SettingsKeys::MUSIC_ENABLED) != 0);
  set(*graphicsBox_, AppSettings::isLite);
}

// Calling this on an open panel closes it, so a caller that needs it open has to check visible()
// first.
void SettingsPanel::show() {
  if (visible())
    hide();
  else
    setVisible(true);
}

// Changes this panel's own flag only; credits_ keeps its own, whether shown or hidden.
void SettingsPanel::hide() { setVisible(false); }

}  // namespace gameDisplay::settingsPanel
