/*
 * Builds the sandbox's whole canvas in code and returns references to the widgets that other code
 * has to drive. Creation order matters, because widgets made later are drawn over earlier ones:
 * the phone look pad comes first and the top-up panel last. Looks and widget names come from a
 * fixed table here, while phrases, template counts and the priced flag come from the content
 * passed in, and both are read with the same category index. Widgets meant for one kind of device
 * are gathered in two lists, and nothing here decides which list is shown.
 */
#include "game/construction/sandbox_interface.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/ui.h"
#include "game/construction/plate_first_hint.h"
#include "game/flow/interface_builder.h"
#include "kits/effects/animator.h"
#include "kits/effects/animator_controller.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "kits/fps/touch_button.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;

using namespace ui_palette;

// The construction panels are a shade more see-through than the level's.
constexpr Color kPanel = panel(0.88f);
// The look pad fills the whole canvas, so its tint stays at 6% opacity; a stronger one would veil
// the view.
constexpr Color kPad{1, 1, 1, 0.06f};

// The look and names of each category's widgets; its phrases and templates come from
// the content catalogue.
struct Category {
    const char* panel;
    const char* button;
    // Joined with a number counted from 1 to name the template buttons: "Tree" at index 0 becomes
    // "Tree1".
    const char* templatePrefix;
    Color color;
};

// Built once, on the first call. The rows must keep the order of the content array, since row c is
// paired with content[c]; the plates must also stay at index 0, with a category that waits for a
// plate at index 1, because the plate hint watches that button.
const std::array<Category, kCategories>& categories() {
    static const std::array<Category, kCategories> kAll = {{
        {"PanelPlane", "PlaneButton", "Plane", Color{0.3f, 0.55f, 0.3f, 1}},
        {"PanelTree", "TreeButton", "Tree", Color{0.22f, 0.5f, 0.28f, 1}},
        {"PanelHouse", "HouseButton", "House", Color{0.7f, 0.38f, 0.26f, 1}},
        {"PanelRoad", "RoadButton", "Road", Color{0.32f, 0.33f, 0.38f, 1}},
        {"PanelFence", "FenceButton", "Fence", Color{0.55f, 0.45f, 0.3f, 1}},
    }};
    return kAll;
}

void buildPhoneControls(InterfaceBuilder& ui, GameObject& canvas, SandboxInterface& out) {
    // The look pad lies under everything else on the canvas (made first, drawn first).
    GameObject& pad = ui.panel("FlyLookPad", canvas, UiRect::fill(), kPad);
    out.lookPad = pad.addComponent<kits::fps::LookPad>();
    out.phoneOnly.push_back(pad);

    auto& joystick = ui.joystick("FlyJoystick", canvas, UiRect::at({0, 1}, {40, -30}, {260, 260}),
                                 Color{1, 1, 1, 0.18f}, "Handle", 110);
    out.joystick = joystick;
    out.phoneOnly.push_back(joystick.gameObject());

    // Stands above the joystick: that one is 260 high and starts 30 above the bottom edge, so it
    // ends at 290, and this button starts at 310, leaving a gap of 20.
    GameObject& speed = ui.panel("SpeedUp", canvas, UiRect::at({0, 1}, {40, -310}, {150, 150}),
                                 Color{0.9f, 0.55f, 0.16f, 0.75f});
    out.speedUp = speed.addComponent<kits::fps::TouchButton>();
    ui.text("Label", speed, UiRect::fill(Vec2(6), Vec2(6)), "SandboxSpeedUp", 30,
            TextAnchor::MiddleCenter);
    out.phoneOnly.push_back(speed);
}

// Places the four buttons in a row measured from the bottom right corner. Each x offset is 166
// after the last, which is the 150 width plus a gap of 16, so a new size or another button means
// working out the offsets again. They are left active here, unlike the panels.
void buildInstallButtons(InterfaceBuilder& ui, GameObject& canvas, SandboxInterface& out) {
    const Vec2 size{150, 120};
    out.rotateLeft = ui.button("RotateLeft", canvas, UiRect::at({1, 1}, {-676, -330}, size), kBlue,
                               "SandboxRotateLeft", 28);
    out.rotateRight = ui.button("RotateRight", canvas, UiRect::at({1, 1}, {-510, -330}, size),
                                kBlue, "SandboxRotateRight", 28);
    out.confirm = ui.button("Confirm", canvas, UiRect::at({1, 1}, {-344, -330}, size), kGreen,
                            "SandboxConfirm", 30);
    out.cancel = ui.button("Cancel", canvas, UiRect::at({1, 1}, {-178, -330}, size), kRed,
                           "SandboxCancel", 30);
}

}  // namespace

