/*
 * Builds the settings panel and its key bindings panel out of interface elements, hidden at first,
 * and runs them afterwards. Most controls are bound straight to PlayerSettings, so a change by the
 * player goes there without passing through SettingsPanel; refresh brings values the other way,
 * from the stored settings to the controls, without raising their events. Rebinding a key is
 * spread over frames: StartRebind begins a capture and remembers the row in waiting_, update waits
 * for the input, and finishRebind applies or refuses it and writes the outcome. While waiting_ is
 * set, update does nothing else.
 */
#include "game/flow/settings_panel.h"

#include <cctype>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/ui.h"
#include "game/flow/fit_to_width.h"
#include "game/flow/graphics_quality.h"
#include "game/flow/interface_builder.h"
#include "game/flow/player_settings.h"
#include "game/flow/sensetive.h"
#include "game/flow/slider_value_text.h"
#include "kits/localization/localization.h"
#include "kits/localization/localized_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;
using namespace ui_palette;

// Opaque: the panel is larger than the pause panel and reaches over the level's top
// buttons, which must not show through it.
constexpr Color kPanel = panel(1);
constexpr Color kTrack{0.12f, 0.14f, 0.2f, 0.95f};
// The order has to follow the numeric values of GraphicsQuality: the index of a name is passed to
// ChooseQuality, which casts it, and refresh compares it with the chosen quality.
constexpr const char* kQualityNames[] = {"QualityLow", "QualityMedium", "QualityHigh",
                                         "QualityAuto"};

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold. The result completes names such as "Action" + name, so "jump" would give
// "ActionJump".
std::string capitalised(std::string_view name) {
    std::string s(name);
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string tr(engine::Engine& engine, const std::string& phrase) {
    return kits::localization::Localization::of(engine).translation(phrase);
}

// These actions get a prompt of their own in StartRebind, and they are the ones finishRebind lets
// Delete leave without a key.
bool lookAction(PlayerAction action) {
    return action == PlayerAction::LookLeft || action == PlayerAction::LookRight ||
           action == PlayerAction::LookUp || action == PlayerAction::LookDown;
}

// The search goes on behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, or the loop would never end.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A row of the panel: its label on the left, `widgetWidth` wide room on the right.
struct Row {
    // Both are references, so a Row must not outlive the builder and the box it was made for.
    InterfaceBuilder& ui;
    GameObject& box;
    float y;
    UiRect widget(float width, float height) const {
        // Centres the widget in the 70 high row: a slider 26 high starts 22 below the row's top, a
        // toggle 60 high starts 5 below.
        return UiRect::at({0, 0}, {560, y + (70 - height) * 0.5f}, {width, height});
    }
};

// The phrase serves both as the text and, with "Label" added, as the object's name, so two rows of
// a box with the same phrase would share a name.
Row labelRow(InterfaceBuilder& ui, GameObject& box, float y, const std::string& phrase) {
    ui.text(phrase + "Label", box, UiRect::at({0, 0}, {70, y}, {470, 70}), phrase, 34,
            TextAnchor::MiddleLeft, kLabel);
    return {ui, box, y};
}

engine::Slider& slider(engine::Engine& engine, InterfaceBuilder& ui, const Row& row,
                       const std::string& name, float min, float max, float value,
                       bool percent = false) {
    GameObject& o = ui.panel(name, row.box, row.widget(440, 26), kTrack);
    auto& s = o.addComponent<engine::Slider>(min, max, value);
    s.colors.highlightedColor = kWhite;
    GameObject& fill = ui.panel(name + "Fill", o, UiRect::fill(), kBlue);
    // The fill and the handle lie over the track, which carries the Slider; with their raycasts
    // off, the pointer reaches the track instead of stopping at them.
    fill.getComponent<engine::Image>()->raycastTarget = false;
    s.fillRect = *fill.getComponent<UiRect>();
    GameObject& handle =
        ui.panel(name + "Handle", o, UiRect::at({0, 0.5f}, {0, 0}, {30, 50}), kWhite);
    handle.getComponent<engine::Image>()->raycastTarget = false;
    s.handleRect = *handle.getComponent<UiRect>();
    // The text starts empty, as SliderValueText is given the slider to read from. It stands at
    // 1020, clear of the track, which ends at 560 + 440 = 1000.
    auto& shown = ui.text(name + "Value", row.box, UiRect::at({0, 0}, {1020, row.y}, {120, 70}), "",
                          30, TextAnchor::MiddleRight, kLabel);
    auto& valueText = shown.gameObject().addComponent<SliderValueText>();
    valueText.slider = s;
    valueText.percent = percent;
    (void)engine;
    return s;
}

engine::Toggle& toggle(InterfaceBuilder& ui, const Row& row, const std::string& name) {
    GameObject& o = ui.panel(name, row.box, row.widget(60, 60), kTrack);
    // Starts off whatever the setting is; refresh puts the real state in when the panel opens.
    auto& t = o.addComponent<engine::Toggle>(false);
    t.colors.highlightedColor = Color{1.2f, 1.2f, 1.2f, 1};
    GameObject& check = ui.panel(name + "Check", o, UiRect::fill(Vec2(12), Vec2(12)), kOrange);
    check.getComponent<engine::Image>()->raycastTarget = false;
    t.graphic = *check.getComponent<engine::Image>();
    return t;
}

void buildBindings(engine::Engine& engine, InterfaceBuilder& ui, GameObject& canvas,
                   SettingsPanel& panel) {
    GameObject& dim = ui.panel("BindingsPanel", canvas, UiRect::fill(), Color{0, 0, 0, 0.5f});
    GameObject& box =
        ui.panel("BindingsBox", dim, UiRect::at({0.5f, 0.5f}, {0, 0}, {1500, 1040}), kPanel);
    // Narrow windows (a portrait one) get it smaller, within their width.
    box.addComponent<FitToWidth>();
    ui.text("Title", box, UiRect::at({0.5f, 0}, {0, 24}, {1300, 90}), "BindingsTitle", 56,
            TextAnchor::MiddleCenter);
    // Fills the left column with the first nine actions and the right one with the rest: action 11
    // lands at column 730 and y = 120 + 80 * 2 = 280. Two columns hold 18 actions; a nineteenth
    // would fall on the place of the tenth.
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const auto action = static_cast<PlayerAction>(i);
        const std::string name = capitalised(actionName(action));
        constexpr std::size_t kPerColumn = 9;
        const float column = i < kPerColumn ? 0.0f : 730.0f;
        const float y = 120.0f + 80.0f * static_cast<float>(i % kPerColumn);
        ui.text("Action" + name, box, UiRect::at({0, 0}, {60 + column, y}, {380, 72}),
                "Action" + name, 32, TextAnchor::MiddleLeft, kLabel);
        engine::Button& b =
            ui.button("Bind" + name, box, UiRect::at({0, 0}, {450 + column, y + 4}, {260, 64}),
                      kGrey, "", 32);
        // Relies on the button having a child named "Label" with a Text, as the result of find is
        // used unchecked. The button is made with an empty text because refreshRows writes the
        // key's name here.
        engine::Text* key =
            b.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
        key->gameObject().setName("Bind" + name + "Key");
        b.onClick.bind(panel, &SettingsPanel::StartRebind, static_cast<int>(i));
        // The index bound to the button above is later used as an index into rows, so the rows
        // must be added in the same order as the loop runs, without skipping an action.
        panel.rows.push_back({action, b, *key});
    }
    panel.bindingsMessage =
        ui.text("BindingsMessage", box, UiRect::at({0.5f, 1}, {0, -150}, {1400, 70}), "", 32,
                TextAnchor::MiddleCenter, Color{1, 0.8f, 0.4f, 1});
    engine::Button& back =
        ui.button("BindingsBackButton", box, UiRect::at({0.5f, 1}, {0, -30}, {420, 100}), kGreen,
                  "SettingsBack", 40);
    back.onClick.bind(panel, &SettingsPanel::CloseBindings);
    dim.setActive(false);
    panel.bindingsPanel = dim;
    (void)engine;
}

}  // namespace

