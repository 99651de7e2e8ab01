/*
 * Assembles a playable level in one pass: read the level file, build the world and the interface
 * from it, create the controllers, then bind the buttons. Data goes one way, from the parsed level
 * settings into the world, the shop's slot count, the unlock key and the route to the next level.
 * The controllers are created in dependency order, since each is handed references to those made
 * before it, and the button bindings come last because they need all of them. A level file that
 * can't be found or read becomes an error line in the load result, so the scene is still built.
 */
#include "game/destruction/level_scene.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/destruction/items_control.h"
#include "game/destruction/key_hint.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_hud.h"
#include "game/destruction/player_controls.h"
#include "game/destruction/ray_cast_active.h"
#include "game/destruction/raycast_controller.h"
#include "game/destruction/rigidbody_counter.h"
#include "game/destruction/score_control.h"
#include "game/flow/content_catalogue.h"
#include "game/flow/controller.h"
#include "game/flow/cursor_control.h"
#include "game/flow/device_type.h"
#include "game/flow/fake_load_level.h"
#include "game/flow/load_level.h"
#include "game/flow/pad_navigator.h"
#include "game/flow/panel_tutorial.h"
#include "game/flow/pause_game.h"
#include "game/flow/player_settings.h"
#include "game/flow/settings_panel.h"
#include "game/flow/toggle_buttons.h"
#include "kits/effects/camera_shaker.h"
#include "kits/fps/camera_look.h"
#include "kits/fps/first_person_input.h"

