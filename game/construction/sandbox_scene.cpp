/*
 * Assembles the sandbox scene from an empty level: the world and the player's interface first,
 * then the templates, the construction camera and its interface, and last the controllers that tie
 * them together. Templates without a builder are dropped before the construction interface is
 * built, so objects, buttons and prices share one index per category. The category order is fixed
 * throughout: plate, tree, house, road, fence. The view switcher moves between the two interfaces,
 * while points and pause are shared by both. The scene is left in the construction view, with the
 * player and its interface inactive.
 */
#include "game/construction/sandbox_scene.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/core/log_text.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/ui.h"
#include "game/construction/acceleration_button.h"
#include "game/construction/building_systems.h"
#include "game/construction/construction_templates.h"
#include "game/construction/device_type_customers.h"
#include "game/construction/free_fly_camera.h"
#include "game/construction/pause_game_construct.h"
#include "game/construction/sandbox_interface.h"
#include "game/construction/sandbox_pad_controls.h"
#include "game/construction/switch_player_to_construct.h"
#include "game/destruction/items_control.h"
#include "game/destruction/items_price_and_unlock.h"
#include "game/destruction/key_hint.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/level_hud.h"
#include "game/destruction/player_controls.h"
#include "game/destruction/ray_cast_active.h"
#include "game/destruction/raycast_controller.h"
#include "game/destruction/score_control_other.h"
#include "game/flow/content_catalogue.h"
#include "game/flow/device_rect.h"
#include "game/flow/device_type.h"
#include "game/flow/interface_builder.h"
#include "game/flow/load_level.h"
#include "game/flow/pad_navigator.h"
#include "game/flow/player_settings.h"
#include "game/flow/settings_panel.h"
#include "kits/fps/camera_look.h"
#include "kits/fps/first_person_input.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "kits/fps/touch_button.h"
#include "kits/localization/localized_text.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Starts 26 units above and 32 behind the point it looks at, (0, 0, -2), so the first view tilts
// about 39 degrees down onto the ground.
GameObject& buildConstructionCamera(engine::Engine& engine, const LevelSettings& s) {
    GameObject& camera = engine.createObject("CameraConstruct");
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    camera.transform().setPosition(Vec3(0, 26, -34));
    camera.transform().lookAt(Vec3(0, 0, -2));
    auto& view = camera.addComponent<engine::Camera>();
    view.fieldOfView = 55.0f;
    applyLevelSky(view, s);
    camera.addComponent<FreeFlyCamera>();
    return camera;
}

// Carries the player's components out of buildPlayerLogic, so that the scene can link the shop to
// the pause and the switcher, and the grab and input to the device adaptation.
struct Player {
    engine::Ref<ItemsControl> items;
    engine::Ref<RaycastController> grab;
    engine::Ref<RayCastActive> arm;
    engine::Ref<kits::fps::FirstPersonInput> input;
};

// The walking player's controllers, as in a destruction level, paying from the
// sandbox's points.
Player buildPlayerLogic(engine::Engine& engine, const LevelData& data, const LevelWorld& world,
                        const LevelHud& hud, ScoreControlOther& score) {
    Player p;
    // Input is connected first because the shop needs its look component; the buttons are bound
    // last because they act on the shop and the arm.
    const PlayerInput controls = connectPlayerInput(world, hud);
    p.input = controls.input;

    auto& items = buildItemsControl(engine, data.settings, world, hud, controls.look);
    items.scoreControlOther = score;
    p.items = items;

    const PlayerHands hands = addPlayerHands(world, hud);
    p.grab = hands.grab;
    p.arm = hands.arm;

    bindPlayerButtons(p.items, p.arm, hud);
    return p;
}