// The settings must be passed in, while look may be null; then the sensitivity slider has no
// camera to act on. The panel returned is hidden, and its controls show the stored values once
// Open has refreshed them.
SettingsPanel& buildSettingsPanel(engine::Engine& engine, GameObject& canvas,
                                  PlayerSettings& settings, kits::fps::CameraLook* look) {
    InterfaceBuilder ui(engine);
    GameObject& dim = ui.panel("SettingsPanel", canvas, UiRect::fill(), Color{0, 0, 0, 0.5f});
    auto& panel = dim.addComponent<SettingsPanel>();
    panel.panel = dim;
    panel.settings = settings;
    const bool desktop = settings.desktop();
    const bool fullScreen = settings.fullScreenAvailable();

    // As tall as its rows (title, 80 each, the software hint, the bottom buttons), and
    // a little below the middle: a level's points and top buttons stay clear above it,
    // not cut off by its edge.
    const int rowCount = 5 + (fullScreen ? 1 : 0) + (desktop ? 1 : 0);
    // The count above must equal the number of next() calls below, which depend on the same two
    // flags. Five rows give 120 + 400 + 206 = 726, all seven give 886.
    const float boxHeight = 120 + 80.0f * static_cast<float>(rowCount) + 206;
    GameObject& box =
        ui.panel("SettingsBox", dim, UiRect::at({0.5f, 0.5f}, {0, 50}, {1220, boxHeight}), kPanel);
    // Wider than a portrait phone's 1080 across: there it shrinks to keep a margin.
    box.addComponent<FitToWidth>();
    panel.settingsBox = box;
    ui.text("Title", box, UiRect::at({0.5f, 0}, {0, 20}, {1100, 90}), "SettingsTitle", 60,
            TextAnchor::MiddleCenter);

    float y = 120;
    // Returns the top of the current row and moves y to the next one. After the last call y is the
    // lower end of the rows, from which the software hint is placed.
    auto next = [&] {
        float at = y;
        y += 80;
        return at;
    };
    Row volume = labelRow(ui, box, next(), "SettingsVolume");
    panel.volumeSlider = slider(engine, ui, volume, "VolumeSlider", 0, 1, settings.volume(), true);
    // Bound only after the slider has got its value, so that building the panel does not write the
    // setting back. The render scale slider keeps the same order.
    panel.volumeSlider->onValueChanged.bind(settings, &PlayerSettings::SetVolume);

    Row sensitivity = labelRow(ui, box, next(), "MenuSensitivity");
    engine::Slider& sens = slider(engine, ui, sensitivity, "SettingsSensitivitySlider", 0.5f, 6, 2);
    panel.sensitivitySlider = sens;
    // Sensitivity does not go through PlayerSettings: the Sensetive component loads it, stores it
    // and hands it to the camera look. The 2 given to the slider matches its value for a missing
    // preference.
    auto& sensetive = sens.gameObject().addComponent<Sensetive>();
    sensetive.volumeSlider = sens;
    if (look != nullptr) sensetive.camera = *look;

    Row scale = labelRow(ui, box, next(), "SettingsRenderScale");
    panel.renderScaleSlider =
        slider(engine, ui, scale, "RenderScaleSlider", 0.5f, 1, settings.renderScale(), true);
    panel.renderScaleSlider->onValueChanged.bind(settings, &PlayerSettings::SetRenderScale);

    Row invert = labelRow(ui, box, next(), "SettingsInvertLook");
    panel.invertLookToggle = toggle(ui, invert, "InvertLookToggle");
    panel.invertLookToggle->onValueChanged.bind(settings, &PlayerSettings::SetInvertLook);

    // Where full screen is not available the toggle is not built and its reference stays unset,
    // which is why refresh and update test it first. The same goes for the vsync toggle off the
    // desktop.
    if (fullScreen) {
        Row row = labelRow(ui, box, next(), "SettingsFullScreen");
        panel.fullScreenToggle = toggle(ui, row, "FullScreenToggle");
        panel.fullScreenToggle->onValueChanged.bind(settings, &PlayerSettings::SetFullScreen);
    }
    if (desktop) {
        Row row = labelRow(ui, box, next(), "SettingsVSync");
        panel.vsyncToggle = toggle(ui, row, "VSyncToggle");
        panel.vsyncToggle->onValueChanged.bind(settings, &PlayerSettings::SetVSync);
    }

    const float qualityY = next();
    labelRow(ui, box, qualityY, "SettingsQuality");
    // The four buttons start at 560, 710, 860 and 1010 and the last ends at 1150, inside the box's
    // 1220.
    for (int i = 0; i < 4; ++i) {
        engine::Button& b = ui.button(
            kQualityNames[i], box,
            UiRect::at({0, 0}, {560 + 150.0f * static_cast<float>(i), qualityY + 5}, {140, 60}),
            kGrey, kQualityNames[i], 28);
        b.onClick.bind(panel, &SettingsPanel::ChooseQuality, i);
        panel.qualityButtons[static_cast<std::size_t>(i)] = b;
    }
    GameObject& hint =
        ui.text("SoftwareHint", box, UiRect::at({0, 0}, {70, y - 6}, {1080, 50}),
                "SettingsSoftwareHint", 28, TextAnchor::MiddleLeft, Color{1, 0.8f, 0.4f, 1})
            .gameObject();
    // Hidden here and then added to the settings' own list; the panel's refresh does not touch it.
    hint.setActive(false);
    settings.softwareHints.push_back(hint);

    // With the buttons 360 wide and 390 apart, three stand at -390, 0 and 390, and two at -200 and
    // 190, close to centred.
    float x = desktop ? -390.0f : -200.0f;
    if (desktop) {
        engine::Button& bindings =
            ui.button("BindingsButton", box, UiRect::at({0.5f, 1}, {x, -40}, {360, 100}), kBlue,
                      "SettingsBindings", 36);
        bindings.onClick.bind(panel, &SettingsPanel::OpenBindings);
        x += 390;
    }
    engine::Button& reset =
        ui.button("ResetSettingsButton", box, UiRect::at({0.5f, 1}, {x, -40}, {360, 100}), kOrange,
                  "SettingsReset", 36);
    reset.onClick.bind(panel, &SettingsPanel::ResetToDefaults);
    x += 390;
    engine::Button& back =
        ui.button("SettingsBackButton", box, UiRect::at({0.5f, 1}, {x, -40}, {360, 100}), kGreen,
                  "SettingsBack", 36);
    back.onClick.bind(panel, &SettingsPanel::Close);

    // Off the desktop neither this panel nor the button that opens it exists, so rows stays empty
    // and bindingsPanel unset; the methods below have to cope with both.
    if (desktop) buildBindings(engine, ui, canvas, panel);
    dim.setActive(false);
    return panel;
}

