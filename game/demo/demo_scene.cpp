/*
 * Builds the scene in code, in two halves that share no objects: the world, then the interface.
 * Each half creates named objects, places them and adds components, passing a parent where one
 * belongs under another. The falling boxes are handed to the physics engine with a start pose and
 * spin; their looks and heights come from the loop index, so every build gives the same boxes. On
 * the interface side the score logic and the slider hold references to components made earlier, so
 * those objects have to be created first.
 */
#include "game/demo/demo_scene.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/ui.h"
#include "game/demo/demo_blast_loop.h"
#include "game/demo/demo_buildings.h"
#include "game/demo/demo_materials.h"
#include "game/demo/demo_overlay.h"
#include "game/demo/demo_score_button.h"

namespace demo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

// The falling boxes: wooden crates, painted crates, concrete and brick blocks.
Material boxLook(int i) {
    // The table points into this local set, so the result has to be a copy; a returned pointer or
    // reference would dangle.
    const DemoMaterials looks;
    const Material* kinds[] = {&looks.wood, &looks.redCrate, &looks.blueCrate, &looks.concrete,
                               &looks.brick};
    // The looks repeat every five boxes: i = 7 gives 7 % 5 = 2, the blue crate. The index must not
    // be negative.
    return *kinds[i % 5];
}

void buildWorld(engine::Engine& engine) {
    GameObject& camera = engine.createObject(kCameraObject);
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    camera.transform().setPosition(Vec3(0, 9, -22));
    camera.transform().lookAt(Vec3(0, 1, 2));
    camera.addComponent<engine::Camera>();

    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles(Vec3(50, 70, 0));
    sun.addComponent<engine::Light>();

    GameObject& ground = engine.createObject("Ground");
    ground.transform().setLocalScale(Vec3(40, 1, 40));
    auto& groundRenderer =
        ground.addComponent<MeshRenderer>(MeshKind::Plane, DemoMaterials().grass);
    groundRenderer.castShadows = false;
    // The static ground: a thick slab whose top is the plane.
    GameObject& slab = engine.createObject("GroundCollider");
    // The slab is 1 thick, so a centre at -0.5 puts its top at y = 0.
    slab.transform().setPosition(Vec3(0, -0.5f, 0));
    slab.addComponent<engine::BoxCollider>(Vec3(400, 1, 400));

    GameObject& pillar = engine.createObject(kPillarObject);
    // A height of 4 needs a centre at 2 for the foot to stand on y = 0.
    pillar.transform().setPosition(Vec3(-8, 2, -8));
    pillar.transform().setLocalScale(Vec3(1, 4, 1));
    pillar.addComponent<MeshRenderer>(MeshKind::Box, DemoMaterials().paving);
    pillar.addComponent<engine::BoxCollider>();

    GameObject& boxes = engine.createObject(kBoxesObject);
    for (int i = 0; i < kBoxCount; ++i) {
        // Ten columns and, with kBoxCount at 50, five rows. Box 24 has i = 23, so column 3 and row
        // 2, which puts it at x = -3, z = 4.
        int column = i % 10, row = i / 10;
        GameObject& box = engine.createObject("Box " + std::to_string(i + 1), &boxes);
        // Staggers the drop over seven heights from 4 to 11.8, so neighbours land at different
        // times; i = 23 gives 69 % 7 = 6, the highest.
        float height = 4.0f + static_cast<float>((i * 3) % 7) * 1.3f;
        box.transform().setPosition(Vec3(-9.0f + 2.0f * static_cast<float>(column), height,
                                         2.0f * static_cast<float>(row)));
        // The turn is repeatable rather than random: 23 * 37 % 90 is 41 degrees.
        box.transform().setEulerAngles(Vec3(0, static_cast<float>((i * 37) % 90), 0));
        box.addComponent<MeshRenderer>(MeshKind::Box, boxLook(i));
        box.addComponent<engine::BoxCollider>();
        auto& body = box.addComponent<engine::Rigidbody>();
        body.setAngularVelocity(Vec3(0.8f + 0.3f * static_cast<float>(i % 4), 0, 0.5f));
    }

    // A few round shapes, so every mesh kind shows.
    struct Shape {
        MeshKind kind;
        Vec3 position;
        Color color;
    };
    const Shape shapes[] = {{MeshKind::Sphere, Vec3(12, 0.5f, 2), Color{0.9f, 0.9f, 0.95f, 1}},
                            {MeshKind::Cylinder, Vec3(13, 1, 6), Color{0.5f, 0.4f, 0.3f, 1}},
                            {MeshKind::Cone, Vec3(12, 0.5f, 10), Color{0.3f, 0.6f, 0.3f, 1}}};
    for (const Shape& s : shapes) {
        GameObject& o = engine.createObject(std::string(engine::toString(s.kind)));
        o.transform().setPosition(s.position);
        o.addComponent<MeshRenderer>(s.kind, Material::colored("Shape", s.color, 0.5f));
        if (s.kind == MeshKind::Sphere) {
            o.addComponent<engine::SphereCollider>();
        } else {
            // The cylinder and cone collide as boxes; the mesh gives half extents and the collider
            // takes full sizes, hence the doubling.
            o.addComponent<engine::BoxCollider>(engine::meshHalfExtents(s.kind) * 2.0f);
        }
    }

    buildStreet(engine);

    GameObject& blast = engine.createObject("Blast");
    blast.transform().setPosition(Vec3(6, 1, 14));
    auto& boom = blast.addComponent<engine::AudioSource>();
    boom.clip = engine::synthesizeBlast();
    boom.volume = 0.6f;
    blast.addComponent<DemoBlastLoop>();
}