namespace {

using engine::GameObject;

// The controllers that buildLogic creates and bindButtons needs again. It holds references only
// and is gone once the scene is built; the components live on the objects created in the engine.
struct LevelLogic {
    engine::Ref<ScoreControl> score;
    engine::Ref<ItemsControl> items;
    engine::Ref<PauseGame> pause;
    engine::Ref<CursorControl> cursor;
    engine::Ref<LoadLevel> loader;
    engine::Ref<PanelTutorial> tutorial;
};

// Creates the level's controllers and wires them to the world and the interface.
LevelLogic buildLogic(engine::Engine& engine, int levelNumber, const LevelData& level,
                      const LevelWorld& world, const LevelHud& hud) {
    LevelLogic logic;
    // Comes first because the same camera look is handed to the pause, cursor, score, items and
    // settings components below, and the input to the device adaptation.
    const PlayerInput controls = connectPlayerInput(world, hud);

    auto& pause = engine.createObject("PauseControl").addComponent<PauseGame>();
    pause.panelPause = hud.pausePanel;
    // The tutorial is wider than the pause box: its cut words would show on either side.
    pause.hideWhilePaused = {hud.tutorialPanel};
    pause.cameraLook = controls.look;
    logic.pause = pause;

    auto& cursor = engine.createObject("CursorControl").addComponent<CursorControl>();
    cursor.cameraLook = controls.look;
    cursor.pauseGame = pause;
    cursor.uiItems = hud.inventoryPanel;
    logic.cursor = cursor;

    // One score drives two texts, each with its own animator: the one in the top bar and the one
    // on the finish panel.
    auto& score = engine.createObject("ScoreControl").addComponent<ScoreControl>();
    score.textScore = hud.score;
    score.scoreAnim = hud.scoreAnim;
    score.textScore2 = hud.score2;
    score.scoreAnim2 = hud.score2Anim;
    score.finish = hud.finishPanel;
    score.camera = controls.look;
    score.cursorControl = cursor;
    score.unlockKey = level.settings.unlocks;
    logic.score = score;

    // The counter sits on the building's own object and reports to the score, so the score has to
    // exist by this point.
    world.building->addComponent<RigidbodyCounter>().score = score;

    auto& items = buildItemsControl(engine, level.settings, world, hud, controls.look);
    items.scoreControl = score;
    items.pauseGame = pause;
    logic.items = items;

    auto& loader = engine.createObject("LevelLoader").addComponent<LoadLevel>();
    logic.loader = loader;

    auto& tutorial = engine.createObject("Tutorial").addComponent<PanelTutorial>();
    tutorial.panelTutorial = hud.tutorialPanel;
    logic.tutorial = tutorial;

    RaycastController& grab = addPlayerHands(world, hud).grab;
    // The hardest phone throw (power 10) leaves at 25 m/s: faster bombs would pass
    // through a thin wall between two physics steps without touching it.
    grab.mobileThrowMultiplier = 2.5f;

    GameObject& adaptation = engine.createObject("Adaptation");
    auto& device = adaptation.addComponent<DeviceType>();
    device.inputPlayer = controls.input;
    device.mobileUI = hud.mobileUI;
    device.rayBool = grab;
    device.PCui = hud.desktopUI;
    auto& variants = adaptation.addComponent<Controller>();
    variants.pcGame = hud.tutorialDesktop;
    variants.mobileGame = hud.tutorialPhone;

    hud.topButtons->addComponent<ToggleButtons>();

    // The finish panel's way to the level this one unlocks, as the menu's level
    // buttons go: the loading panel, its interstitial, then its next button.
    // The unlock key "LevelK" opens the menu's button K, the catalogue's level K + 1.
    std::string nextScene = "Level" + std::to_string(levelNumber + 1);
    // Example: a level that unlocks "Level3" matches at k = 3 and leads to levels[3], the fourth
    // entry, whatever its scene is called. When no key matches, the name built from the level
    // number stays: level 3 tries "Level4", and a level numbered 0 tries "Level1".
    const auto& levels = engine.system<CatalogueSystem>().catalogue().levels;
    for (std::size_t k = 1; k < levels.size(); ++k) {
        if (level.settings.unlocks == "Level" + std::to_string(k)) nextScene = levels[k].scene;
    }
    const int nextIndex = engine.scenes().buildIndexOf(nextScene);
    // Both tests are needed: a level that unlocks nothing offers no next level even if a scene
    // with the following number exists, and a negative index means the scene list doesn't have
    // that scene. In either case the button is left unbound and not activated.
    if (!level.settings.unlocks.empty() && nextIndex >= 0) {
        auto& next = engine.createObject("NextLevelLoader").addComponent<FakeLoadLevel>();
        next.isMenu = false;
        next.allUI = {hud.finishPanel, hud.topButtons};
        next.panelLoad = hud.loadPanel;
        next.textLoad = hud.loadText;
        next.buttonNext = hud.loadNextButton->gameObject();
        hud.nextLevelButton->gameObject().setActive(true);
        // The scene index is fixed here, at build time, and passed to StartLoad on the click; the
        // loading panel's button then calls StartLevel without naming a scene again.
        hud.nextLevelButton->onClick.bind(engine::Ref<FakeLoadLevel>(next),
                                          &FakeLoadLevel::StartLoad, nextIndex);
        hud.loadNextButton->onClick.bind(engine::Ref<FakeLoadLevel>(next),
                                         [](FakeLoadLevel& l) { l.StartLevel(); });
    }

    // The player's settings, applied after the adaptation above; the pause panel's
    // settings button opens their panel in place of the pause box.
    auto& settings = engine.createObject("PlayerSettings").addComponent<PlayerSettings>();
    settings.cameraLook = controls.look;
    SettingsPanel& panel = buildSettingsPanel(engine, *hud.canvas, settings, &controls.look);
    panel.hideWhileOpen = hud.pauseBox;
    panel.closeWith = hud.pausePanel;
    hud.pauseSettingsButton->onClick.bind(panel, &SettingsPanel::Open);
    // The pause component was made long before this panel, so its link to the panel can only be
    // filled in now.
    logic.pause->settingsPanel = panel;
    engine.createObject("PadNavigator").addComponent<PadNavigator>();
    return logic;
}

// Runs after buildLogic, with its references filled in. The player must already carry a
// RayCastActive, because the lookup's result is dereferenced unchecked.
void bindButtons(const LevelLogic& logic, const LevelHud& hud, const LevelWorld& world) {
    bindPlayerButtons(logic.items, *world.player->getComponent<RayCastActive>(), hud);

    // The pause and resume buttons call the same method, so whether a click pauses or resumes is
    // decided in PauseGame, not here.
    hud.pauseButton->onClick.bind(logic.pause, &PauseGame::PauseControl);
    hud.resumeButton->onClick.bind(logic.pause, &PauseGame::PauseControl);
    for (const auto& restart : {hud.pauseRestartButton, hud.finishRestartButton})
        restart->onClick.bind(logic.loader, &LoadLevel::Restart);
    for (const auto& menu : {hud.pauseMenuButton, hud.finishMenuButton})
        menu->onClick.bind(logic.loader, &LoadLevel::ExitGame);
    hud.continueButton->onClick.bind(logic.score, &ScoreControl::Continue);

    // The desktop labels name the keys of their controls, read from the bindings.
    addKeyHint(*hud.inventoryButton, PlayerAction::Shop, [items = logic.items] {
        return items ? items->inventoryKey : KeyBinding(engine::Key::I);
    });
    addKeyHint(*hud.pauseButton, PlayerAction::Pause, [pause = logic.pause] {
        return pause ? pause->pauseKey : KeyBinding(engine::Key::Escape);
    });

    hud.tutorialButton->onClick.bind(logic.tutorial, &PanelTutorial::TutorialControl);
    hud.helpButton->onClick.bind(logic.tutorial, &PanelTutorial::TutorialControl);
}

}  // namespace

