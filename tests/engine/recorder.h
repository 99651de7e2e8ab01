#pragma once
// A component that writes every hook it receives into a shared journal.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/time/sequencer.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Cloneable<Recorder> {
  public:
    std::shared_ptr<Journal> journal;
    std::string label;

    void note(const std::string& hook) {
        if (journal) journal->push_back(label + "." + hook);
    }

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
};

inline engine::EngineOptions quietOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

// The position of the first entry equal to `entry`, or -1.
inline int indexOf(const Journal& journal, const std::string& entry) {
    for (std::size_t i = 0; i < journal.size(); ++i) {
        if (journal[i] == entry) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace enginetest
