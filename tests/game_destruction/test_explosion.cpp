// The bomb blast: the impact threshold, what a blast frees, blackens, scores and
// pushes, a part met by two blasts, the camera shake, the effect and its light.

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/render/particle_burst.h"
#include "game/destruction/blast_effect.h"
#include "game/destruction/blast_flash.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "kits/effects/camera_shaker.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"
#include "tests/support/printed_param_name.h"

namespace {

using engine::Vec3;
using game_test::bodyOf;
using game_test::bomb;
using game_test::buildingPart;
using game_test::GameFixture;

// Blasts are set off either directly through Explode or by contacts handed to the engine, with a
// camera shaker and a level score waiting to receive the results. Effects on state are read
// straight after the blast, while velocities and the removal of the bomb are read a frame later. A
// frozen scoring part is worth 50 points and counts as one broken part.
class BlastTest : public GameFixture {
  protected:
    BlastTest() {
        auto& look = playerLook();
        shaker = &look.gameObject().addComponent<kits::effects::CameraShaker>();
        score = &object("ScoreControl").addComponent<ScoreControl>();
        // A total far above the one or two parts used here keeps a blast from completing the
        // level; the finish test lowers it to 2.
        score->AllBuild = 100;
    }

    // Only the relative speed is filled in. Handing the contact to deliverCollision skips the
    // simulation, so a test can hit the threshold exactly, which a falling body could not do
    // reliably.
    engine::Collision impact(float speed) {
        engine::Collision c;
        c.relativeSpeed = speed;
        return c;
    }

