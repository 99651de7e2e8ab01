/*
 * Answers the game-ready call with one log record on the held bus, naming itself as the source.
 */
#include "sdk/modules/decoy/decoy_game_ready.h"

#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::DecoyModules {

void DecoyGameReady::GameIsReady() {
    EventAggregator().Publish(
        CoreModules::LoggerSharedEvent::CreateMessage(*this, "GameIsReady called."));
}

}  // namespace vendrik::QuorviGames::DecoyModules