// Only mouse button names go through the translation; a key keeps the text bindingText gives it.
std::string bindingLabel(engine::Engine& engine, const KeyBinding& binding) {
    const std::string text = bindingText(binding);
    return std::holds_alternative<engine::MouseButton>(binding) ? tr(engine, text) : text;
}

// Looks at the panel's own active flag, not at its parents, so the panel still counts as open
// while something above it is hidden.
bool SettingsPanel::isOpen() const {
    const engine::GameObject* p = panel.get();
    return p != nullptr && p->activeSelf();
}

void SettingsPanel::Open() {
    if (engine::GameObject* p = panel.get()) p->setActive(true);
    if (engine::GameObject* hidden = hideWhileOpen.get()) hidden->setActive(false);
    refresh();
}

// Also true for the rest of the frame in which the panel closed. Otherwise the key press that
// closed it could be taken as a pause press by a component that updates later in that frame.
bool SettingsPanel::holdsPauseKey() const {
    return isOpen() || closedFrame_ == engine().time().frameCount;
}

void SettingsPanel::Close() {
    // Has to come before the panel is deactivated, since isOpen reads that state. Closing a panel
    // that is not open leaves the frame number alone, so the pause key is not held back for
    // nothing.
    if (isOpen()) closedFrame_ = engine().time().frameCount;
    CloseBindings();
    if (engine::GameObject* p = panel.get()) p->setActive(false);
    if (engine::GameObject* hidden = hideWhileOpen.get()) hidden->setActive(true);
}