// Connects the construction buttons to one BuildingSystems. The two member-pointer tables are
// indexed by category, so their order must match the button arrays and the template lists given to
// `building`; swapping two entries would make the tree button open another category's panel.
void bindConstruction(const SandboxInterface& ui, BuildingSystems& building) {
    using Toggle = void (BuildingSystems::*)();
    using Spawn = void (BuildingSystems::*)(int);
    const std::array<Toggle, kCategories> toggles = {
        &BuildingSystems::OpenClosePanelPlane, &BuildingSystems::OpenClosePanelTree,
        &BuildingSystems::OpenClosePanelHouse, &BuildingSystems::OpenClosePanelRoad,
        &BuildingSystems::OpenClosePanelFence};
    const std::array<Spawn, kCategories> spawns = {
        &BuildingSystems::PlaneSpawn, &BuildingSystems::TreeSpawn, &BuildingSystems::HouseSpawn,
        &BuildingSystems::RoadSpawn, &BuildingSystems::FenceSpawn};
    for (int c = 0; c < kCategories; ++c) {
        // Copied out so that the lambdas hold the pointer itself: they run on later clicks, when
        // this loop and its tables are gone.
        const Toggle toggle = toggles[c];
        const Spawn spawn = spawns[c];
        ui.categoryButtons[c]->onClick.bind<BuildingSystems>(
            building, [toggle](BuildingSystems& b) { (b.*toggle)(); });
        // Back calls the same toggle as the category button, so a press closes the panel which
        // that button opened.
        ui.backButtons[c]->onClick.bind<BuildingSystems>(
            building, [toggle](BuildingSystems& b) { (b.*toggle)(); });
        for (std::size_t i = 0; i < ui.templateButtons[c].size(); ++i) {
            // Zero-based, unlike the button names, which count from 1: "Tree2" calls TreeSpawn(1).
            const int index = static_cast<int>(i);
            ui.templateButtons[c][i]->onClick.bind<BuildingSystems>(
                building, [spawn, index](BuildingSystems& b) { (b.*spawn)(index); });
        }
    }
    ui.resetButton->onClick.bind(building, &BuildingSystems::ResetBuildings);
    ui.rotateLeft->onClick.bind(building, &BuildingSystems::RotateLeft);
    ui.rotateRight->onClick.bind(building, &BuildingSystems::RotateRight);
    ui.confirm->onClick.bind(building, &BuildingSystems::ConfirmPlacement);
    ui.cancel->onClick.bind(building, &BuildingSystems::CancelPreviewObject);
}

// Each category's templates, made by their builders in the catalogue's order. A
// template whose builder the game does not have is named and left out of the category
// (and of `categories`); a category left with none is the built-in one.
std::array<std::vector<engine::ObjectRef>, kCategories> buildCatalogueTemplates(
    engine::Engine& engine, std::array<CatalogueCategory, kCategories>& categories) {
    const ContentCatalogue builtIn = builtInCatalogue();
    std::array<std::vector<engine::ObjectRef>, kCategories> made;
    for (int c = 0; c < kCategories; ++c) {
        // Collects the templates that got an object, in step with made[c]. With three entries and
        // an unknown builder in the middle one, both lists end up with entries 0 and 2 at
        // positions 0 and 1.
        std::vector<CatalogueTemplate> kept;
        for (std::size_t i = 0; i < categories[c].templates.size(); ++i) {
            const CatalogueTemplate& t = categories[c].templates[i];
            TemplateBuilder build = templateBuilder(t.builder);
            if (build == nullptr) {
                // The index in the message is the position in the catalogue's own list, not the
                // position left after earlier entries were dropped.
                engine.log().error(std::string(CatalogueSystem::kResourcePath) + ".json: sandbox." +
                                   std::string(kSandboxCategories[c]) + ".templates[" +
                                   std::to_string(i) + "]: no builder named " +
                                   engine::logQuoted(t.builder) + "; the template is left out");
                continue;
            }
            made[c].push_back(build(engine));
            kept.push_back(t);
        }
        // Also true for a category that listed no templates at all, which gets the built-in one
        // without a message.
        if (kept.empty()) {
            // The whole category is replaced, its `priced` flag and prices included, so that
            // buttons and labels fit the objects made below.
            categories[c] = builtIn.sandbox[c];
            // The builder is called without a null test, so a name used in the built-in catalogue
            // must be one that templateBuilder knows.
            for (const CatalogueTemplate& t : categories[c].templates)
                made[c].push_back(templateBuilder(t.builder)(engine));
        } else {
            // Only the list changes; the category's other fields, such as `priced`, stay as the
            // catalogue gave them.
            categories[c].templates = std::move(kept);
        }
    }
    return made;
}

}  // namespace

