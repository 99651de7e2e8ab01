#pragma once
// Analytics as one module: the game-ready, events-reporter and gameplay-reporter parts
// behind IAnalytics. The parts are owned by the module factory and live as long as the
// SDK.

#include "sdk/bootstrap/interfaces/ianalytics.h"

namespace vendrik::QuorviGames::CommonModules {

class AnalyticsFacade final : public Interfaces::IAnalytics {
  public:
    AnalyticsFacade(Interfaces::IGameReady& gameReady, Interfaces::IEventsReporter& eventsReporter,
                    Interfaces::IGameplayReporter& gameplayReporter)
        : gameReady_(gameReady),
          eventsReporter_(eventsReporter),
          gameplayReporter_(gameplayReporter) {}

    void GameIsReady() override { gameReady_.GameIsReady(); }

    Interfaces::IEventsReporter& EventsReporter() const { return eventsReporter_; }
    Interfaces::IGameplayReporter& GameplayReporter() const { return gameplayReporter_; }

  private:
    Interfaces::IGameReady& gameReady_;
    Interfaces::IEventsReporter& eventsReporter_;
    Interfaces::IGameplayReporter& gameplayReporter_;
};

}  // namespace vendrik::QuorviGames::CommonModules