void SettingsPanel::OpenBindings() {
    if (engine::GameObject* b = bindingsPanel.get()) b->setActive(true);
    // Only the box is hidden. The dimmed panel around it stays active, so isOpen remains true and
    // update goes on handling the rebinding and the back keys.
    if (engine::GameObject* box = settingsBox.get()) box->setActive(false);
    if (bindingsMessage) bindingsMessage->text.clear();
    refreshRows();
}

void SettingsPanel::CloseBindings() {
    // A capture still running has to be cancelled along with the panel, or the next input would be
    // taken for a row no longer on screen. The row's "..." is replaced when OpenBindings refreshes
    // the rows.
    if (waiting_) {
        engine().input().cancelCapture();
        waiting_.reset();
    }
    if (engine::GameObject* b = bindingsPanel.get()) b->setActive(false);
    if (engine::GameObject* box = settingsBox.get()) box->setActive(true);
}

void SettingsPanel::ChooseQuality(int quality) {
    if (quality < 0 || quality > 3 || !settings) return;
    settings->SetQuality(static_cast<GraphicsQuality>(quality));
    // Recolours the buttons, so that the new choice is the highlighted one.
    refresh();
}

void SettingsPanel::ResetToDefaults() {
    if (!settings) return;
    settings->ResetToDefaults();
    // Uses setValue rather than the silent form because the change has to reach Sensetive, which
    // stores it and passes it to the camera look. It comes before refresh, which reads the stored
    // "sensa" back into the slider.
    if (sensitivitySlider) sensitivitySlider->setValue(2);
    refresh();
    refreshRows();
}

