#pragma once
// The grid of all six issues; a tile of an issue that is out opens its cover.
#include <memory>
#include <vector>

#include "gameDisplay/vorbisPanel/Page.h"
#include "velora/Texture.h"

namespace engine::ui {
class TouchDispetcher;
}

namespace gameDisplay {
class VorbisPanel;
}

namespace gameDisplay::vorbisPanel::allCoversPage {

class MiniCover;

class AllCoversPage : public Page {
 public:
  static constexpr double GAP = 7;
  static constexpr double FIRST_ROW_Y = 90;
  static constexpr double SECOND_ROW_Y = 185;

  // The magazine must outlive the page.
  AllCoversPage(VorbisPanel& vorbisPanel, std::vector<std::shared_ptr<velora::Texture>> pictures);
  ~AllCoversPage() override;

  void create() override;
  // Shows the picture of every tile up to the newest issue; pictures never hide again.
  void onUpdateVorbisVersion() override;

  const std::vector<std::shared_ptr<MiniCover>>& getMiniCovers() const { return miniCovers_; }

 private:
  void onTouch();

  VorbisPanel& vorbisPanel_;
  std::vector<std::shared_ptr<velora::Texture>> pictures_;
  std::vector<std::shared_ptr<MiniCover>> miniCovers_;
  std::shared_ptr<engine::ui::TouchDispetcher> touch_;
};

}  // namespace gameDisplay::vorbisPanel::allCoversPage