void buildInterface(engine::Engine& engine) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.setLayer(engine::layers::kUI);
    canvas.addComponent<engine::Canvas>(Vec2(1920, 1080), 0.5f);
    engine.createObject("EventSystem").addComponent<engine::EventSystem>();

    GameObject& panel = engine.createObject("DemoPanel", &canvas);
    panel.addComponent<UiRect>(UiRect::at({0, 0}, {40, 40}, {600, 320}));
    panel.addComponent<engine::Image>(Color{0.08f, 0.10f, 0.16f, 0.85f});

    GameObject& score = engine.createObject(kScoreTextObject, &panel);
    score.addComponent<UiRect>(UiRect::at({0, 0}, {32, 24}, {540, 96}));
    auto& scoreText =
        score.addComponent<engine::Text>("Очков 300", 64, engine::TextAnchor::MiddleLeft);
    scoreText.color = Color{1, 1, 1, 1};
    scoreText.wordWrap = false;
    scoreText.raycastTarget = false;

    GameObject& button = engine.createObject(kButtonObject, &panel);
    button.addComponent<UiRect>(UiRect::at({0, 0}, {32, 136}, {340, 84}));
    auto& buttonImage = button.addComponent<engine::Image>(Color{0.20f, 0.45f, 0.85f, 1});
    auto& buttonComponent = button.addComponent<engine::Button>();
    auto& click = button.addComponent<engine::AudioSource>();
    click.clip = engine::synthesizeClick();

    GameObject& label = engine.createObject("Label", &button);
    label.addComponent<UiRect>(UiRect::fill());
    auto& labelText =
        label.addComponent<engine::Text>("+50 очков", 36, engine::TextAnchor::MiddleCenter);
    labelText.color = Color{1, 1, 1, 1};
    // The label covers the whole button, so it must let the pointer through for the button beneath
    // to get the click.
    labelText.raycastTarget = false;

    // The logic sits on the panel and reaches the other parts through the references set here. Its
    // start() rewrites the text from its own score of 300, so the literal given to the text above
    // is replaced.
    auto& logic = panel.addComponent<DemoScoreButton>();
    logic.scoreText = scoreText;
    logic.buttonImage = buttonImage;
    logic.clickSound = click;
    buttonComponent.onClick.bind(logic, &DemoScoreButton::AddPoints);

    GameObject& slider = engine.createObject(kSliderObject, &panel);
    slider.addComponent<UiRect>(UiRect::at({0, 0}, {32, 254}, {536, 36}));
    slider.addComponent<engine::Image>(Color{0.25f, 0.27f, 0.32f, 1});
    GameObject& fill = engine.createObject("Fill", &slider);
    auto& fillRect = fill.addComponent<UiRect>(UiRect::fill());
    auto& fillImage = fill.addComponent<engine::Image>(Color{0.95f, 0.62f, 0.20f, 1});
    fillImage.raycastTarget = false;
    GameObject& handle = engine.createObject("Handle", &slider);
    auto& handleRect = handle.addComponent<UiRect>(UiRect::at({0, 0}, {0, 0}, {28, 12}));
    // A middle pivot keeps the handle centred on its position.
    handleRect.pivot = Vec2(0.5f, 0.5f);
    handle.addComponent<engine::Image>(Color{1, 1, 1, 1});
    auto& sliderComponent = slider.addComponent<engine::Slider>(0.0f, 1.0f, 0.0f);
    sliderComponent.fillRect = fillRect;
    sliderComponent.handleRect = handleRect;
    // Set after both rectangles are assigned, so the step from 0 to 0.7 finds them in place.
    sliderComponent.setValue(0.7f);

    // Kept outside the canvas, because it draws through the immediate-mode GUI and needs no
    // UiRect.
    engine.createObject("ImmediateGui").addComponent<DemoOverlay>();
}

}  // namespace

void buildDemoScene(engine::Engine& engine) {
    buildWorld(engine);
    buildInterface(engine);
}

}  // namespace demo
