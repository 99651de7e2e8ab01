#pragma once
// What the Appodeal module does with each network callback: the log text it
// publishes, the platform event it publishes after that (if any) and the visibility
// flag it sets last (if any).
//
// Texts may carry placeholders: "{0}" in the rewarded loaded and closed texts is the
// callback's flag written "True" or "False"; in the rewarded finished text "{0}" is
// the amount in the default number format and "{1}" the currency name.

#include <optional>
#include <string>
#include <string_view>

#include "kits/adnetwork/callback_record.h"
#include "sdk/core/events/ads_platform_event.h"

namespace vendrik::QuorviGames::AppodealSupport {

enum class VisibilityFlag { None, Banner, Interstitial, Rewarded };

struct CallbackRule {
    adnetwork::Callback callback;
    std::string_view message;
    std::optional<CoreModules::AdsPlatformEvent> platformEvent;
    VisibilityFlag flag;
    bool flagValue;
};

const CallbackRule& RuleFor(adnetwork::Callback callback);

// The rule's text with its placeholders filled from the record.
std::string FormatMessage(const CallbackRule& rule, const adnetwork::CallbackRecord& record);

// A number the way the default format writes it: the shortest text that reads back as
// the same value, in fixed notation ("1", "2.5", "0.0001") unless the decimal
// exponent is -5 or below, or 15 or above ("1E-05", "1E+15").
std::string FormatNumber(double value);

}  // namespace vendrik::QuorviGames::AppodealSupport
