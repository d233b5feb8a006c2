#pragma once
// The ad overlays side by side: the video loading overlay loading and failed, the launch-ad
// cover, and the desktop's test advertisement.
namespace velora {
class Velora;
}

namespace shot {

class AdsSheet {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
