/*
 * Keeps two counts apart: scoreInt, which is stored and can go up or down, and currentBuild, which
 * AddScore raises by one per call. Both score changes end in scoreChanged, which stores, shows and
 * pops the points or, while a batch is open, marks them for endBatch. The finish runs as a timed
 * routine beside this, and Continue takes back its panel and its stop.
 */
#include "game/destruction/score_control.h"

#include <limits>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/text.h"
#include "game/flow/cursor_control.h"
#include "game/flow/game_stop.h"
#include "kits/effects/animator.h"
#include "kits/fps/camera_look.h"

namespace {

// a + b, held at the ends of the 32-bit range instead of overflowing.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
    // Summed in 64 bits, where two 32-bit amounts cannot overflow: 2147483600 + 50 is 2147483650,
    // which comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void pop(const engine::Ref<kits::effects::Animator>& animator) {
    if (kits::effects::Animator* a = animator.get()) a->play(ScoreControl::kAddState);
}

}  // namespace

void ScoreControl::start() {
    auto& prefs = engine().prefs();
    // With nothing stored yet, both the scene's value and its text stay as they are.
    if (!prefs.hasKey(kScoreKey)) return;
    scoreInt = prefs.getInt(kScoreKey, scoreInt);
    if (engine::Text* text = textScore.get()) text->text = std::to_string(scoreInt);
}

void ScoreControl::AddScore(int a) {
    scoreInt = saturatingAdd(scoreInt, a);
    ++currentBuild;
    scoreChanged();
    // Tests for equality, not for at least: with AllBuild 3 the third hit starts the finish and
    // the fourth does not start another.
    if (currentBuild == AllBuild) FinishGame();
}

void ScoreControl::MinusScore(int b) {
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    scoreInt = saturatingAdd(scoreInt, -static_cast<std::int64_t>(b));
    scoreChanged();
}

void ScoreControl::endBatch() {
    // Batches nest: from depth 2 the first call only lowers it to 1 and the second goes on. A call
    // with no open batch does nothing.
    if (batchDepth == 0 || --batchDepth > 0) return;
    if (!batchChanged) return;
    batchChanged = false;
    scoreChanged();
}

void ScoreControl::scoreChanged() {
    if (batchDepth > 0) {
        batchChanged = true;
        return;
    }
    storeScore();
    showScore();
    pop(scoreAnim);
    pop(scoreAnim2);
}

void ScoreControl::FinishGame() {
    startRoutine(finishSequence());
}

engine::Routine ScoreControl::finishSequence() {
    co_await engine::WaitSeconds{kFinishDelaySeconds};
    if (engine::GameObject* panel = finish.get()) panel->setActive(true);
    GameStop::of(engine()).open(StopReason::Finish);
    if (CursorControl* cursor = cursorControl.get()) cursor->isFinishGame = true;
    auto& prefs = engine().prefs();
    prefs.setInt(kVkKey, 1);
    if (!unlockKey.empty()) prefs.setInt(unlockKey, 1);
}

void ScoreControl::Continue() {
    if (engine::GameObject* panel = finish.get()) panel->setActive(false);
    // Must name the same reason that finishSequence opened.
    GameStop::of(engine()).close(StopReason::Finish);
}

void ScoreControl::storeScore() {
    engine().prefs().setInt(kScoreKey, scoreInt);
}

void ScoreControl::showScore() {
    const std::string shown = std::to_string(scoreInt);
    if (engine::Text* text = textScore.get()) text->text = shown;
    if (engine::Text* text = textScore2.get()) text->text = shown;
}

void ScoreControl::remapRefs(const engine::RefRemapper& remap) {
    remap(textScore);
    remap(scoreAnim);
    remap(textScore2);
    remap(scoreAnim2);
    remap(finish);
    remap(camera);
    remap(cursorControl);
}
