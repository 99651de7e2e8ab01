// Feedback for the player's actions: an armed bomb blinks and ticks, a freed part
// shows its "+50" where it was, buttons have a hover and a pressed look and click.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/destruction/armed_look.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_pops.h"
#include "game/flow/click_sound.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using engine::Vec3;
using game_test::bodyOf;
using game_test::GameFixture;

// Builds each scene by hand, advances it by frames or game seconds, and reads the counters and
// colours the feedback components expose. The bomb test sets the armed flag itself, so the look is
// checked apart from the way a player arms a bomb. The pop tests share a helper that runs one
// frame before the first pop. The button test takes one button through hover, press and release,
// with a frame after each input change before the result is read.
class FeedbackTest : public GameFixture {};

TEST_F(FeedbackTest, AnArmedBombBlinksItsFuseAndTicksAnUnarmedOneDoesNot) {
    ExplosionCol& b = game_test::bomb(engine, Vec3(0, 1, 3), false);
    engine::GameObject& fuse = object("Fuse", &b.gameObject());
    auto& fuseLook = fuse.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Cylinder, engine::Material::colored("Fuse", {0.7f, 0.6f, 0.3f, 1}));
    auto& tick = b.gameObject().addComponent<engine::AudioSource>();
    tick.clip = engine::synthesizeClick();
    auto& look = b.gameObject().addComponent<ArmedLook>();
    look.bomb = b;
    look.fuse = fuseLook;
    look.tick = tick;
    // Kinematic, so gravity cannot carry the bomb off during the three seconds or so that the test
    // runs.
    bodyOf(b.gameObject()).setKinematic(true);
    const engine::Color unlit = fuseLook.material.color;

    runGameSeconds(2);
    EXPECT_FALSE(look.Lit());
    EXPECT_EQ(look.Ticks(), 0);
    EXPECT_EQ(fuseLook.material.color, unlit);

    b.isActivate = true;
    frames(1);
    EXPECT_TRUE(look.Lit()) << "lit from the frame it is armed";
    EXPECT_EQ(fuseLook.material.color, look.litColor);
    EXPECT_EQ(look.Ticks(), 1);
    bool sawUnlit = false;
    for (int i = 0; i < 60; ++i) {  // one second: two blinks
        frames(1);
        // Sampled after each frame, because the state at the end of the second alone would not
        // show that the fuse ever went dark.
        sawUnlit = sawUnlit || !look.Lit();
    }
    EXPECT_TRUE(sawUnlit);
    // The tick of the arming frame plus two in the 60 frames after it, so one blink takes half a
    // second.
    EXPECT_EQ(look.Ticks(), 3) << "one tick per blink";
}

class PopsTest : public GameFixture {
  protected:
    ScorePops& pops() {
        playerLook().transform().setPosition(Vec3(0, 1, 0));
        engine::GameObject& c = canvas();
        auto& p = c.addComponent<ScorePops>();
        p.canvas = *c.getComponent<engine::Canvas>();
        // The component gets its first frame before any pop is asked for; whatever it creates then
        // is already included when a test counts the scene objects.
        frames(1);
        return p;
    }
};

TEST_F(PopsTest, ABlastShowsAPopAtEveryPartItScores) {
    ScorePops& p = pops();
    auto& score = object("ScoreControl").addComponent<ScoreControl>();
    score.AllBuild = 100;
    game_test::buildingPart(engine, "A", Vec3(-1, 1, 6));
    game_test::buildingPart(engine, "B", Vec3(1, 1, 6));
    game_test::buildingPart(engine, "Loose", Vec3(0, 3, 6), true, false);
    ExplosionCol& b = game_test::bomb(engine, Vec3(0, 1, 5));
    frames(1);
    b.Explode();
    // Read with no frame in between, so the pops have to appear within the Explode call itself.
    EXPECT_EQ(p.Live(), 2) << "the two scoring parts; the one without ObjectHit scores nothing";
    runGameSeconds(p.lifeSeconds + 0.1);
    EXPECT_EQ(p.Live(), 0) << "each pop is short";
}

TEST_F(PopsTest, PopsReuseTheirPoolAndTheOldestGivesWay) {
    ScorePops& p = pops();
    const std::size_t objects = engine.sceneObjects().size();
    // No frame runs during the loop, so no pop can expire and free its place: the last two thirds
    // must take over places already in use.
    for (int i = 0; i < ScorePops::kPool * 3; ++i) p.Pop(Vec3(0, 1, 5), 50);
    frames(1);
    EXPECT_EQ(p.Live(), ScorePops::kPool);
    EXPECT_EQ(engine.sceneObjects().size(), objects) << "no object is made per pop";
}

TEST_F(FeedbackTest, ButtonsLookHoveredAndPressedAndEveryClickSounds) {
    engine::GameObject& c = canvas();
    engine::GameObject& b = object("Button", &c);
    // 200 x 100 about the middle of the canvas covers 540 to 740 across and 310 to 410 down, so
    // the pointer position below falls inside.
    b.addComponent<engine::UiRect>(engine::UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 100}));
    b.addComponent<engine::Image>(engine::Color{0.2f, 0.5f, 0.9f, 1});
    auto& button = b.addComponent<engine::Button>();
    // Below 1, which leaves the hover tint room to be brighter.
    button.colors.normalColor = engine::Color{0.86f, 0.86f, 0.86f, 1};
    auto& source = c.addComponent<engine::AudioSource>();
    source.clip = engine::synthesizeClick();
    auto& sound = c.addComponent<ClickSound>();
    sound.source = source;
    frames(1);
    const engine::Vec2 centre(640, 360);  // the canvas is 1280 x 720
    engine.input().setMousePosition(centre);
    frames(1);
    EXPECT_EQ(button.currentState(), engine::SelectionState::Highlighted);
    EXPECT_GT(button.currentTint().r, button.colors.normalColor.r) << "brighter under the pointer";
    engine.input().setMouseButton(engine::MouseButton::Left, true);
    frames(1);
    EXPECT_EQ(button.currentState(), engine::SelectionState::Pressed);
    EXPECT_LT(button.currentTint().r, button.colors.normalColor.r) << "darker pressed";
    engine.input().setMouseButton(engine::MouseButton::Left, false);
    frames(1);
    EXPECT_EQ(sound.Clicks(), 1);
    // A press made from code counts too, and at once: no frame runs before the count is read.
    button.press();
    EXPECT_EQ(sound.Clicks(), 2);
}

}  // namespace
