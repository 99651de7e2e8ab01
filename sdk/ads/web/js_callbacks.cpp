/*
 * Turns named text messages from the web page into typed events on the SDK's bus. Receive picks a
 * handler by method name, and most handlers pass a table of accepted words to PublishFor, which
 * publishes the event beside the matching word. An unknown method is reported by returning false,
 * whereas an unknown word or an unavailable bus throws. CreatePersistent ties the object to a
 * bridge, and the destructor unties it.
 */
#include "sdk/ads/web/js_callbacks.h"

#include <array>
#include <stdexcept>

#include "foundation/log_text.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/events/prefs_platform_event.h"
#include "sdk/core/events/socials_platform_event.h"

namespace vendrik::QuorviGames::CoreModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

// The bridge keeps a reference to the object, not ownership, so the object lives on the heap at a
// fixed address. The caller must keep the result for as long as messages are wanted, and the
// bridge must outlive it.
std::unique_ptr<JSCallbacks> JSCallbacks::CreatePersistent(
    Host::IWebBridge& bridge, CoreInterfaces::IEventAggregator& eventAggregator) {
    auto callbacks = std::make_unique<JSCallbacks>(eventAggregator);
    bridge.Attach(objectName, *callbacks);
    // Set only once Attach has succeeded; if Attach throws, the destructor finds no bridge and
    // does not detach a name that was never attached.
    callbacks->bridge_ = &bridge;
    return callbacks;
}

JSCallbacks::~JSCallbacks() {
    if (bridge_ != nullptr) bridge_->Detach(objectName);
}

// Matches exactly and case-sensitively: "True" is found in a pause table, "true" throws. The bus
// is fetched only after a match, so an unknown word gives std::invalid_argument even when the bus
// is unavailable.
template <class Record>
void JSCallbacks::PublishFor(std::string_view method, std::string_view eventValue,
                             ValueTable<Record> table) const {
    for (const auto& [value, record] : table) {
        if (value == eventValue) {
            Bus().Publish(record);
            return;
        }
    }
    // The value comes from the web page: escaped and cut, since it ends up in a log line.
    throw std::invalid_argument(std::string(method) + " received unknown eventValue: " +
                                foundation::logEscaped(eventValue) + ".");
}

// Checked at each publish rather than once. The detached case is tested first, so its message wins
// when there is no aggregator either.
CoreInterfaces::IEventAggregator& JSCallbacks::Bus() const {
    if (detached_) throw std::logic_error("QuorviSDK must be initialized before use.");
    if (eventAggregator_ == nullptr) {
        throw std::logic_error("JSCallbacks must be initialized before use.");
    }
    return *eventAggregator_;
}

void JSCallbacks::OnWebDocumentPause(std::string_view eventValue) {
    // The record type is spelled out because it cannot be deduced from a braced table.
    PublishFor<PauseSharedEvent>(
        "OnWebDocumentPause", eventValue,
        {{"True", PauseSharedEvent::CreatePauseValue(EventSource::WebDocumentPause, true)},
         {"False", PauseSharedEvent::CreatePauseValue(EventSource::WebDocumentPause, false)}});
}

// Takes the same words as OnWebDocumentPause but publishes another source, which keeps the two
// causes of a pause distinguishable.
void JSCallbacks::OnExternalPause(std::string_view eventValue) {
    PublishFor<PauseSharedEvent>(
        "OnExternalPause", eventValue,
        {{"True", PauseSharedEvent::CreatePauseValue(EventSource::ExternalPause, true)},
         {"False", PauseSharedEvent::CreatePauseValue(EventSource::ExternalPause, false)}});
}

// There is no "Success" here, unlike for rewarded adverts; sending it throws.
void JSCallbacks::OnInterstitialEvent(std::string_view eventValue) {
    PublishFor<AdsPlatformEvent>("OnInterstitialEvent", eventValue,
                                 {{"Begin", AdsPlatformEvent::interstitialBegin},
                                  {"Close", AdsPlatformEvent::interstitialClose},
                                  {"Error", AdsPlatformEvent::interstitialError}});
}

// Each message publishes one event, so a "Close" says nothing about an earlier "Success".
void JSCallbacks::OnRewardedEvent(std::string_view eventValue) {
    PublishFor<AdsPlatformEvent>("OnRewardedEvent", eventValue,
                                 {{"Begin", AdsPlatformEvent::rewardedBegin},
                                  {"Success", AdsPlatformEvent::rewardedSuccess},
                                  {"Close", AdsPlatformEvent::rewardedClose},
                                  {"Error", AdsPlatformEvent::rewardedError}});
}

void JSCallbacks::OnResolveSaves(std::string_view eventValue) {
    PublishFor<PrefsPlatformEvent>("OnResolveSaves", eventValue,
                                   {{"Success", PrefsPlatformEvent::resolvePrefsSuccess},
                                    {"Error", PrefsPlatformEvent::resolvePrefsError}});
}

void JSCallbacks::OnWriteSaves(std::string_view eventValue) {
    PublishFor<PrefsPlatformEvent>("OnWriteSaves", eventValue,
                                   {{"Success", PrefsPlatformEvent::writePrefsSuccess},
                                    {"Error", PrefsPlatformEvent::writePrefsError}});
}

// The text is the payload itself, not a word from a table: anything non-empty is copied unchecked
// into a success event. Empty text publishes the same error event as OnScoreTableError.
void JSCallbacks::OnResolveScoreTable(std::string_view eventValue) {
    if (eventValue.empty()) {
        Bus().Publish(SocialsPlatformEvent::scoreTableError);
        return;
    }
    Bus().Publish(
        SocialsPlatformEvent(EventSource::ScoreTable, EventType::Success, std::string(eventValue)));
}

void JSCallbacks::OnScoreTableError() {
    Bus().Publish(SocialsPlatformEvent::scoreTableError);
}

// Returns true once a handler has finished. What a handler throws passes through to the caller, so
// a known method with a bad word ends in an exception, not in false.
bool JSCallbacks::Receive(std::string_view method, const std::string& argument) {
    using Callback = void (JSCallbacks::*)(std::string_view);
    // Keep the count in step with the list: a count too large would leave entries with an empty
    // name and a null pointer, which an empty method name would match.
    static constexpr std::array<std::pair<std::string_view, Callback>, 7> callbacks{{
        {"OnWebDocumentPause", &JSCallbacks::OnWebDocumentPause},
        {"OnExternalPause", &JSCallbacks::OnExternalPause},
        {"OnInterstitialEvent", &JSCallbacks::OnInterstitialEvent},
        {"OnRewardedEvent", &JSCallbacks::OnRewardedEvent},
        {"OnResolveSaves", &JSCallbacks::OnResolveSaves},
        {"OnWriteSaves", &JSCallbacks::OnWriteSaves},
        {"OnResolveScoreTable", &JSCallbacks::OnResolveScoreTable},
    }};
    // Handled apart from the table because its handler takes no text; the argument is ignored.
    if (method == "OnScoreTableError") {
        OnScoreTableError();
        return true;
    }
    for (const auto& [name, callback] : callbacks) {
        if (name == method) {
            (this->*callback)(argument);
            return true;
        }
    }
    return false;
}

}  // namespace vendrik::QuorviGames::CoreModules