void SettingsPanel::StartRebind(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // Choosing another row while one is waiting moves the wait to it; the refresh first gives the
    // earlier row its key name back in place of "...".
    if (waiting_) refreshRows();
    waiting_ = row;
    engine().input().beginCapture();
    if (rows[static_cast<std::size_t>(row)].key)
        rows[static_cast<std::size_t>(row)].key->text = "...";
    const PlayerAction action = rows[static_cast<std::size_t>(row)].action;
    const char* prompt = action == PlayerAction::Pause ? "BindingsPromptPause"
                         : lookAction(action)          ? "BindingsPromptLook"
                                                       : "BindingsPrompt";
    if (bindingsMessage) bindingsMessage->text = tr(engine(), prompt);
}

void SettingsPanel::update() {
    engine::Input& input = engine().input();
    // While a row waits, the input belongs to it. The return below also covers the frame in which
    // the capture ends, so an Escape that cancels the rebinding does not close the panel as well.
    if (waiting_) {
        if (auto captured = input.takeCaptured()) {
            finishRebind(*captured);
        } else if (input.getPadButtonDown(engine::GamepadButton::B)) {
            // A pad player has no Escape: B gives the rebinding up.
            input.cancelCapture();
            finishRebind(std::nullopt);
        }
        return;
    }
    if (!isOpen()) return;
    // F11 switches full screen while the panel is open too: the toggle follows it.
    if (engine::Toggle* full = fullScreenToggle.get();
        full != nullptr && full->isOn() != engine().screen().fullScreen)
        full->setIsOnWithoutNotify(engine().screen().fullScreen);
    // Escape goes back whatever the pause key is; so do the pause key itself and the
    // pad's B, Back and Start.
    const bool back = input.getKeyDown(engine::Key::Escape) ||
                      ActionDown(engine(), PlayerAction::Pause) ||
                      input.getPadButtonDown(engine::GamepadButton::B) ||
                      input.getPadButtonDown(engine::GamepadButton::Back) ||
                      input.getPadButtonDown(engine::GamepadButton::Start);
    // The panel closes along with the object in closeWith once that is no longer active in the
    // scene. This is tested before the back keys and closes both levels at once.
    const engine::GameObject* with = closeWith.get();
    if (with != nullptr && !with->activeInHierarchy()) {
        Close();
    } else if (back) {
        const engine::GameObject* bindings = bindingsPanel.get();
        // One press goes back one level: from the bindings to the settings, and from there out of
        // the panel.
        if (bindings != nullptr && bindings->activeSelf()) {
            CloseBindings();
        } else {
            Close();
        }
    }
}

