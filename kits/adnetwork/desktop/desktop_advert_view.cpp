/*
 * Draws the full-screen advert and the banner anew on each call from the screen size alone and
 * hands button presses back as return values. No state is kept between calls and the network is
 * not touched here: the caller passes in what is showing and acts on the result. Both drawing
 * functions share the style helpers, so text and buttons scale together with the screen.
 */
#include "kits/adnetwork/desktop/desktop_advert_view.h"

#include <algorithm>
#include <string>

#include "engine/app/application.h"
#include "engine/gui/immediate_gui.h"
#include "kits/adnetwork/ad_types.h"

namespace adnetwork {

namespace {

// Hover and pressed states copy the normal one, so plain text and the backdrop do not change under
// the pointer; buttonStyle() then replaces those two backgrounds.
engine::GuiStyle textStyle(int fontSize, engine::Color background = {0, 0, 0, 0}) {
    engine::GuiStyle style;
    style.fontSize = fontSize;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.wordWrap = true;
    style.normal.background = background;
    style.hover = style.normal;
    style.active = style.normal;
    return style;
}

engine::GuiStyle buttonStyle(int fontSize, engine::Color background) {
    engine::GuiStyle style = textStyle(fontSize, background);
    style.padding = {8, 8, 4, 4};
    // Brightness alone marks the state: a red of 0.55 becomes 0.66 under the pointer and 0.44
    // while pressed. Alpha is set to 1 in both.
    style.hover.background = {background.r * 1.2f, background.g * 1.2f, background.b * 1.2f, 1};
    style.active.background = {background.r * 0.8f, background.g * 0.8f, background.b * 0.8f, 1};
    return style;
}

}  // namespace

std::string_view advertDescription(const ShownAdvert& advert) {
    if (advert.kind == AdvertKind::Interstitial) return "Interstitial";
    if (advert.kind == AdvertKind::Banner) return "Banner";
    return advert.finished ? "Rewarded video: reward earned"
                           : "Rewarded video: watch to the end for the reward";
}

AdvertAction drawDesktopAdvert(engine::ImmediateGui& gui, const engine::Screen& screen,
                               const ShownAdvert& advert) {
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    // The layout unit is a twentieth of the shorter side: at 1280x720 it is 36, which gives font
    // sizes 57 and 28. Below 160 pixels the floor of 8 keeps the text from shrinking to nothing.
    const float unit = std::max(8.0f, std::min(w, h) / 20.0f);
    const int big = static_cast<int>(unit * 1.6f);
    const int normal = static_cast<int>(unit * 0.8f);

    // The backdrop comes first so that the texts and buttons lie on top of it.
    gui.box({0, 0, w, h}, "", textStyle(normal, {0.08f, 0.09f, 0.12f, 1}));
    gui.label({0, h * 0.25f, w, unit * 2}, testAdvertTitle, textStyle(big));
    gui.label({0, h * 0.25f + unit * 2, w, unit * 1.5f}, advertDescription(advert),
              textStyle(normal));
    gui.label({0, h * 0.5f - unit, w, unit * 2.5f}, std::to_string(advert.secondsLeft()),
              textStyle(big * 2));

    // Both buttons are drawn in every pass, whatever the first one returned.
    AdvertAction action = AdvertAction::None;
    const float closeSize = unit * 3;
    if (gui.button({w - closeSize - unit * 0.5f, unit * 0.5f, closeSize, unit * 1.5f},
                   closeButtonText, buttonStyle(normal, {0.55f, 0.12f, 0.12f, 1}))) {
        action = AdvertAction::Close;
    }
    if (gui.button({w * 0.5f - unit * 4, h - unit * 3.5f, unit * 8, unit * 2}, learnMoreButtonText,
                   buttonStyle(normal, {0.12f, 0.4f, 0.7f, 1}))) {
        action = AdvertAction::Click;
    }
    return action;
}

bool drawDesktopBanner(engine::ImmediateGui& gui, const engine::Screen& screen, int showStyle,
                       int height) {
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(height);
    // Any style other than BannerTop lands at the bottom: on a 720 pixel screen a banner 90 high
    // starts at y = 630.
    const float y =
        showStyle == ShowStyle::BannerTop ? 0.0f : static_cast<float>(screen.height) - h;
    engine::GuiStyle style =
        buttonStyle(static_cast<int>(std::max(10.0f, h * 0.4f)), {0.9f, 0.75f, 0.2f, 1});
    style.normal.textColor = style.hover.textColor = style.active.textColor = {0.1f, 0.1f, 0.1f, 1};
    return gui.button({0, y, w, h}, testBannerText, style);
}

}  // namespace adnetwork
