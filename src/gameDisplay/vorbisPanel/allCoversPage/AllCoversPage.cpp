/*
 * Lays out six tiles in two rows of three and turns a touch on one into a call to the magazine.
 * create() leaves only the first picture shown; onUpdateVorbisVersion() reveals more from the
 * journal version and has no effect before create(), when there are no tiles yet.
 */
#include "gameDisplay/vorbisPanel/allCoversPage/AllCoversPage.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/vorbisPanel/allCoversPage/MiniCover.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::vorbisPanel::allCoversPage {

AllCoversPage::AllCoversPage(VorbisPanel& vorbisPanel,
                             std::vector<std::shared_ptr<velora::Texture>> pictures)
    : vorbisPanel_(vorbisPanel), pictures_(std::move(pictures)) {}

AllCoversPage::~AllCoversPage() {
  // The touch handler captures this page, so it is shut down first. It is null if create() never
  // ran.
  if (touch_) touch_->destroy();
}

void AllCoversPage::create() {
  if (numChildren() > 0) return;
  // A crimson to orange band.
  auto band = std::make_shared<velora::Quad>(BAR_WIDTH, BAR_HEIGHT, 0xC8102E);
  // Vertices 1 and 3 are the right-hand corners, so the colour runs from left to right.
  band->setVertexColor(1, 0xFF9A1F);
  band->setVertexColor(3, 0xFF9A1F);
  addCardAndTitleBar(band);
  auto title =
      std::make_shared<velora::TextField>(BAR_WIDTH, BAR_HEIGHT, AppStrings::allJournals.toString(),
                                          AppFonts::VORBIS_PAGE_TITLE_FONT, 15, 0xFFFFFF);
  title->setHAlign(velora::HAlign::Center);
  title->setVAlign(velora::VAlign::Center);
  title->setPosition(BAR_X, BAND_Y);
  addChild(title);

  const double blockW = 3 * MiniCover::WIDTH + 2 * GAP;
  // The block is 3 * 65 + 2 * 7 = 209 wide, so the columns start at 29.5, 101.5 and 173.5.
  const double left = (WIDTH - blockW) / 2;
  for (int i = 0; i < 6; ++i) {
    // With fewer than six pictures the remaining tiles get null and stay grey.
    auto tile = std::make_shared<MiniCover>(i < static_cast<int>(pictures_.size()) ? pictures_[i]
                                                                                   : nullptr);
    tile->setPosition(left + (i % 3) * (MiniCover::WIDTH + GAP),
                      i < 3 ? FIRST_ROW_Y : SECOND_ROW_Y);
    if (i > 0) tile->hideCover();
    addChild(tile);
    miniCovers_.push_back(tile);
  }

  touch_ = std::make_shared<engine::ui::TouchDispetcher>(this);
  touch_->on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) { onTouch(); });
}

void AllCoversPage::onUpdateVorbisVersion() {
  // The version counts from 0 like the tiles: 2 shows the first three.
  const int v = vorbisPanel_.getJournalVersion();
  for (int i = 0; i < static_cast<int>(miniCovers_.size()); ++i)
    if (i <= v) miniCovers_[i]->showCover();
}

void AllCoversPage::onTouch() {
  const velora::DisplayObject* target = touch_->getTargetObject();
  // Stays -1 when the touch hit no tile, and is passed on as it is. A tile with a hidden picture
  // still passes its index.
  int index = -1;
  for (int i = 0; i < static_cast<int>(miniCovers_.size()); ++i)
    if (target == miniCovers_[i].get()) index = i;
  vorbisPanel_.goToCover(index);
}

}  // namespace gameDisplay::vorbisPanel::allCoversPage
