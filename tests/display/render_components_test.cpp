/*
 * Checks the parts that feed the renderer: the shadow setting, the fit of the shadow map, the list
 * of live renderers, material assignment and particle bursts. The shadow tests are plain
 * calculations without an engine. The others build a quiet engine, add components to its objects
 * and look at what RenderWorld lists or what a burst reports after a number of frames. Components
 * enter and leave those lists as they are enabled, activated, copied or destroyed, and bursts
 * follow the engine's scaled time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_world.h"
#include "engine/render/shadow_frustum.h"
#include "engine/scene/engine.h"

namespace {

using engine::LightShadows;
using engine::MeshRenderer;
using engine::ShadowQuality;
using engine::Vec3;

// The unnamed namespace keeps this helper local, so another test source can define the same name
// without a clash at link time.
std::unique_ptr<engine::Engine> quietEngine() {
    engine::EngineOptions options;
    options.echoLog = false;
    return std::make_unique<engine::Engine>(options);
}

// The weaker of the two wins: the setting can turn Soft into Hard or None, but it cannot give
// shadows to a light that asks for None.
TEST(LightShadows, QualitySettingCapsWhatALightAsksFor) {
    struct Case {
        LightShadows asked;
        ShadowQuality quality;
        LightShadows drawn;
    };
    const Case cases[] = {
        {LightShadows::Soft, ShadowQuality::All, LightShadows::Soft},
        {LightShadows::Hard, ShadowQuality::All, LightShadows::Hard},
        {LightShadows::None, ShadowQuality::All, LightShadows::None},
        {LightShadows::Soft, ShadowQuality::HardOnly, LightShadows::Hard},
        {LightShadows::Hard, ShadowQuality::HardOnly, LightShadows::Hard},
        {LightShadows::None, ShadowQuality::HardOnly, LightShadows::None},
        {LightShadows::Soft, ShadowQuality::Disable, LightShadows::None},
        {LightShadows::Hard, ShadowQuality::Disable, LightShadows::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Light::effectiveShadows(c.asked, c.quality), c.drawn)
            << static_cast<int>(c.asked) << " under " << static_cast<int>(c.quality);
    }
}

TEST(ShadowFrustum, CoversTheSphereAndKeepsCastersBetweenItAndTheLight) {
    // The direction in which the light travels, so a step towards the light is a step along
    // -light.
    const Vec3 light = glm::normalize(Vec3(0.6f, -0.77f, 0.22f));
    const Vec3 centre(10, 0, 20);
    const float radius = 30;
    engine::ShadowFrustum f = engine::fitShadowFrustum(light, centre, radius, 2048, 50);
    // Drops w without dividing by it, which is right only for a parallel projection, where w stays
    // 1.
    auto clip = [&](Vec3 p) { return Vec3(f.viewProjection * glm::vec4(p, 1.0f)); };
    const Vec3 offsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 o : offsets) {
        // One percent inside the sphere leaves 0.3 units of slack, about ten texels of 60 / 2048 =
        // 0.029, so a shift of the map by a texel does not push these points out.
        Vec3 c = clip(centre + o * (radius * 0.99f));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(std::fabs(c[axis]), 1.0f) << "offset " << o.x << o.y << o.z;
        }
    }
    // A caster 40 m towards the light still lands in the map, nearer than the centre.
    Vec3 caster = clip(centre - light * 40.0f);
    EXPECT_GE(caster.z, -1.0f);
    EXPECT_LT(caster.z, clip(centre).z);
    EXPECT_NEAR(f.texelWorldSize, 2 * radius / 2048, 1e-6f);
}

TEST(ShadowFrustum, MovingTheCameraShiftsTheMapByWholeTexels) {
    // A fixed point must fall on the same spot inside its texel wherever the camera
    // is, or shadow edges crawl as the player walks.
    const Vec3 light(0.3f, -1, 0.4f);
    const Vec3 point(3.3f, 0.7f, -1.9f);
    auto texelFraction = [&](Vec3 centre) {
        engine::ShadowFrustum f = engine::fitShadowFrustum(light, centre, 20, 1024);
        glm::vec4 c = f.viewProjection * glm::vec4(point, 1.0f);
        // Maps clip space from -1..1 to 0..1024 texels: 0 becomes 512. Only the part after the
        // decimal point is returned, the place inside the texel.
        float u = (c.x * 0.5f + 0.5f) * 1024.0f, v = (c.y * 0.5f + 0.5f) * 1024.0f;
        return glm::vec2(u - std::floor(u), v - std::floor(v));
    };
    glm::vec2 reference = texelFraction(Vec3(0));
    // A texel here is 40 / 1024 = 0.039 units wide. The first move is a third of that, which would
    // show as a changed fraction without snapping; the others span many texels.
    for (Vec3 centre : {Vec3(0.013f, 0, 0), Vec3(1.7f, 0.2f, -3.1f), Vec3(-12.5f, 4, 8.03f)}) {
        glm::vec2 f = texelFraction(centre);
        for (int i = 0; i < 2; ++i) {
            float d = std::fabs(f[i] - reference[i]);
            // Fractions wrap around: 0.999 and 0.001 differ by 0.998 but lie only 0.002 apart, so
            // the shorter way round is taken.
            EXPECT_LT(std::min(d, 1.0f - d), 0.02f) << centre.x << "," << centre.y;
        }
    }
}

TEST(RenderWorld, ListsExactlyTheEnabledActiveRenderers) {
    auto engine = quietEngine();
    auto& world = engine->system<engine::RenderWorld>();
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 12; ++i) {
        std::string name = "Renderer ";  // (built in two steps: g++ 12 warns on "R" + ...)
        name += std::to_string(i);
        all.push_back(&engine->createObject(name).addComponent<MeshRenderer>());
    }
    all[3]->setEnabled(false);
    all[5]->gameObject().setActive(false);
    // The first and the last entry go along with their objects, while number 7 loses just the
    // component and its object stays. Together with the disabled and the inactive one, 5 of 12
    // drop out and 7 remain.
    engine->destroy(all[0]->gameObject());
    engine->destroy(all[11]->gameObject());
    engine->destroy(*all[7]);
    engine->step();
    // The pointers to 0, 7 and 11 are stale after the step and must not be used from here on.
    std::set<MeshRenderer*> expected = {all[1], all[2], all[4], all[6], all[8], all[9], all[10]};
    std::set<MeshRenderer*> listed(world.meshRenderers().begin(), world.meshRenderers().end());
    EXPECT_EQ(listed, expected);
    // The set swallows duplicates, so a renderer listed twice shows up only in this count.
    EXPECT_EQ(world.meshRenderers().size(), expected.size());
    all[3]->setEnabled(true);
    all[5]->gameObject().setActive(true);
    // Both are back at once, without a step in between: 7 + 2 = 9.
    EXPECT_EQ(world.meshRenderers().size(), expected.size() + 2);

    // Copies of a template register; the template itself never does.
    engine::GameObject& templ = engine->createTemplate("Brick");
    templ.addComponent<MeshRenderer>(engine::MeshKind::Box, engine::Material::blasted());
    EXPECT_EQ(world.meshRenderers().size(), expected.size() + 2);
    engine::GameObject& copy = engine->instantiate(templ);
    // The copy is listed as soon as instantiate returns, which makes 10.
    EXPECT_EQ(world.meshRenderers().size(), expected.size() + 3);
    EXPECT_EQ(copy.getComponent<MeshRenderer>()->material, engine::Material::blasted());
}

TEST(Material, SwappingInTheBlastedLookIsAPlainAssignment) {
    auto engine = quietEngine();
    auto& r = engine->createObject("Part").addComponent<MeshRenderer>(
        engine::MeshKind::Box,
        engine::Material::colored("Brick", engine::Color{0.8f, 0.3f, 0.2f, 1}));
    const engine::Material blasted = engine::Material::blasted();
    r.material = blasted;
    EXPECT_EQ(r.material, blasted);
    EXPECT_EQ(r.material.name, "Blasted");
    // Dark: far below the brick's brightness.
    EXPECT_LT(r.material.color.r + r.material.color.g + r.material.color.b, 0.3f);
}

class ParticleBurstTest : public ::testing::Test {
  protected:
    // Plays on awake, from `at`.
    engine::ParticleBurst& makeBurst(Vec3 at) {
        engine::GameObject& o = engine_->createObject("Blast");
        // The position comes before the component, because the burst starts on being added and
        // should start from here.
        o.transform().setPosition(at);
        return o.addComponent<engine::ParticleBurst>();
    }
    std::unique_ptr<engine::Engine> engine_ = quietEngine();
};

TEST_F(ParticleBurstTest, ParticlesFlyOutFallAndShrinkThenTheBurstEnds) {
    auto& burst = makeBurst(Vec3(2, 1, 3));
    // Read before any step, when the whole cloud still sits at the origin.
    auto start = burst.particles();
    ASSERT_EQ(static_cast<int>(start.size()), burst.count);
    for (const auto& p : start) EXPECT_NEAR(glm::length(p.position - Vec3(2, 1, 3)), 0.0f, 1e-5f);

    for (int i = 0; i < 30; ++i) engine_->step();  // half a second
    auto later = burst.particles();
    // Nothing may have died after half a second, or the front particle below would not be a fair
    // sample of the size halfway.
    ASSERT_EQ(later.size(), start.size());
    float spread = 0;
    for (const auto& p : later) spread = std::max(spread, glm::length(p.position - Vec3(2, 1, 3)));
    EXPECT_GT(spread, 1.0f);
    EXPECT_LT(later.front().size, burst.startSize);
    EXPECT_GT(later.front().size, burst.endSize);

    // This makes 1.5 s in all, by which time the burst has to be over.
    for (int i = 0; i < 60; ++i) engine_->step();
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_TRUE(burst.particles().empty());
}

TEST_F(ParticleBurstTest, StandsStillAtTimeScaleZeroAndCanRemoveItsObject) {
    auto& burst = makeBurst(Vec3(0));
    burst.destroyWhenDone = true;
    engine::Ref<engine::GameObject> object(burst.gameObject());
    // One step first, so that the frozen time is compared at a point where the burst is already
    // under way.
    engine_->step();
    float before = burst.elapsed();
    engine_->time().timeScale = 0;
    for (int i = 0; i < 100; ++i) engine_->step();
    // Exact equality is meant: at time scale 0 not even a tiny amount may be added over 100
    // frames.
    EXPECT_EQ(burst.elapsed(), before);
    EXPECT_TRUE(burst.isPlaying());
    engine_->time().timeScale = 1;
    for (int i = 0; i < 100; ++i) engine_->step();
    // The burst went with its object, so only the Ref and the world's list are asked now.
    EXPECT_FALSE(object.alive());
    EXPECT_TRUE(engine_->system<engine::RenderWorld>().particleBursts().empty());
}

TEST_F(ParticleBurstTest, TheSameSeedGivesTheSameBurst) {
    auto& a = makeBurst(Vec3(0));
    auto& b = makeBurst(Vec3(0));
    for (int i = 0; i < 10; ++i) engine_->step();
    auto pa = a.particles(), pb = b.particles();
    ASSERT_EQ(pa.size(), pb.size());
    // Neither burst was given a seed, so both run on the default one. The same seed and number of
    // steps must give identical positions, hence no tolerance.
    for (std::size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i].position, pb[i].position);
    // Playing again throws the particles another way.
    b.play();
    for (int i = 0; i < 10; ++i) engine_->step();
    EXPECT_NE(a.particles().front().position, b.particles().front().position);
}

}  // namespace