void SettingsPanel::finishRebind(const std::optional<engine::CapturedInput>& captured) {
    // May be called only while waiting_ is set, as it is read unchecked. The reference points into
    // rows, so it stays valid after waiting_ is reset.
    const BindingRow& row = rows[static_cast<std::size_t>(*waiting_)];
    waiting_.reset();
    std::string message;
    // Escape cancels, except for the pause key, whose own key it is: there it binds
    // the pause back to Escape. Delete leaves a look action without a key.
    if (!captured || (captured->key == engine::Key::Escape && row.action != PlayerAction::Pause)) {
        message = tr(engine(), "BindingsCancelled");
    } else {
        // If no key was captured, a mouse button must have been, since it is read without a test.
        KeyBinding binding =
            captured->key ? KeyBinding{*captured->key} : KeyBinding{*captured->button};
        // For other actions Delete stays an ordinary key and goes on to rebind like the rest.
        if (captured->key == engine::Key::Delete && lookAction(row.action)) binding = Unbound{};
        // Choosing the binding the action already has changes nothing and is reported as
        // cancelled, without asking rebind. Delete on a look action that has no key ends here too.
        if (binding == Bindings(engine()).get(row.action)) {
            message = tr(engine(), "BindingsCancelled");
        } else if (auto refusal = Bindings(engine()).rebind(row.action, binding)) {
            // A refusal either names the action that already has the key or leaves takenBy empty
            // for a reserved one; only the first message has an {action} to fill in.
            engine().log().info("Key binding refused: " + refusal->text());
            message = tr(engine(), refusal->takenBy ? "BindingsTaken" : "BindingsReserved");
            replaceAll(message, "{key}", bindingLabel(engine(), binding));
            if (refusal->takenBy)
                replaceAll(message, "{action}",
                           tr(engine(), "Action" + capitalised(actionName(*refusal->takenBy))));
        } else {
            engine().log().info("Key binding: " + std::string(actionName(row.action)) + " = " +
                                bindingName(binding));
        }
    }
    // Runs for each outcome, as the waiting row still shows "...". After a successful rebinding
    // the message is empty, which clears the prompt.
    refreshRows();
    if (bindingsMessage) bindingsMessage->text = message;
}

// The silent setters matter here: the ordinary ones would raise the change events and send the
// values just read back to the settings. Without settings nothing is refreshed, the key rows
// included.
void SettingsPanel::refresh() {
    PlayerSettings* s = settings.get();
    if (s == nullptr) return;
    refreshRows();
    if (volumeSlider) volumeSlider->setValueWithoutNotify(s->volume());
    if (renderScaleSlider) renderScaleSlider->setValueWithoutNotify(s->renderScale());
    // With no stored sensitivity the slider keeps the value it has.
    if (sensitivitySlider && engine().prefs().hasKey("sensa"))
        sensitivitySlider->setValueWithoutNotify(engine().prefs().getFloat("sensa", 2));
    if (invertLookToggle) invertLookToggle->setIsOnWithoutNotify(s->invertLook());
    // Read from the screen and not from the settings, since F11 can change it as well.
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(engine().screen().fullScreen);
    if (vsyncToggle) vsyncToggle->setIsOnWithoutNotify(s->vsync());
    const std::optional<GraphicsQuality> chosen = s->quality();
    for (std::size_t i = 0; i < qualityButtons.size(); ++i) {
        engine::Button* b = qualityButtons[i].get();
        if (b == nullptr) continue;
        // With no quality chosen no button is highlighted; a chosen value of 1 colours the second
        // button orange and the others grey.
        const bool on = chosen && static_cast<std::size_t>(*chosen) == i;
        if (auto* image = b->gameObject().getComponent<engine::Image>())
            image->color = on ? kOrange : kGrey;
    }
}

void SettingsPanel::refreshRows() {
    const KeyBindings& bindings = Bindings(engine());
    for (const BindingRow& row : rows) {
        if (row.key) row.key->text = bindingLabel(engine(), bindings.get(row.action));
    }
}

void SettingsPanel::remapRefs(const engine::RefRemapper& remap) {
    remap(panel);
    remap(bindingsPanel);
    remap(settingsBox);
    remap(closeWith);
    remap(hideWhileOpen);
    remap(settings);
    remap(volumeSlider);
    remap(sensitivitySlider);
    remap(renderScaleSlider);
    remap(fullScreenToggle);
    remap(vsyncToggle);
    remap(invertLookToggle);
    for (auto& b : qualityButtons) remap(b);
    // Each row carries two references of its own, so the rows are gone through one by one; their
    // actions are plain values and need no remapping.
    for (auto& row : rows) {
        remap(row.button);
        remap(row.key);
    }
    remap(bindingsMessage);
}
