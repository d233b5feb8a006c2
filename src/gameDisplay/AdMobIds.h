#pragma once
// The ad account and ad units of this build: build settings, read by the ad director and the
// buttons that ask for ads.

namespace gameDisplay {

class AdMobIds {
 public:
  static constexpr const char* PUBLISHER_ID = "pub-4210336795028841";
  // The main interstitial, also the launch ad.
  static constexpr const char* INTERSTITIAL_ID = "pub-4210336795028841/3317604512";
  // The interstitial behind the bonus offer.
  static constexpr const char* INTERSTITIAL_BONUS_ID = "pub-4210336795028841/8049215736";
  // The rewarded video of the market's video card.
  static constexpr const char* REWARDED_VIDEO_ID = "pub-4210336795028841/5592870143";
  // The rewarded video of the video speed boost, a unit of its own.
  static constexpr const char* SPEED_BOOST_VIDEO_ID = "pub-4210336795028841/1186453907";
};

}  // namespace gameDisplay
