#include "sdk/ads/appodeal/frame_start_pump.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::AppodealSupport {

std::uint64_t FrameStartPump::Add(Task task) {
    const std::uint64_t id = nextId++;
    entries.push_back({id, std::move(task)});
    return id;
}

void FrameStartPump::Remove(std::uint64_t id) {
    for (Entry& entry : entries) {
        if (entry.id == id) entry.task = nullptr;  // compacted after the current run
    }
}

void FrameStartPump::update() {
    // By index: a task may add tasks (they run from the next frame on, since the loop
    // stops at the size it started with) or remove them (their slot is emptied).
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task task = entries[i].task;  // a copy: the task may remove itself
        if (!task) continue;
        try {
            task();
        } catch (const std::exception& error) {
            engine.log().error(std::string("Frame-start task failed: ") + error.what());
        } catch (...) {
            engine.log().error("Frame-start task failed: unknown exception");
        }
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& entry) { return !entry.task; }),
                  entries.end());
}

}  // namespace vendrik::QuorviGames::AppodealSupport
