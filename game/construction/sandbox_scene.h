#pragma once
// Builds the sandbox scene "Game": the construction mode and the walkable town.

namespace engine {
class Engine;
}

void buildSandboxScene(engine::Engine& engine);
