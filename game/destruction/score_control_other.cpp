/*
 * Keeps one running score in step across the scoreInt field, the preference store and up to two
 * on-screen texts. start loads or seeds the number; AddScore and MinusScore then change the field
 * first, save it and redraw it. Rewarded adverts join the same path: ShowReward remembers a tag
 * and hands over two callbacks, and OnRewarded checks that tag before it calls AddScore.
 */
#include "game/destruction/score_control_other.h"

#include <utility>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/text.h"
#include "game/construction/placement_preview.h"
#include "game/construction/single_instance.h"
#include "game/flow/game_stop.h"
#include "game/flow/key_bindings.h"
#include "kits/effects/animator.h"
#include "sdk/bootstrap/quorvi_sdk.h"

namespace {

constexpr const char* kScoreKey = "score";
constexpr const char* kVkKey = "vk";
constexpr const char* kRewardTag = "reward_2";

}  // namespace

ScoreControlOther* ScoreControlOther::Instance(engine::Engine& engine) {
    return engine.system<SingleInstance<ScoreControlOther>>().get();
}

void ScoreControlOther::awake() {
    if (!engine().system<SingleInstance<ScoreControlOther>>().claim(*this)) {
        engine().destroy(gameObject());
    }
}

void ScoreControlOther::start() {
    auto& prefs = engine().prefs();
    // Testing for the key, not for a zero value, keeps a player who has spent everything at 0
    // instead of handing out kStartScore again.
    if (prefs.hasKey(kScoreKey)) {
        scoreInt = prefs.getInt(kScoreKey);
        showScore();
    } else {
        scoreInt = kStartScore;
        showScore();
        storeScore();
    }
}

void ScoreControlOther::update() {
    // The key counts only while the construct canvas is active; a direct call to OpenClosePanel
    // skips this test.
    if (canvasConstruct && canvasConstruct->activeInHierarchy() &&
        ActionDown(engine(), PlayerAction::TopUp)) {
        OpenClosePanel();
    }
}

void ScoreControlOther::AddScore(int amount) {
    scoreInt += amount;
    storeScore();
    showScore();
    for (const auto& pop : {scoreAnim, scoreAnim2}) {
        if (pop) pop->play("add");
    }
    // Tested after the addition, so exactly 6000 counts. MinusScore has no matching step: dropping
    // below the limit later leaves "vk" at 2.
    if (scoreInt >= kVkScore) engine().prefs().setInt(kVkKey, 2);
}

void ScoreControlOther::MinusScore(int amount) {
    scoreInt -= amount;
    storeScore();
    showScore();
    for (const auto& pop : {scoreAnim, scoreAnim2}) {
        if (pop) pop->play("add");
    }
}

void ScoreControlOther::OpenClosePanel() {
    // Runs before the panel check, so a preview is cancelled on opening, on closing and even with
    // no panel set.
    if (BuildingSystems) BuildingSystems->CancelPreviewObject();
    if (!panelAddScore) return;
    if (panelAddScore->activeSelf()) {
        panelAddScore->setActive(false);
        GameStop::of(engine()).close(StopReason::TopUp);
    } else {
        panelAddScore->setActive(true);
        GameStop::of(engine()).open(StopReason::TopUp);
    }
}

void ScoreControlOther::ShowReward(std::string rewardTag) {
    using vendrik::QuorviGames::QuorviSDK;
    auto& ads = QuorviSDK::Ads();
    if (!ads.IsRewardedReady()) {
        engine().log().info("Rewarded ad is not ready.");
        return;
    }
    // Set before the advert is requested, because OnRewarded reads it when the callback arrives.
    currentRewardTag = std::move(rewardTag);
    // The advert outlives nothing it should not: the actions reach this component
    // through a checked handle and do nothing once the scene is gone.
    engine::Ref<ScoreControlOther> self(*this);
    ads.InvokeRewarded(
        [self] {
            if (self) self->OnRewarded();
        },
        [self] {
            if (self) self->OnNotReady();
        });
}

void ScoreControlOther::OnRewarded() {
    if (currentRewardTag != kRewardTag) {
        engine().log().warning("Unexpected reward tag: " + currentRewardTag);
        return;
    }
    // Going through AddScore also saves, redraws and tests the limit: 5600 becomes 6100, which
    // stores "vk".
    AddScore(kRewardScore);
    engine().log().info("Rewarded ad watched successfully. 500 score added.");
    // The panel stays open, and the cursor free for it and for the advert.
}

void ScoreControlOther::OnNotReady() {
    engine().log().info("Rewarded ad is not ready.");
}

void ScoreControlOther::showScore() {
    const std::string text = std::to_string(scoreInt);
    if (textScore) textScore->text = text;
    if (textScore2) textScore2->text = text;
}

void ScoreControlOther::storeScore() {
    engine().prefs().setInt(kScoreKey, scoreInt);
}

// Covers all seven reference fields of the class; a reference added to the header needs a line
// here too.
void ScoreControlOther::remapRefs(const engine::RefRemapper& remap) {
    remap(textScore);
    remap(textScore2);
    remap(scoreAnim);
    remap(scoreAnim2);
    remap(panelAddScore);
    remap(BuildingSystems);
    remap(canvasConstruct);
}
