/*
 * Grants a reward by tag: the tag is looked up in the map supplied by the derived class, the grant
 * is announced on the bus, and then the stored action runs, so Initialize must have supplied the
 * bus beforehand.
 */
#include "sdk/ads/rewards/base_rewards_template.h"

#include <stdexcept>

#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::CoreModules {

void BaseRewardsTemplate::GiveReward(std::string_view rewardTag) {
    const ActionMap& actions = Actions();
    const auto entry = actions.find(rewardTag);
    if (entry == actions.end()) {
        throw std::out_of_range("There is no (" + std::string(rewardTag) +
                                ") in rewards template.");
    }
    if (eventAggregator_ == nullptr) {
        throw std::logic_error(std::string(ClassName()) +
                               " must be initialized before it gives rewards.");
    }
    eventAggregator_->Publish(LoggerSharedEvent::CreateMessage(
        *this, "Invoking reward (" + std::string(rewardTag) + ") in rewards template."));
    // A tag mapped to an empty action is still logged but runs nothing.
    if (entry->second) entry->second();
}

}  // namespace vendrik::QuorviGames::CoreModules