    kits::effects::CameraShaker* shaker = nullptr;
    ScoreControl* score = nullptr;
};

struct Impact {
    bool armed;
    float speed;
    bool explodes;
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside Impact;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Impact& c, std::ostream* os) {
    *os << (c.armed ? "armed" : "unarmed") << " bomb hit at " << c.speed << " m/s";
}

class ThresholdTest : public BlastTest, public ::testing::WithParamInterface<Impact> {};

TEST_P(ThresholdTest, OnlyAnArmedBombHitFasterThanTheThresholdExplodes) {
    const Impact c = GetParam();
    ExplosionCol& b = bomb(engine, Vec3(0, 1, 0), c.armed);
    frames(1);
    engine.deliverCollision(b.gameObject(), impact(c.speed));
    // The bomb is only marked for destruction here and goes away with a later step, so the
    // reference is still valid for this check.
    EXPECT_EQ(b.gameObject().isDestroying(), c.explodes);
}

// 10 does not explode and 10.01 does, which pins the comparison as strictly greater than 10. The
// last case shows that no speed makes up for a bomb that is not armed.
INSTANTIATE_TEST_SUITE_P(Cases, ThresholdTest,
                         ::testing::Values(Impact{true, 10.0f, false}, Impact{true, 10.01f, true},
                                           Impact{true, 0.0f, false}, Impact{true, 30.0f, true},
                                           Impact{false, 100.0f, false}),
                         test_support::PrintedParamName());

TEST_F(BlastTest, AContactAtTheThresholdLeavesTheBombArmedForAFasterOne) {
    ExplosionCol& b = bomb(engine, Vec3(0, 1, 0));
    frames(1);
    engine.deliverCollision(b.gameObject(), impact(10));
    EXPECT_FALSE(b.gameObject().isDestroying());
    // Surviving is not enough: a slow contact must not use up the arming either, or the contact at
    // 11 would do nothing.
    EXPECT_TRUE(b.isActivate);
    engine.deliverCollision(b.gameObject(), impact(11));
    EXPECT_TRUE(b.gameObject().isDestroying());
}

TEST_F(BlastTest, TwoContactsInOneStepMakeOneBlast) {
    ExplosionCol& b = bomb(engine, Vec3(0, 1, 0));
    b.explosionFX = CreateBlastEffectTemplate(engine);
    frames(1);
    engine.deliverCollision(b.gameObject(), impact(20));
    // The bomb is already marked for destruction but still exists, because no frame has run since
    // the first contact. It must ignore this one, or a second effect would appear.
    engine.deliverCollision(b.gameObject(), impact(25));
    int effects = 0;
    for (engine::GameObject* o : engine.sceneObjects())
        effects += o->name() == "ExplosionFX(Clone)" ? 1 : 0;
    EXPECT_EQ(effects, 1);
}

TEST_F(BlastTest, ABombMadeToExplodeBeforeItsFirstFrameStillScores) {
    // This frame starts the score component. The part and the bomb are created after it and never
    // get a frame before the blast, so Explode cannot rely on something the bomb prepares in its
    // first frame.
    frames(1);
    buildingPart(engine, "Part", Vec3(1, 0, 0));
    bomb(engine, Vec3(0, 0, 0)).Explode();
    EXPECT_EQ(score->scoreInt, 50);
}

TEST_F(BlastTest, AnArmedBombDroppedOntoTheGroundExplodesOnlyFromHighEnough) {
    engine::GameObject& ground = object("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at 0. The bombs reach 0.25 below
    // their centres, which leaves falls of 1 and 20 units: sqrt(2 * 9.81 * 1) is about 4.4 and
    // sqrt(2 * 9.81 * 20) about 19.8.
    ground.transform().setPosition(Vec3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vec3(50, 1, 50));
    engine::GameObject& low = bomb(engine, Vec3(-5, 1.25f, 0), true, "Low").gameObject();
    engine::GameObject& high = bomb(engine, Vec3(5, 20.25f, 0), true, "High").gameObject();
    // The high bomb is destroyed during the run, so its fate is read through a reference that can
    // tell when the object is gone; a plain C++ reference would dangle.
    engine::ObjectRef lowRef(low), highRef(high);
    // The longer fall takes about 2 seconds, so 3 leave time for both landings.
    runGameSeconds(3);
    EXPECT_TRUE(lowRef.alive()) << "about 4.4 m/s: below the threshold";
    EXPECT_FALSE(highRef.alive()) << "about 19.8 m/s: above it";
}

TEST_F(BlastTest, TheBlastFreesBlackensScoresAndPushesWhatItReaches) {
    engine::GameObject& scoring = buildingPart(engine, "Scoring", Vec3(2, 0, 0));
    // The two flags are frozen and scoring. This part is frozen but has no ObjectHit, so it is
    // freed and blackened without adding points, while Loose below has an ObjectHit but is already
    // free.
    engine::GameObject& plain = buildingPart(engine, "Plain", Vec3(-2, 0, 0), true, false);
    engine::GameObject& loose = buildingPart(engine, "Loose", Vec3(0, 0, 2), false);
    engine::GameObject& far = buildingPart(engine, "Far", Vec3(8, 0, 0));
    // A frozen part whose collider sits on a child without a body of its own.
    engine::GameObject& outer = object("Outer");
    outer.transform().setPosition(Vec3(0, 0, -2));
    // The blast acts on the object that holds the collider and does not climb to its parent. The
    // checks below therefore expect this body to stay frozen, its ObjectHit untouched and the
    // shell's material unchanged.
    outer.addComponent<engine::Rigidbody>().setKinematic(true);
    outer.addComponent<ObjectHit>();
    engine::GameObject& shell = object("Shell", &outer);
    shell.addComponent<engine::BoxCollider>(Vec3(1));
    shell.addComponent<engine::MeshRenderer>(engine::MeshKind::Box, game_test::kBrick);

    ExplosionCol& b = bomb(engine, Vec3(0, 0, 0));
    frames(1);
    b.Explode();

    EXPECT_FALSE(bodyOf(scoring).isKinematic());
    EXPECT_EQ(scoring.getComponent<engine::MeshRenderer>()->material, engine::Material::blasted());
    EXPECT_TRUE(scoring.getComponent<ObjectHit>()->IsHit());
    EXPECT_FALSE(bodyOf(plain).isKinematic());
    EXPECT_EQ(plain.getComponent<engine::MeshRenderer>()->material, engine::Material::blasted());
    EXPECT_EQ(loose.getComponent<engine::MeshRenderer>()->material, game_test::kBrick)
        << "a part that was already free is not blackened again";
    EXPECT_FALSE(loose.getComponent<ObjectHit>()->IsHit()) << "nor scored";
    EXPECT_TRUE(bodyOf(far).isKinematic());
    EXPECT_TRUE(bodyOf(outer).isKinematic());
    EXPECT_FALSE(outer.getComponent<ObjectHit>()->IsHit());
    EXPECT_EQ(shell.getComponent<engine::MeshRenderer>()->material, game_test::kBrick);
    // Only Scoring is at once in reach, frozen, and equipped with ObjectHit on the collider's own
    // object. Each of the other parts fails one of these conditions.
    EXPECT_EQ(score->scoreInt, 50) << "one scoring part was frozen";
    EXPECT_EQ(score->CurrentBuild(), 1);

    // The push shows up in the velocities once the physics has stepped, so they cannot be read
    // together with the checks above.
    frames(1);
    const Vec3 push = bodyOf(scoring).velocity();
    EXPECT_GT(push.x, 0.5f) << "away from the bomb";
    // Bomb and part are at the same height, so a push straight away from the bomb would have no
    // upward share; a positive y shows the extra lift.
    EXPECT_GT(push.y, 0.0f) << "and lifted";
    EXPECT_LT(bodyOf(plain).velocity().x, -0.5f);
    EXPECT_GT(bodyOf(loose).velocity().z, 0.5f) << "free parts are pushed too";
    EXPECT_EQ(bodyOf(far).velocity(), Vec3(0));
}

TEST_F(BlastTest, APartReachedByTwoBlastsScoresOnce) {
    // The part sits midway between the bombs, so the first pushes it towards +x and the second
    // back towards -x. That is why a smaller x velocity proves the second push arrived.
    engine::GameObject& shared = buildingPart(engine, "Shared", Vec3(0, 0, 0));
    ExplosionCol& first = bomb(engine, Vec3(-2, 0, 0), true, "First");
    ExplosionCol& second = bomb(engine, Vec3(2, 0, 0), true, "Second");
    frames(1);
    first.Explode();
    frames(1);
    // Kept as a copy, because the next blast changes the body's velocity.
    const Vec3 afterFirst = bodyOf(shared).velocity();
    second.Explode();
    frames(1);
    EXPECT_EQ(score->scoreInt, 50);
    EXPECT_EQ(score->CurrentBuild(), 1);
    EXPECT_LT(bodyOf(shared).velocity().x, afterFirst.x) << "the second blast only pushes it";
}

TEST_F(BlastTest, TheCompletingBlastStartsTheFinish) {
    // Two parts make up the whole building here and one blast breaks both, so the total is reached
    // within a single Explode.
    score->AllBuild = 2;
    auto& finish = panel("FinishPanel");
    score->finish = finish;
    buildingPart(engine, "A", Vec3(1, 0, 0));
    buildingPart(engine, "B", Vec3(-1, 0, 0));
    ExplosionCol& b = bomb(engine, Vec3(0, 0, 0));
    frames(1);
    b.Explode();
    // The panel opens after a delay and not with the blast. Should the finish stop game time,
    // runGameSeconds gives up after 6.2 seconds of real time instead of looping for ever.
    runGameSeconds(5.2);
    EXPECT_TRUE(finish.activeSelf());
}

struct Shake {
    float force;
    float amplitude;
};

void PrintTo(const Shake& c, std::ostream* os) {
    *os << "force " << c.force;
}

class ShakeTest : public BlastTest, public ::testing::WithParamInterface<Shake> {};

// The amplitude is the force divided by 100, so 800 gives 8, while the duration stays at 3
// whatever the force. Both are read before another frame can run the shaker.
TEST_P(ShakeTest, ABlastShakesTheCameraForThreeSecondsByItsForce) {
    ExplosionCol& b = bomb(engine, Vec3(0, 0, 0));
    b.explosionForce = GetParam().force;
    frames(1);
    b.Explode();
    EXPECT_FLOAT_EQ(shaker->shakeTime, 3.0f);
    EXPECT_FLOAT_EQ(shaker->amplitude, GetParam().amplitude);
}

INSTANTIATE_TEST_SUITE_P(Forces, ShakeTest,
                         ::testing::Values(Shake{500, 5}, Shake{800, 8}, Shake{1500, 15}),
                         test_support::PrintedParamName());

TEST_F(BlastTest, TheEffectAppearsAtTheBombWithItsSoundAndTheBombIsGone) {
    ExplosionCol& b = bomb(engine, Vec3(3, 1, 2));
    b.explosionFX = CreateBlastEffectTemplate(engine);
    // Taken before the blast, so that the test can still ask about the bomb once the object has
    // been removed.
    engine::ObjectRef bombRef(b.gameObject());
    frames(1);
    b.Explode();
    // The clone must exist as soon as Explode returns, since no frame has run. The name with the
    // suffix tells it apart from its template.
    engine::GameObject* effect = engine.find("ExplosionFX(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(glm::length(effect->transform().position() - Vec3(3, 1, 2)), 0, 1e-5);
    EXPECT_TRUE(effect->getComponent<engine::AudioSource>()->isPlaying());
    frames(1);
    EXPECT_FALSE(bombRef.alive());
    runGameSeconds(4);
    EXPECT_EQ(engine.find("ExplosionFX(Clone)"), nullptr) << "the effect removes itself";
}

// What each part of the effect looks like: the fireball is flame (it covers as well as
// glows), sparks add light, and smoke and dust cover what is behind them in dark and
// earthy colours rather than adding light, which would make them pale.
TEST_F(BlastTest, TheEffectIsAFlameFireballSparksDarkSmokeAndDust) {
    struct Part {
        const char* name;
        engine::ParticleBlend blend;
        float brightest;  // the start colour's brightest channel is at most this
    };
    const Part parts[] = {
        {"Fireball", engine::ParticleBlend::Fire, 1.0f},
        {"Sparks", engine::ParticleBlend::Additive, 1.0f},
        {"Smoke", engine::ParticleBlend::Alpha, 0.2f},
        {"Dust", engine::ParticleBlend::Alpha, 0.5f},
        {"DustRing", engine::ParticleBlend::Alpha, 0.55f},
    };
    engine::GameObject& fx = CreateBlastEffectTemplate(engine, BlastLook{8, "Big"});
    frames(1);
    engine::GameObject& blast = engine.instantiate(fx, Vec3(0, 1, 0), engine::Quat(1, 0, 0, 0));
    // The particles are checked for after this frame, which lets the new bursts start and emit.
    frames(1);
    for (const Part& part : parts) {
        engine::Transform* holder = blast.transform().find(part.name);
        // The name is the link between the table and the effect's children. The check is an ASSERT
        // because the pointer is used on the next line.
        ASSERT_NE(holder, nullptr) << part.name;
        auto* burst = holder->gameObject().getComponent<engine::ParticleBurst>();
        ASSERT_NE(burst, nullptr) << part.name;
        EXPECT_EQ(burst->blend, part.blend) << part.name;
        const engine::Color c = burst->startColor;
        // The limit applies to the largest of red, green and blue, so a smoke colour with one
        // bright channel fails even if the other two are dark.
        EXPECT_LE(std::max({c.r, c.g, c.b}), part.brightest) << part.name;
        EXPECT_FALSE(burst->particles().empty()) << part.name;
        EXPECT_LT(glm::length(burst->origin() - Vec3(0, 1, 0)), 1e-4f) << part.name;
    }
    // The fireball grows with the blast radius.
    const auto* small = CreateBlastEffectTemplate(engine, BlastLook{4, "Small"})
                            .transform()
                            .find("Fireball")
                            ->gameObject()
                            .getComponent<engine::ParticleBurst>();
    const auto* big =
        fx.transform().find("Fireball")->gameObject().getComponent<engine::ParticleBurst>();
    // Radius 8 against radius 4 must give exactly double the size, so the size is proportional to
    // the radius. Both values come from the templates, not from a running effect.
    EXPECT_FLOAT_EQ(big->startSize, 2 * small->startSize);
}

TEST_F(BlastTest, TheFlashBrightensTheLightAndGivesBackExactlyWhatItAdded) {
    auto& sun = object("Sun").addComponent<engine::Light>();
    sun.intensity = 1.2f;
    engine::GameObject& fx = CreateBlastEffectTemplate(engine);
    frames(1);
    engine.instantiate(fx, Vec3(0), engine::Quat(1, 0, 0, 0));
    frames(3);
    EXPECT_GT(sun.intensity, 2.0f);
    runGameSeconds(0.1);
    // A second flash shortly after the first. If each flash remembered the intensity it found and
    // put that back, two overlapping ones could leave the sun too bright; taking away only its own
    // share keeps them independent.
    engine.instantiate(fx, Vec3(1, 0, 0), engine::Quat(1, 0, 0, 0));
    frames(2);
    runGameSeconds(1);
    EXPECT_FLOAT_EQ(sun.intensity, 1.2f);
    // Checked again after the effects have had time to remove themselves, so that their removal
    // does not take the light away a second time.
    runGameSeconds(4);
    EXPECT_FLOAT_EQ(sun.intensity, 1.2f);
}

// This stands outside BlastTest because that fixture always creates a ScoreControl, and the case
// needs a scene where ScoreControlOther is the only score. It therefore resets the shared fake SDK
// and builds its own engine.
TEST(SandboxBlastTest, WithoutALevelScoreTheSandboxScores) {
    game_test::ResetFakeSdk();
    engine::Engine engine(game_test::quietOptions());
    auto& sandbox = engine.createObject("ScoreControlOther").addComponent<ScoreControlOther>();
    buildingPart(engine, "House", Vec3(1, 0, 0));
    ExplosionCol& b = bomb(engine, Vec3(0, 0, 0));
    engine.step();
    // The gain is measured against the score after the first step, so the test does not depend on
    // what the sandbox starts with.
    const int before = sandbox.scoreInt;
    b.Explode();
    EXPECT_EQ(sandbox.scoreInt, before + 50);
}

}  // namespace
