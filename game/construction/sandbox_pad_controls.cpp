/*
 * Polls the gamepad on each update and turns presses into calls on the view switcher, the score
 * controller and the building systems. The switcher's two flags decide what B does: return to
 * construction, start choosing a spot, or place the player at the screen centre. A change of input
 * device also rewrites the hint phrases in place.
 */
#include "game/construction/sandbox_pad_controls.h"

#include <string>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/construction/building_systems.h"
#include "game/construction/switch_player_to_construct.h"
#include "game/destruction/score_control_other.h"
#include "game/flow/game_stop.h"
#include "kits/localization/localized_text.h"

namespace {
constexpr std::string_view kPadSuffix = "Pad";
}

void SandboxPadControls::update() {
    engine::Input& input = engine().input();
    if (input.lastDevice() != shown_) {
        shown_ = input.lastDevice();
        showHints(shown_ == engine::InputDevice::Gamepad);
    }
    // The hints above are updated before this test, so they follow the device even while the game
    // is paused.
    SwitchPlayerToConstruct* view = switcher.get();
    if (view == nullptr || GameStop::of(engine()).holds(StopReason::Pause)) return;
    using engine::GamepadButton;
    const bool b = input.getPadButtonDown(GamepadButton::B);
    // Returning here keeps one B press from both leaving the player view and starting a new choice
    // below.
    if (view->IsConstructNow()) {
        if (b) view->SetConstruct();
        return;
    }
    if (b) {
        if (view->isSpawnedNow()) {
            const engine::Screen& screen = engine().screen();
            view->PlacePlayerAt(engine::Vec2(static_cast<float>(screen.width) * 0.5f,
                                             static_cast<float>(screen.height) * 0.5f));
        } else {
            view->SpawnPlayer();
        }
    }
    if (input.getPadButtonDown(GamepadButton::Y) && score) score->OpenClosePanel();
    if (input.getPadButtonDown(GamepadButton::Back) && building) building->ResetBuildings();
}

void SandboxPadControls::showHints(bool pad) {
    for (const auto& hint : hints) {
        kits::localization::LocalizedText* text = hint.get();
        if (text == nullptr) continue;
        std::string& phrase = text->phrase;
        // Testing the ending first keeps repeated calls from stacking suffixes: "Walk" becomes
        // "WalkPad" once, and the erase gives "Walk" back.
        const bool hasPad =
            phrase.size() > kPadSuffix.size() &&
            phrase.compare(phrase.size() - kPadSuffix.size(), kPadSuffix.size(), kPadSuffix) == 0;
        if (pad && !hasPad) phrase += kPadSuffix;
        if (!pad && hasPad) phrase.erase(phrase.size() - kPadSuffix.size());
        text->refresh();
    }
}

void SandboxPadControls::remapRefs(const engine::RefRemapper& remap) {
    remap(switcher);
    remap(building);
    remap(score);
    for (auto& hint : hints) remap(hint);
}
