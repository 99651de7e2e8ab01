#pragma once
// The receiver of the hosting web page's callbacks. The host's web bridge
// (Host::IWebBridge) keeps it behind the persistent object "JSCallbacks"; the page
// calls its methods by name with one text argument (in this engine:
// engine::Engine::sendMessage), and each call becomes one platform, shared or socials
// event record on the bus, where the module owning that flow takes over.
//
// Values are compared exactly (case-sensitive). A value a method does not know
// publishes nothing and throws std::invalid_argument "<Method> received unknown
// eventValue: <value>." (the value escaped and cut as in every log line,
// foundation/log_text.h); the host's message delivery turns that into an error line
// and the receiver stays usable. It keeps no state besides the bus.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/ievent_aggregator.h"
#include "sdk/host/web_bridge.h"

namespace vendrik::QuorviGames::CoreModules {

class JSCallbacks final : public Host::IWebBridgeReceiver {
  public:
    // The name of the object the page calls.
    static constexpr std::string_view objectName = "JSCallbacks";

    JSCallbacks() = default;
    explicit JSCallbacks(CoreInterfaces::IEventAggregator& eventAggregator)
        : eventAggregator_(&eventAggregator) {}
    // Detaches from the web bridge it was attached to, if any.
    ~JSCallbacks() override;
    JSCallbacks(const JSCallbacks&) = delete;
    JSCallbacks& operator=(const JSCallbacks&) = delete;

    // A receiver initialised with the bus and attached to `bridge` under "JSCallbacks"
    // (an object kept across scene loads) until it is destroyed.
    static std::unique_ptr<JSCallbacks> CreatePersistent(
        Host::IWebBridge& bridge, CoreInterfaces::IEventAggregator& eventAggregator);

    void Initialize(CoreInterfaces::IEventAggregator& eventAggregator) {
        eventAggregator_ = &eventAggregator;
        detached_ = false;
    }
    // Forgets the bus, which is about to be destroyed (a start-up that failed after
    // this object was made). From then on every call throws std::logic_error
    // "QuorviSDK must be initialized before use." and publishes nothing.
    void Detach() {
        eventAggregator_ = nullptr;
        detached_ = true;
    }

    // "True" / "False": the page was hidden / shown (pause source WebDocumentPause).
    void OnWebDocumentPause(std::string_view eventValue);
    // "True" / "False": the page asks for / lifts a pause (pause source ExternalPause).
    void OnExternalPause(std::string_view eventValue);
    // "Begin", "Close", "Error": an interstitial advert's steps.
    void OnInterstitialEvent(std::string_view eventValue);
    // "Begin", "Success", "Close", "Error": a rewarded advert's steps.
    void OnRewardedEvent(std::string_view eventValue);
    // "Success", "Error": loading the saved preferences.
    void OnResolveSaves(std::string_view eventValue);
    // "Success", "Error": writing the preferences.
    void OnWriteSaves(std::string_view eventValue);
    // Empty: the leaderboard could not be read; any other text is the leaderboard,
    // passed on unchanged.
    void OnResolveScoreTable(std::string_view eventValue);
    void OnScoreTableError();

    // Named-message entry point: runs the method called `method` with `argument`
    // (OnScoreTableError ignores it). False for a method this receiver lacks.
    bool Receive(std::string_view method, const std::string& argument) override;

  private:
    template <class Record>
    using ValueTable = std::initializer_list<std::pair<std::string_view, Record>>;

    // Publishes the record that `table` gives for `eventValue`, once; throws the
    // unknown-value error of `method` and publishes nothing when there is none.
    template <class Record>
    void PublishFor(std::string_view method, std::string_view eventValue,
                    ValueTable<Record> table) const;
    CoreInterfaces::IEventAggregator& Bus() const;

    // Not owned: the SDK's bus, which outlives every scene object.
    CoreInterfaces::IEventAggregator* eventAggregator_ = nullptr;
    bool detached_ = false;
    // The bridge this receiver is attached to (CreatePersistent), not owned.
    Host::IWebBridge* bridge_ = nullptr;
};

}  // namespace vendrik::QuorviGames::CoreModules
