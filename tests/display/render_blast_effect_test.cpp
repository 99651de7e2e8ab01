// The particle burst's smoke-and-dust behaviour (drag, staggered lives, growth,
// fading, blending), its flash, and the ready-made blast effect built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "kits/effects/explosion_look.h"

namespace {

using engine::ParticleBurst;
using engine::Vec3;

std::unique_ptr<engine::Engine> quietEngine() {
    engine::EngineOptions options;
    options.echoLog = false;
    return std::make_unique<engine::Engine>(options);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own engine and no
// leftover bursts. The references makeBurst returns belong to that engine's objects and must not
// be used once their object is destroyed.
class BurstTest : public ::testing::Test {
  protected:
    // Gravity is zeroed so that, unless a test sets it again, distances come from launch speed and
    // drag alone. Tests set the other fields on the returned burst before the first step.
    ParticleBurst& makeBurst(const char* name) {
        engine::GameObject& o = engine_->createObject(name);
        auto& b = o.addComponent<ParticleBurst>();
        b.gravity = 0;
        return b;
    }
    // The tests count 60 frames to a second, so run(15) is a quarter of a second.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->step();
    }
    // Measures only the particles still in the list and gives 0 for an empty one, so comparing two
    // moments needs the far particles alive at both.
    static float farthest(const ParticleBurst& b) {
        float d = 0;
        for (const auto& p : b.particles()) d = std::max(d, glm::length(p.position - b.origin()));
        return d;
    }
    std::unique_ptr<engine::Engine> engine_ = quietEngine();
};

TEST_F(BurstTest, DragMakesACloudBillowOutAndStop) {
    ParticleBurst& free = makeBurst("Free");
    ParticleBurst& dragged = makeBurst("Dragged");
    dragged.drag = 2.0f;
    run(30);
    const float freeHalf = farthest(free), draggedHalf = farthest(dragged);
    // For equal launch speeds v, drag 2 gives v(1 - e^-1)/2, about 0.32v, after half a second
    // against 0.5v undragged: a ratio near 0.63, under the 0.75 limit.
    EXPECT_LT(draggedHalf, freeHalf * 0.75f);
    run(30);
    // The free particles kept their speed; the dragged ones have all but stopped
    // (e^-2 of it left after one second): they moved far less in the second half.
    EXPECT_NEAR(farthest(free), freeHalf * 2.0f, freeHalf * 0.1f);
    // The second half adds about 0.12v to the first half's 0.32v, a ratio near 0.37.
    EXPECT_LT(farthest(dragged) - draggedHalf, (draggedHalf)*0.5f);
}

TEST_F(BurstTest, StaggeredLivesThinTheCloudOutInsteadOfEndingItAtOnce) {
    ParticleBurst& b = makeBurst("Smoke");
    b.lifetime = 1.0f;
    b.lifetimeSpread = 0.6f;
    b.count = 60;
    std::vector<std::size_t> alive;
    for (int i = 0; i < 70; ++i) {
        // Recorded before the step, so entry i is the cloud after i steps and entry 0 must already
        // hold the full count.
        alive.push_back(b.particles().size());
        engine_->step();
    }
    EXPECT_EQ(alive.front(), 60u);
    // Ascending when read from the back means the count never rises from the front.
    EXPECT_TRUE(std::is_sorted(alive.rbegin(), alive.rend()));
    // Half way between the shortest life (0.4 s) and the longest: some gone, some left.
    std::size_t atSeventenths = alive[42];
    // Wide bounds around the 30 that evenly spread lives would leave, since the exact number
    // depends on how the lives fall.
    EXPECT_GT(atSeventenths, 5u);
    EXPECT_LT(atSeventenths, 55u);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_TRUE(b.particles().empty());
}

TEST_F(BurstTest, SmokeGrowsFadesAndRises) {
    ParticleBurst& b = makeBurst("Smoke");
    b.blend = engine::ParticleBlend::Alpha;
    b.startSpeed = 0.5f;
    b.startSize = 1.0f;
    b.endSize = 3.0f;
    b.startColor = engine::Color{0.2f, 0.2f, 0.2f, 0.8f};
    b.endColor = engine::Color{0.4f, 0.4f, 0.4f, 0.0f};
    b.gravity = -1.0f;
    run(2);
    // Held as a separate value, because the later comparison needs the state at frame 2 after
    // run(50) has moved the burst on.
    auto early = b.particles();
    run(50);
    auto late = b.particles();
    // Particles are paired by index below, which holds only if none has died in between.
    ASSERT_EQ(early.size(), late.size());
    for (std::size_t i = 0; i < early.size(); ++i) {
        EXPECT_GT(late[i].size, early[i].size);
        EXPECT_LT(late[i].color.a, early[i].color.a);
        EXPECT_GT(late[i].position.y, early[i].position.y);
    }
}

TEST_F(BurstTest, TheFlashDiesOutOverItsDurationAndKeepsTheBurstAlive) {
    ParticleBurst& b = makeBurst("Fire");
    b.lifetime = 0.1f;
    b.flashIntensity = 5.0f;
    b.flashDuration = 0.5f;
    b.destroyWhenDone = true;
    // The burst is destroyed during this test, so the checked handle, not b, is what may be asked
    // afterwards.
    engine::Ref<engine::GameObject> object(b.gameObject());
    EXPECT_FLOAT_EQ(b.flashNow(), 5.0f);
    run(15);  // a quarter of a second
    EXPECT_GT(b.flashNow(), 0.0f);
    // At half its duration a linear fade would still give 2.5, so the flash has to fall faster
    // than linearly.
    EXPECT_LT(b.flashNow(), 5.0f * 0.5f);
    EXPECT_TRUE(b.particles().empty());  // the sparks are gone, the light is not
    EXPECT_TRUE(object.alive());
    // 35 frames in all, about 0.58 s, just past the 0.5 s flash.
    run(20);
    EXPECT_FALSE(object.alive());

    ParticleBurst& dark = makeBurst("NoFlash");
    EXPECT_EQ(dark.flashNow(), 0.0f);
    dark.flashIntensity = 3.0f;
    dark.stop();
    EXPECT_EQ(dark.flashNow(), 0.0f);
}

TEST(BlastEffect, FireSmokeDustAndAFlashThatCleanUpAfterThemselves) {
    auto engine = quietEngine();
    engine::GameObject& effect = kits::effects::spawnBlastEffect(*engine, Vec3(3, 1, 2), 4.0f);
    engine::Ref<engine::GameObject> ref(effect);
    engine->step();
    auto& world = engine->system<engine::RenderWorld>();
    ASSERT_EQ(world.particleBursts().size(), 4u);
    int glowing = 0, blended = 0;
    float flash = 0;
    for (const ParticleBurst* b : world.particleBursts()) {
        EXPECT_TRUE(b->isPlaying());
        EXPECT_FALSE(b->particles().empty());
        (b->blend == engine::ParticleBlend::Additive ? glowing : blended) += 1;
        // The maximum is taken because it doesn't matter which burst carries the flash.
        flash = std::max(flash, b->flashNow());
        EXPECT_LT(glm::length(b->origin() - Vec3(3, 1, 2)), 4.0f);
    }
    EXPECT_EQ(glowing, 2);  // fire and sparks
    EXPECT_EQ(blended, 2);  // smoke and dust
    EXPECT_GT(flash, 1.0f);
    // A bigger blast throws a bigger cloud.
    kits::effects::spawnBlastEffect(*engine, Vec3(0), 8.0f, 2);
    // Five seconds must outlast both blasts; the second has no handle, so the empty burst list and
    // the search by name cover it.
    for (int i = 0; i < 5 * 60; ++i) engine->step();
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(world.particleBursts().empty());
    EXPECT_EQ(engine->find("BlastEffect"), nullptr);
}

TEST(PatternOrigin, AnchoredWhereThePartFirstStoodAndAfreshForACopy) {
    auto engine = quietEngine();
    engine::GameObject& part = engine->createObject("Part");
    part.transform().setPosition(Vec3(1, 2, 3));
    auto& r = part.addComponent<engine::MeshRenderer>();
    EXPECT_EQ(r.patternOrigin(), Vec3(1, 2, 3));
    part.transform().setPosition(Vec3(9, 9, 9));  // thrown by a blast
    EXPECT_EQ(r.patternOrigin(), Vec3(1, 2, 3));
    engine::GameObject& copy = engine->instantiate(part);
    // Moved after instantiate but before its origin is first read, so the copy must neither
    // inherit the source's anchor nor fix its own at the moment of copying.
    copy.transform().setPosition(Vec3(-4, 0, 0));
    EXPECT_EQ(copy.getComponent<engine::MeshRenderer>()->patternOrigin(), Vec3(-4, 0, 0));
}

}  // namespace
