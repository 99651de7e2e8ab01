#pragma once
// How the desktop network's adverts look: drawn with the engine's immediate-mode GUI.
//
// A full-screen advert covers the screen: the title "Test advert", the kind of
// advert, a countdown of the seconds left, a "Close" button in the top right corner
// and a "Learn more" button (a click on the advert). A banner is a strip across the
// top or bottom of the screen that can be clicked.

#include <string_view>

#include "kits/adnetwork/desktop/desktop_network_model.h"

namespace engine {
class ImmediateGui;
struct Screen;
}  // namespace engine

namespace adnetwork {

inline constexpr std::string_view testAdvertTitle = "Test advert";
inline constexpr std::string_view closeButtonText = "Close";
inline constexpr std::string_view learnMoreButtonText = "Learn more";
inline constexpr std::string_view testBannerText = "Test banner";

enum class AdvertAction { None, Close, Click };

// The line under the title: the kind of advert and, for a rewarded one, its state.
std::string_view advertDescription(const ShownAdvert& advert);

// Draws the advert over the whole screen and returns the button pressed in this pass.
AdvertAction drawDesktopAdvert(engine::ImmediateGui& gui, const engine::Screen& screen,
                               const ShownAdvert& advert);

// Draws the banner at the top (ShowStyle::BannerTop) or bottom of the screen, `height`
// pixels high; true when it was clicked in this pass.
bool drawDesktopBanner(engine::ImmediateGui& gui, const engine::Screen& screen, int showStyle,
                       int height);

}  // namespace adnetwork