SandboxInterface buildSandboxInterface(engine::Engine& engine,
                                       const std::array<CatalogueCategory, kCategories>& content) {
    SandboxInterface out;
    InterfaceBuilder ui(engine);
    GameObject& canvas = ui.canvas("ConstructCanvas");
    out.canvas = canvas;

    buildPhoneControls(ui, canvas, out);

    // Points, top left.
    const InterfaceBuilder::Points points = ui.pointsBox(canvas, "ConstructScore", kWhite);
    out.score = points.text;
    out.scoreAnim = points.pop;

    out.pauseButton = ui.button("PauseButton", canvas, UiRect::at({1, 0}, {-24, 24}, {104, 104}),
                                kGrey, "", 44, "II");

    // The main panel: a column of category and action buttons.
    GameObject& main =
        ui.panel("PanelMain", canvas, UiRect::at({0, 0}, {24, 150}, {320, 610}), kBar);
    out.panelMain = main;
    const auto& all = categories();
    const Vec2 buttonSize{288, 72};
    // The column starts 16 down and steps by 84, a 72 high button plus a gap of 12. With five
    // categories the reset button lands at 436 and the score button at 520, ending at 592 inside
    // the 610 high panel. Another category would need a taller panel and a lower walk button and
    // hint.
    float y = 16;
    for (int c = 0; c < kCategories; ++c) {
        out.categoryButtons[c] =
            ui.button(all[c].button, main, UiRect::at({0, 0}, {16, y}, buttonSize), all[c].color,
                      content[c].phrase, 32);
        y += 84;
    }
    out.resetButton = ui.button("ResetButton", main, UiRect::at({0, 0}, {16, y}, buttonSize), kRed,
                                "SandboxReset", 32);
    y += 84;
    out.addScoreButton = ui.button("AddScoreButton", main, UiRect::at({0, 0}, {16, y}, buttonSize),
                                   kOrange, "SandboxAddScore", 32);
    // On phones the labels name no keys.
    auto phoneLabel = [&](engine::Button& button, const char* phrase, int size) {
        // The button ends up with two labels, one for each device list, so the lists must be
        // applied for the right one to show.
        const InterfaceBuilder::DeviceLabels labels = ui.phoneLabel(button, phrase, size);
        out.desktopOnly.push_back(labels.desktop);
        out.phoneOnly.push_back(labels.phone);
    };
    phoneLabel(*out.resetButton, "SandboxResetPhone", 32);
    phoneLabel(*out.addScoreButton, "SandboxAddScorePhone", 32);

    // The walk button, below the column; shown once there is something to walk on.
    out.playerSpawnButton =
        ui.button("PlayerSpawnButton", canvas, UiRect::at({0, 0}, {24, 776}, {320, 84}), kBlue,
                  "SandboxWalk", 34);
    phoneLabel(*out.playerSpawnButton, "SandboxWalkPhone", 34);
    // It is a child of the canvas and not of the column, so hiding the column while a category is
    // open does not hide this button.
    out.playerSpawnButton->gameObject().setActive(false);

    // In that place until a plate is down: why the other categories do not open yet. It
    // belongs to the buttons' column, so it goes with it while a category is open.
    GameObject& plateFirst =
        ui.text("PlateFirstHint", main, UiRect::at({0, 0}, {0, 626}, {320, 84}),
                "SandboxPlateFirst", 28, TextAnchor::MiddleLeft, kLabel)
            .gameObject();
    // The component sits on the column and not on the hint text: once it had switched its own
    // object off, it would get no more updates and could not show the hint again. The hint's y of
    // 626 inside a panel placed at 150 gives 776, the walk button's place.
    auto& plateHint = main.addComponent<PlateFirstHint>();
    plateHint.gate = out.categoryButtons[1];
    plateHint.hint = plateFirst;

    // The category panels, one row of template buttons across the top.
    for (int c = 0; c < kCategories; ++c) {
        const int count = static_cast<int>(content[c].templates.size());
        // There is one slot of 236 (a 220 wide button and a gap of 16) for each template and one
        // more for Back. Three templates give 40 + 4 * 236 = 984, with buttons at 24, 260 and 496
        // and Back at 732. A category with no templates still gets a 276 wide panel holding Back
        // alone.
        const float width = 40.0f + static_cast<float>(count + 1) * 236.0f;
        GameObject& panel =
            ui.panel(all[c].panel, canvas, UiRect::at({0.5f, 0}, {0, 140}, {width, 180}), kPanel);
        out.categoryPanels[c] = panel;
        for (int i = 0; i < count; ++i) {
            const std::string name = all[c].templatePrefix + std::to_string(i + 1);
            const std::string& phrase = content[c].templates[static_cast<std::size_t>(i)].phrase;
            // A template without a phrase shows its widget name as its label, so the button is not
            // left blank.
            auto& b =
                ui.button(name, panel,
                          UiRect::at({0, 0}, {24 + 236.0f * static_cast<float>(i), 24}, {220, 132}),
                          all[c].color, phrase, 30, phrase.empty() ? name : "");
            out.templateButtons[c].push_back(b);
            if (content[c].priced) {
                // Added in the same pass as the button, so price i belongs to template button i.
                // For a category that is not priced this list stays empty, so check the flag or
                // the size before indexing it.
                out.templatePrices[c].push_back(
                    ui.text("Price", b.gameObject(), UiRect::at({0.5f, 1}, {0, -4}, {200, 36}), "",
                            24, TextAnchor::LowerCenter, kWhite, "0"));
                // A house the points do not reach yet reads as greyed out.
                ui.showLocked(b);
            }
        }
        out.backButtons[c] =
            ui.button("Back", panel,
                      UiRect::at({0, 0}, {24 + 236.0f * static_cast<float>(count), 24}, {220, 132}),
                      kGrey, "SandboxBack", 32);
        // All category panels share the same spot at the top centre, so they start hidden and only
        // one should be open at a time.
        panel.setActive(false);
    }

    GameObject& info =
        ui.panel("InfoPlayer", canvas, UiRect::at({0.5f, 0}, {0, 340}, {1100, 96}), kBar);
    out.desktopOnly.push_back(ui.text("Text", info, UiRect::fill(Vec2(16), Vec2(16)),
                                      "SandboxInfoPlayer", 38, TextAnchor::MiddleCenter)
                                  .gameObject());
    out.phoneOnly.push_back(ui.text("TextPhone", info, UiRect::fill(Vec2(16), Vec2(16)),
                                    "SandboxInfoPlayerPhone", 38, TextAnchor::MiddleCenter)
                                .gameObject());
    // The box lies over the view, so it must not catch the pointer, or clicks and touches on it
    // would not reach what is behind. The Image is used without a check, which relies on the panel
    // having one.
    info.getComponent<engine::Image>()->raycastTarget = false;
    info.setActive(false);
    out.infoPlayer = info;

    buildInstallButtons(ui, canvas, out);

    GameObject& keys = ui.text("KeysHint", canvas, UiRect::at({0.5f, 1}, {0, -18}, {1600, 48}),
                               "SandboxKeys", 26, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.85f})
                           .gameObject();
    out.desktopOnly.push_back(keys);

    // The top-up panel, in the middle.
    GameObject& topUp =
        ui.panel("TopUpPanel", canvas, UiRect::at({0.5f, 0.5f}, {0, 0}, {760, 420}), kPanel);
    ui.text("Title", topUp, UiRect::at({0.5f, 0}, {0, 30}, {700, 150}), "SandboxTopUpTitle", 40,
            TextAnchor::MiddleCenter);
    out.topUpButton =
        ui.button("TopUpButton", topUp, UiRect::at({0.5f, 1}, {-150, -40}, {380, 120}), kGreen,
                  "SandboxTopUpButton", 34);
    out.topUpClose = ui.button("TopUpClose", topUp, UiRect::at({0.5f, 1}, {210, -40}, {200, 120}),
                               kGrey, "SandboxClose", 32);
    // Hidden only after its children are built; it stays so until other code opens it through the
    // returned reference.
    topUp.setActive(false);
    out.topUpPanel = topUp;
    return out;
}
