/*
 * Keeps a bitset of reasons and turns it into engine state in one place. open, close, leave and
 * keepPauseKeyOff edit flags and then reach apply(), which derives the whole state afresh, so the
 * result depends on the flags held and not on the order they came in. update() adds the one change
 * that arrives without a call, the SDK's pause starting or ending.
 */
#include "game/flow/game_stop.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"
#include "kits/fps/camera_look.h"
#include "sdk/bootstrap/quorvi_sdk.h"

namespace {

bool sdkPauseActive() {
    return vendrik::QuorviGames::QuorviSDK::IsPauseActive();
}

}  // namespace

GameStop& GameStop::of(engine::Engine& engine) {
    if (GameStop* found = engine.findObjectOfType<GameStop>(true)) return *found;
    return engine.createObject("GameStop").addComponent<GameStop>();
}

void GameStop::open(StopReason reason) {
    reasons_.set(index(reason));
    apply();
}

void GameStop::close(StopReason reason) {
    reasons_.reset(index(reason));
    apply();
}

bool GameStop::stopsTime() const {
    return holds(StopReason::Pause) || holds(StopReason::Shop) || holds(StopReason::Finish) ||
           holds(StopReason::Stopped);
}

bool GameStop::needsPointer() const {
    return any() || sdkPaused_;
}

bool GameStop::pauseKeyAllowed() const {
    return !pauseKeyRetired_ && !holds(StopReason::Shop) && !holds(StopReason::Stopped);
}

void GameStop::addPauseKey(engine::Component& pauseKey) {
    const auto same = [&](const engine::Ref<engine::Component>& kept) {
        return kept.get() == &pauseKey;
    };
    // A second registration of the same component adds no entry; the enabled flag is set at once,
    // since reasons may already be in force.
    if (std::none_of(pauseKeys_.begin(), pauseKeys_.end(), same)) pauseKeys_.emplace_back(pauseKey);
    pauseKey.setEnabled(pauseKeyAllowed());
}

void GameStop::keepPauseKeyOff() {
    pauseKeyRetired_ = true;
    apply();
}

void GameStop::leave() {
    // Cleared without apply(), since open() applies right after: the state with no reason at all
    // is not written in between.
    reasons_.reset();
    open(StopReason::Leaving);
}

void GameStop::update() {
    const bool paused = sdkPauseActive();
    if (paused == sdkPaused_) return;
    sdkPaused_ = paused;
    apply();
}

void GameStop::apply() {
    // Read afresh before needsPointer() uses it, so a change since the last update() counts.
    sdkPaused_ = sdkPauseActive();
    const bool mobile = IsMobileDevice();
    const bool stopped = stopsTime();
    const bool pointer = needsPointer();

    if (pointer || mobile) {
        ShowFreeCursor(engine().cursor());
    } else {
        HideLockedCursor(engine().cursor());
    }
    // On a phone the tutorial alone leaves the look on; on desktop the same reason turns it off.
    const bool look = !stopped && (mobile || !any());
    for (kits::fps::CameraLook* camera : engine().findObjectsOfType<kits::fps::CameraLook>(true))
        camera->setEnabled(look);
    const bool keyAllowed = pauseKeyAllowed();
    // Entries whose component is gone are dropped first, as the next loop dereferences each one.
    std::erase_if(pauseKeys_, [](const engine::Ref<engine::Component>& key) { return !key; });
    for (const auto& key : pauseKeys_) key->setEnabled(keyAllowed);

    // The SDK's pause owns these two until it ends; update() then applies them again.
    if (sdkPaused_) return;
    engine().time().setTimeScale(stopped ? 0.0f : 1.0f);
    engine::audioListener(engine()).pause = holds(StopReason::Stopped);
}
