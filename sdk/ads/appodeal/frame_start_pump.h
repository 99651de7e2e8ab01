#pragma once
// FrameStartPump: work run on the main thread at the start of every frame, before the
// components' per-frame updates (an engine system). The Appodeal module delivers the
// network callbacks queued since the last frame from here.
//
// A task that throws is written to the engine log as an error line and the frame goes
// on, as with the engine's own hooks. Tasks may add or remove tasks while they run.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/engine_system.h"

namespace engine {
class Engine;
}

namespace vendrik::QuorviGames::AppodealSupport {

class FrameStartPump final : public engine::EngineSystem {
  public:
    using Task = std::function<void()>;

    explicit FrameStartPump(engine::Engine& engine) : engine(engine) {}

    // Adds a task; the returned id removes it again.
    std::uint64_t Add(Task task);
    void Remove(std::uint64_t id);

    void update() override;

  private:
    struct Entry {
        std::uint64_t id;
        Task task;
    };

    engine::Engine& engine;
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
};

}  // namespace vendrik::QuorviGames::AppodealSupport
