#pragma once
// One issue of the magazine: its colours, pictures and texts, drawn as a cover card.
#include <cstdint>
#include <memory>
#include <string>

#include "gameDisplay/vorbisPanel/Page.h"

namespace velora {
class TextField;
}

namespace gameDisplay::vorbisPanel {

class Cover : public Page {
 public:
  static constexpr const char* FIVE_BIG_VORBIS = "fiveBigVorbis";

  // The background runs from color2 at the top to color1 at the bottom.
  Cover(std::uint32_t color1, std::uint32_t color2, std::string picture, std::string interviewText,
        std::string bigVorbisType = "", int topN = 10, std::string newsText = "",
        bool withoutCup = false, bool withNews24 = false);

  void addBackImage(std::string picture, double scale);
  void create() override;
  void destroy() override;

  bool isCreated() const { return numChildren() > 0; }
  int getTopN() const { return topN_; }
  bool hasCup() const { return !withoutCup_; }
  const std::string& getBigVorbisType() const { return bigVorbisType_; }
  // The texts as the built card shows them ("" when the card has no such text).
  std::string getNewsLabel() const;
  std::string getTopLine() const;

 private:
  std::uint32_t color1_;
  std::uint32_t color2_;
  std::string picture_;
  std::string interviewText_;
  std::string bigVorbisType_;
  int topN_;
  std::string newsText_;
  bool withoutCup_;
  bool withNews24_;
  std::string backPicture_;
  double backScale_ = 1;
  std::shared_ptr<velora::TextField> tfNews_;
  std::shared_ptr<velora::TextField> tfTop_;
};

}  // namespace gameDisplay::vorbisPanel
