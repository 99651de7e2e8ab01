#pragma once
// The start-up scene (build index 0): applies the SDK's language to the game's texts
// and moves on to "Menu".

namespace engine {
class Engine;
}

void buildStartupScene(engine::Engine& engine);
