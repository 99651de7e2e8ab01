#pragma once
// The menu: the title, a button per level of the content catalogue (locked until
// earned; beyond six, three rows of two show at a time and the list scrolls by the
// wheel, a drag or the pad's focus, row_scroller.h), the sandbox button, the sound
// button, the look sensitivity slider, "More games", the settings and (desktop) quit
// buttons, over a small town seen by a slowly circling camera. The level buttons start their level behind a
// loading panel; the sandbox button loads "Game" in the background behind another.
//
// Object names scripts use: "LevelButton1".."LevelButtonN" (in "LevelList", with
// "LevelScrollBar" shown while some are out of view), "SandboxButton",
// "LoadPanel", "LoadText", "NextButton", "SandboxLoadPanel", "SandboxLoadText",
// "SandboxNextButton", "SoundButton", "SensitivitySlider", "MoreGamesButton",
// "SettingsButton" (the settings panel, settings_panel.h), "QuitButton" (desktop
// only) and "MenuSoftwareHint" (shown on a software renderer until Low is chosen).

namespace engine {
class Engine;
}

void buildMenuScene(engine::Engine& engine);
