#pragma once
// Test helper: a headless engine and a bus, and a record of what the pause policy
// publishes (each PauseMasterEvent with a copy of its set taken at delivery, since
// the set itself is the policy's live one, and every log record).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "recorder.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/pause_master_event.h"

namespace sdk_pause_tests {

struct PauseState {
    bool pauseValue;
    vendrik::QuorviGames::CoreModules::PauseSources sources;
    const vendrik::QuorviGames::CoreModules::PauseSources* live;
};

class PauseStateRecorder final : public vendrik::QuorviGames::CoreInterfaces::ISubscriber<
                                     vendrik::QuorviGames::CoreModules::PauseMasterEvent> {
  public:
    explicit PauseStateRecorder(vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus)
        : bus_(bus) {
        bus_.Subscribe<vendrik::QuorviGames::CoreModules::PauseMasterEvent>(*this);
    }
    PauseStateRecorder(const PauseStateRecorder&) = delete;
    PauseStateRecorder& operator=(const PauseStateRecorder&) = delete;
    ~PauseStateRecorder() override {
        bus_.Unsubscribe<vendrik::QuorviGames::CoreModules::PauseMasterEvent>(*this);
    }

    void OnEvent(vendrik::QuorviGames::CoreModules::PauseMasterEvent record) override {
        states.push_back({record.pauseValue, *record.pauseSources, record.pauseSources.get()});
    }

    std::vector<PauseState> states;

  private:
    vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus_;
};

inline engine::EngineOptions QuietEngineOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

// Owns the engine and the bus before anything subscribed to it, so they outlive it.
class PauseFixture : public ::testing::Test {
  protected:
    engine::Engine engine{QuietEngineOptions()};
    vendrik::QuorviGames::CoreModules::EventAggregator bus;
    PauseStateRecorder pauseStates{bus};
    Recorder<vendrik::QuorviGames::CoreModules::LoggerSharedEvent> logs{bus};

    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& record : logs.records) texts.push_back(record.message);
        return texts;
    }
};

}  // namespace sdk_pause_tests
