#pragma once
// The codes of the advertising network's interface: ad types (a bit mask, given to
// initialize() and isLoaded()) and show styles (given to show()).

namespace adnetwork {

namespace AdType {
inline constexpr int None = 0;
inline constexpr int Interstitial = 1;
inline constexpr int Banner = 2;
inline constexpr int RewardedVideo = 4;
inline constexpr int Mrec = 8;
// Every ad type the network offers.
inline constexpr int All = Interstitial | Banner | RewardedVideo | Mrec;
}  // namespace AdType

namespace ShowStyle {
inline constexpr int Interstitial = 1;
inline constexpr int BannerTop = 8;
inline constexpr int BannerBottom = 16;
inline constexpr int RewardedVideo = 32;
}  // namespace ShowStyle

}  // namespace adnetwork
