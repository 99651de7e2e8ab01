// The look-ups a blast makes: a part's mark, body and renderer, and the level's score
// and camera shaker, found as getComponent and findObjectOfType would find them.

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "kits/effects/camera_shaker.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using engine::Vec3;
using game_test::bomb;
using game_test::buildingPart;

// Adds nothing to the shared fixture and only gives the look-up tests their own suite name. The
// tests compare what ObjectHit returns with a direct getComponent on the same object, at moments
// when a remembered pointer could be missing, stale or another object's.
class PartLookupTest : public game_test::GameFixture {};

TEST_F(PartLookupTest, APartFindsItsOwnMarkBodyAndRenderer) {
    engine::GameObject& part = buildingPart(engine, "Part", Vec3(0));
    // Built without a mark, so ObjectHit::of() must return null for it.
    engine::GameObject& plain = buildingPart(engine, "Plain", Vec3(3, 0, 0), true, false);
    frames(1);
    ObjectHit* hit = ObjectHit::of(part);
    ASSERT_EQ(hit, part.getComponent<ObjectHit>());
    EXPECT_EQ(ObjectHit::of(plain), nullptr);
    EXPECT_EQ(hit->body(), part.getComponent<engine::Rigidbody>());
    EXPECT_EQ(hit->renderer(), part.getComponent<engine::MeshRenderer>());
}

TEST_F(PartLookupTest, APartMarkedBeforeItHasABodyFindsTheBodyAddedLater) {
    engine::GameObject& part = object("Part");
    auto& hit = part.addComponent<ObjectHit>();
    frames(1);
    // Asking now matters: the null answer must not be remembered, or the body added next would
    // never be found.
    EXPECT_EQ(hit.body(), nullptr);
    auto& body = part.addComponent<engine::Rigidbody>();
    EXPECT_EQ(hit.body(), &body);
}

TEST_F(PartLookupTest, AReplacedBodyIsFoundAfterTheOldOneIsGone) {
    engine::GameObject& part = buildingPart(engine, "Part", Vec3(0));
    ObjectHit& hit = *part.getComponent<ObjectHit>();
    frames(1);
    engine.destroy(*part.getComponent<engine::Rigidbody>());
    // Lets the destruction finish. From here body() must neither return the old pointer nor miss
    // the replacement.
    frames(1);
    EXPECT_EQ(hit.body(), nullptr);
    auto& replacement = part.addComponent<engine::Rigidbody>();
    EXPECT_EQ(hit.body(), &replacement);
}

TEST_F(PartLookupTest, ASpawnedCopyOfAPartNamesItsOwnBodyAndRenderer) {
    engine::GameObject& original = buildingPart(engine, "Part", Vec3(0));
    frames(1);
    engine::GameObject& copy =
        engine.instantiate(original, Vec3(5, 0, 0), engine::Quat(1, 0, 0, 0));
    // If the copy had kept the original's pointers, a blast on it would act on the original's body
    // and renderer.
    ObjectHit* hit = ObjectHit::of(copy);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, ObjectHit::of(original));
    EXPECT_EQ(hit->body(), copy.getComponent<engine::Rigidbody>());
    EXPECT_EQ(hit->renderer(), copy.getComponent<engine::MeshRenderer>());
}

// The blast scores to the first active, enabled score control and shakes the first
// active, enabled shaker, as findObjectOfType picks them.
TEST_F(PartLookupTest, TheBlastUsesTheFirstActiveEnabledScoreAndShaker) {
    // The unusable controls and shaker are created before the usable ones, so taking simply the
    // first in creation order would pick a wrong one.
    auto& switchedOff = object("Off").addComponent<ScoreControl>();
    switchedOff.setEnabled(false);
    engine::GameObject& hidden = object("Hidden");
    auto& inactive = hidden.addComponent<ScoreControl>();
    hidden.setActive(false);
    auto& offShaker = object("OffShaker").addComponent<kits::effects::CameraShaker>();
    offShaker.setEnabled(false);
    buildingPart(engine, "Part", Vec3(1, 0, 0));
    auto& shaker = object("Shaker").addComponent<kits::effects::CameraShaker>();
    auto& live = object("Live").addComponent<ScoreControl>();
    auto& later = object("Later").addComponent<ScoreControl>();
    auto& sandbox = object("Sandbox").addComponent<ScoreControlOther>();
    // Both usable controls get the same total, so scoring to the wrong one would show up there.
    live.AllBuild = later.AllBuild = 100;
    ExplosionCol& b = bomb(engine, Vec3(0));
    frames(1);
    // Read after the start-up frame, so the differences below come from the explosion alone.
    const int liveBefore = live.scoreInt, laterBefore = later.scoreInt;
    const int offBefore = switchedOff.scoreInt, inactiveBefore = inactive.scoreInt;
    const int sandboxBefore = sandbox.scoreInt;
    b.Explode();
    // The single part in reach gives this control 50 points; the second usable control and the
    // sandbox get none.
    EXPECT_EQ(live.scoreInt, liveBefore + 50);
    EXPECT_EQ(later.scoreInt, laterBefore);
    EXPECT_EQ(switchedOff.scoreInt, offBefore);
    EXPECT_EQ(inactive.scoreInt, inactiveBefore);
    EXPECT_EQ(sandbox.scoreInt, sandboxBefore) << "a level score leaves the sandbox's alone";
    EXPECT_FLOAT_EQ(shaker.shakeTime, 3.0f);
    EXPECT_FLOAT_EQ(offShaker.shakeTime, 0.0f);
}

}  // namespace