LevelLoad loadLevelFile(engine::Engine& engine, int level) {
    const ContentCatalogue& content = engine.system<CatalogueSystem>().catalogue();
    // Level numbers start at 1 and the catalogue's entries at 0: with five levels, level 5 reads
    // index 4, while 0 and 6 get no entry and fall back to a path made from the number. The lower
    // bound is checked before the cast, which would turn a negative index into a huge one.
    const CatalogueLevel* entry = level >= 1 && level <= static_cast<int>(content.levels.size())
                                      ? &content.levels[static_cast<std::size_t>(level - 1)]
                                      : nullptr;
    std::string path = entry != nullptr ? entry->file : "Levels/Level" + std::to_string(level);
    std::string name = path + ".json";
    // "unlocks" names a level of the catalogue: "Level1" up to the last of them.
    const int levelCount = static_cast<int>(content.levels.size());
    // Parsing an empty object gives a load filled in by the parser's own rules for absent fields.
    // Its errors are then replaced by one line with the real cause, so the log doesn't list
    // consequences of the empty text. Such a load returns early and doesn't get the catalogue's
    // unlock.
    auto failed = [&](const std::string& why) {
        LevelLoad load = parseLevelData("{}", name, levelCount, content.bombs);
        load.errors.assign(1, name + ": " + why + "; the level has no parts");
        return load;
    };
    if (!engine.resources().locate(path)) return failed("no such level file in the resources");
    std::string text;
    try {
        // A file that was located can still fail to load; the exception's text becomes the reason
        // in the error line.
        text = engine.resources().loadText(path, ".json");
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    LevelLoad load = parseLevelData(text, name, levelCount, content.bombs);
    // The catalogue says what finishing the level unlocks, unless the level file gives
    // an "unlocks" of its own.
    if (entry != nullptr && !load.level.settings.unlocksGiven)
        load.level.settings.unlocks = entry->unlocks;
    return load;
}

void buildLevelScene(engine::Engine& engine, int level) {
    buildLevelSceneFrom(engine, loadLevelFile(engine, level), level);
}

// The interface needs the number of bomb kinds for its shop slots, and the logic needs both the
// world and the interface, hence this order. Errors are logged before anything is built.
void buildLevelSceneFrom(engine::Engine& engine, const LevelLoad& load, int level) {
    for (const std::string& line : load.errors) engine.log().error(line);
    LevelWorld world = buildLevelWorld(engine, load.level);
    LevelHud hud = buildLevelHud(engine, static_cast<int>(load.level.settings.bombs.size()));
    LevelLogic logic = buildLogic(engine, level, load.level, world, hud);
    bindButtons(logic, hud, world);
}
