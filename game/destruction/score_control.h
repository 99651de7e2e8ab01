#pragma once
// ScoreControl: the level's points and its completion.
//
// Points are one wallet shared by every scene: every change is stored at once under
// the preference "score" (the engine's crash-safe store writes it at the end of the
// frame), and the controller takes the stored value when the level starts.
//
// Every AddScore counts one hit. The call that makes the hits equal AllBuild (the
// number of rigid bodies RigidbodyCounter found below the building) starts the finish
// sequence: five seconds of game time later (a pause stretches the wait; play goes on
// and further hits still score) the game stops, the finish panel shows, the cursor is
// freed, the look is switched off, the cursor controller learns the level is finished,
// and "vk" and the level's unlock key are stored as 1. Continue resumes play; the
// level cannot complete a second time in the same scene.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Text;
}
namespace kits::effects {
class Animator;
}
namespace kits::fps {
class CameraLook;
}
class CursorControl;

class ScoreControl : public engine::Cloneable<ScoreControl> {
  public:
    static constexpr const char* kScoreKey = "score";
    static constexpr const char* kVkKey = "vk";
    static constexpr const char* kAddState = "add";
    static constexpr float kFinishDelaySeconds = 5.0f;

    // Current points: the scene value, replaced by the stored "score" at start.
    std::int32_t scoreInt = 0;
    engine::Ref<engine::Text> textScore;
    engine::Ref<kits::effects::Animator> scoreAnim;
    engine::Ref<engine::Text> textScore2;
    engine::Ref<kits::effects::Animator> scoreAnim2;
    // Hits that complete the level; written by RigidbodyCounter.
    std::int32_t AllBuild = 0;
    // The level-complete panel, hidden while playing.
    engine::ObjectRef finish;
    // The player's look, switched off while the finish panel is shown.
    engine::Ref<kits::fps::CameraLook> camera;
    engine::Ref<CursorControl> cursorControl;
    // The preference the finish stores 1 under, so that the next level's button opens
    // ("Level1" after the first level); empty: the level unlocks nothing.
    std::string unlockKey;

    // Adds points and counts one hit; the hit that reaches AllBuild starts the finish.
    void AddScore(int a);
    // Removes points (no lower bound; the shop checks first). Counts no hit.
    void MinusScore(int b);
    // Bound to the finish panel's button: leaves the finish state and resumes play.
    void Continue();
    // Starts the timed finish sequence (called by AddScore).
    void FinishGame();

    // Between beginBatch and the matching endBatch (a blast scoring hundreds of parts)
    // points are kept in memory: the last endBatch stores them under "score", shows
    // them and plays the "add" pop once. Hits are still counted one by one, so the hit
    // that reaches AllBuild starts the finish. A batch must end in the frame it began.
    void beginBatch() { ++batchDepth; }
    void endBatch();

    // Hits counted in this scene (never stored).
    std::int32_t CurrentBuild() const { return currentBuild; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    engine::Routine finishSequence();
    void storeScore();
    void showScore();
    // Stores, shows and pops the points, or, inside a batch, leaves that to its end.
    void scoreChanged();

    std::int32_t currentBuild = 0;
    int batchDepth = 0;
    bool batchChanged = false;
};