void buildSandboxScene(engine::Engine& engine) {
    const ContentCatalogue& content = engine.system<CatalogueSystem>().catalogue();
    // Parsing an empty object leaves the level at the parser's defaults, which the lines below
    // then adjust for the sandbox.
    LevelData data =
        parseLevelData("{}", "Game", static_cast<int>(content.levels.size()), content.bombs).level;
    data.settings.title = "Game";
    data.settings.playerPosition = Vec3(0, 0, -20);
    data.settings.groundSize = engine::Vec2(200, 200);
    // A bought bomb appears in front of the player, within arming reach.
    data.settings.spawnPosition = Vec3(0, 1.45f, 1.7f);
    // Replaces whatever group the parser supplied with a default one that carries just a name.
    data.building = LevelGroup{};
    data.building.name = "Town";
    LevelWorld world = buildLevelWorld(engine, data);
    LevelHud hud = buildLevelHud(engine, static_cast<int>(data.settings.bombs.size()));
    // A copy, because buildCatalogueTemplates edits the categories while the catalogue itself
    // stays const.
    std::array<CatalogueCategory, kCategories> categories = content.sandbox;
    // Must run before buildSandboxInterface: the buttons and price labels are made from the
    // trimmed lists, so that one index picks the same template in each of them.
    const std::array<std::vector<engine::ObjectRef>, kCategories> templates =
        buildCatalogueTemplates(engine, categories);
    GameObject& camera = buildConstructionCamera(engine, data.settings);
    auto& fly = *camera.getComponent<FreeFlyCamera>();

    SandboxInterface ui = buildSandboxInterface(engine, categories);
    // The joystick and look pad exist only once the interface is built, so the camera gets them
    // here and not in buildConstructionCamera.
    fly.joystick = ui.joystick;
    fly.lookpad = ui.lookPad;
    auto& speedUp = ui.speedUp->gameObject().addComponent<AccelerationButton>();
    speedUp.button = ui.speedUp;
    speedUp.camera = fly;

    // The pause panel serves both views, on a canvas of its own above them.
    InterfaceBuilder widgets(engine);
    GameObject& overlay = widgets.canvas("SandboxOverlay");
    overlay.getComponent<engine::Canvas>()->sortingOrder = 10;
    // The player's canvas is inactive in the construction view and would hide a pause panel left
    // under it.
    hud.pausePanel->transform().setParent(&overlay.transform(), false);
    // The sandbox has no tutorial and no level to finish.
    hud.tutorialPanel->setActive(false);
    hud.helpButton->gameObject().setActive(false);

    // The player view's way back to construction, in the player's top bar where the
    // levels' help button sits: left of the pause button, which is wider on desktop
    // ("II (Esc)") than on a phone; narrow enough to leave the points box clear on a
    // portrait phone.
    auto& backButton = widgets.button("ConstructButton", *hud.topButtons,
                                      engine::UiRect::at({1, 0}, {-534, 24}, {240, 104}),
                                      ui_palette::kBlue, "SandboxConstruct", 34);
    // Holds the phone placement: x is -428 instead of -534, which is 106 units nearer the right
    // edge, because the pause button is narrower there.
    auto& backPlace = backButton.gameObject().addComponent<DeviceRect>();
    backPlace.anchor = {1, 0};
    backPlace.position = {-428, 24};
    backPlace.size = {240, 104};
    const InterfaceBuilder::DeviceLabels backLabels =
        widgets.phoneLabel(backButton, "SandboxConstructPhone", 34);
    // Added before these lists are copied into DeviceType below; a label added after that copy
    // would be missing from the device's lists.
    hud.desktopUI.push_back(backLabels.desktop);
    hud.mobileUI.push_back(backLabels.phone);

    // ---- controllers
    auto& switcher = engine.createObject("Switcher").addComponent<SwitchPlayerToConstruct>();
    auto& building = engine.createObject("BuildingSystems").addComponent<BuildingSystems>();
    // The indexes follow the category order. Each list must be the one its spawn buttons were
    // counted from, since a click passes only a position.
    building.allPlanePrefab = templates[0];
    building.allTree = templates[1];
    building.allHouse = templates[2];
    building.collapseHouses = true;
    building.allRoad = templates[3];
    building.allFence = templates[4];
    // Starts at 1 because the plate button is not one of the others; the list gets the tree,
    // house, road and fence buttons.
    for (int c = 1; c < kCategories; ++c)
        building.otherConstructionButton.push_back(ui.categoryButtons[c]);
    building.panelConstruction = ui.panelMain;
    building.panelPlane = ui.categoryPanels[0];
    building.panelTree = ui.categoryPanels[1];
    building.panelHouse = ui.categoryPanels[2];
    building.panelRoad = ui.categoryPanels[3];
    building.panelFence = ui.categoryPanels[4];
    // The switcher reads this reference too, so that a touch on the look pad counts as a touch on
    // the scene when the player is placed.
    building.LookPad = ui.lookPad->gameObject();
    for (const auto& b : {ui.rotateLeft, ui.rotateRight, ui.confirm, ui.cancel})
        building.allButtonInstallObj.push_back(b->gameObject());
    building.playerSpawn = ui.playerSpawnButton->gameObject();
    bindConstruction(ui, building);

    switcher.playerAll = hud.canvas;
    switcher.playerObj = world.player;
    switcher.constructObj = ui.canvas;
    switcher.cameraConstruct = camera;
    // The main panel must be the first entry: SpawnPlayer hides the whole list, but SetConstruct
    // shows only its front. With another panel in front, coming back from the town would open that
    // one and leave the category buttons hidden.
    switcher.allConstruct.push_back(ui.panelMain);
    for (const auto& panel : ui.categoryPanels) switcher.allConstruct.push_back(panel);
    switcher.allConstruct.push_back(ui.topUpPanel);
    switcher.playerSpawnActive = ui.playerSpawnButton->gameObject();
    // The hint lies on the construction canvas but is kept out of allConstruct, so it can show
    // while the panels are hidden.
    switcher.infoPlayer = ui.infoPlayer;
    switcher.buildingSystems = building;
    ui.playerSpawnButton->onClick.bind(switcher, &SwitchPlayerToConstruct::SpawnPlayer);
    backButton.onClick.bind(switcher, &SwitchPlayerToConstruct::SetConstruct);

    auto& score = engine.createObject("ScoreControlOther").addComponent<ScoreControlOther>();
    // Two pairs of text and animation show the same points, one in the player's interface and one
    // in the construction view.
    score.textScore = hud.score;
    score.scoreAnim = hud.scoreAnim;
    score.textScore2 = ui.score;
    score.scoreAnim2 = ui.scoreAnim;
    score.panelAddScore = ui.topUpPanel;
    score.BuildingSystems = building;
    score.canvasConstruct = ui.canvas;
    // Opening and closing share one toggle, which the pad's Y button calls as well.
    ui.addScoreButton->onClick.bind(score, &ScoreControlOther::OpenClosePanel);
    ui.topUpClose->onClick.bind(score, &ScoreControlOther::OpenClosePanel);
    ui.topUpButton->onClick.bind(score, &ScoreControlOther::ShowReward, std::string("reward_2"));

    auto& prices = engine.createObject("PriceList").addComponent<ItemsPriceAndUnlock>();
    for (int c = 0; c < kCategories; ++c) {
        // An unpriced category has an empty templatePrices list, so without this skip the indexing
        // below would run past its end.
        if (!categories[c].priced) continue;
        // Price, button and label are matched by index alone, which holds because `categories` was
        // trimmed before the buttons were built from it.
        for (std::size_t i = 0; i < ui.templateButtons[c].size(); ++i)
            prices.allItems.push_back({categories[c].templates[i].price, ui.templateButtons[c][i],
                                       ui.templatePrices[c][i]});
    }

    // Comes after the score controller because the shop takes a reference to it.
    Player player = buildPlayerLogic(engine, data, world, hud, score);

    auto& pause = engine.createObject("PauseControl").addComponent<PauseGameConstruct>();
    pause.panelPause = hud.pausePanel;
    pause.cameraLook = fly;
    player.items->pauseGameConstruct = pause;
    // Lets SetConstruct close an open shop before it hides the player's interface. It is set here,
    // apart from the switcher's other fields, because the shop has only just been built.
    switcher.itemsControl = player.items;
    // One toggle serves three buttons: pausing from either view, and resuming.
    for (const auto& b : {ui.pauseButton, hud.pauseButton, hud.resumeButton})
        b->onClick.bind(pause, &PauseGameConstruct::PauseControl);
    // The player view's labels name their keys as in the levels, "BOMBS (I)", "II (Esc)".
    addKeyHint(*hud.inventoryButton, PlayerAction::Shop);
    addKeyHint(*hud.pauseButton, PlayerAction::Pause);
    auto& loader = engine.createObject("LevelLoader").addComponent<LoadLevel>();
    hud.pauseRestartButton->onClick.bind(loader, &LoadLevel::Restart);
    hud.pauseMenuButton->onClick.bind(loader, &LoadLevel::ExitGame);

    GameObject& adaptation = engine.createObject("Adaptation");
    // The adaptation is split in two: this component takes the construction view's lists, and
    // DeviceType takes the player's.
    auto& customers = adaptation.addComponent<DeviceTypeCustomers>();
    customers.allUi = ui.phoneOnly;
    customers.PCtext = ui.desktopOnly;
    customers.cameraFly = fly;
    customers.buildingSystems = building;
    auto& device = adaptation.addComponent<DeviceType>();
    device.inputPlayer = player.input;
    device.mobileUI = hud.mobileUI;
    device.rayBool = player.grab;
    device.PCui = hud.desktopUI;

    // The player's settings, applied after the adaptation; the pause panel's settings
    // button opens their panel.
    auto& settings = engine.createObject("PlayerSettings").addComponent<PlayerSettings>();
    // May be null; then settings.cameraLook stays unset and the settings panel is built with the
    // null pointer.
    auto* look = world.camera->getComponent<kits::fps::CameraLook>();
    if (look != nullptr) settings.cameraLook = *look;
    SettingsPanel& settingsPanel = buildSettingsPanel(engine, *hud.canvas, settings, look);
    settingsPanel.hideWhileOpen = hud.pauseBox;
    settingsPanel.closeWith = hud.pausePanel;
    hud.pauseSettingsButton->onClick.bind(settingsPanel, &SettingsPanel::Open);
    pause.settingsPanel = settingsPanel;
    engine.createObject("PadNavigator").addComponent<PadNavigator>();
    auto& pad = engine.createObject("SandboxPadControls").addComponent<SandboxPadControls>();
    pad.switcher = switcher;
    pad.building = building;
    pad.score = score;
    // Both hints are found by object name, so renaming one in the interface drops it from the
    // pad's list without an error: a missing object or text component is simply skipped.
    for (engine::Transform* hint :
         {ui.infoPlayer->transform().find("Text"), ui.canvas->transform().find("KeysHint")}) {
        auto* text = hint != nullptr
                         ? hint->gameObject().getComponent<kits::localization::LocalizedText>()
                         : nullptr;
        if (text != nullptr) pad.hints.emplace_back(*text);
    }

    // The construction view first: the player and its interface wait to be placed.
    hud.canvas->setActive(false);
    // Agrees with the switcher's initial flags, both false, which stand for the construction view
    // with no spot being chosen.
    world.player->setActive(false);
}
