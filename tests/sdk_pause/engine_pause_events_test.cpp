// Focus and application-pause notifications becoming pause requests, from the
// engine's notification through the frame-event dispatcher to the pause policy.

#include "sdk/modules/pause/engine_pause_events.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kits/quorvi_host/engine_host.h"
#include "pause_fixture.h"
#include "sdk/core/event_dispatcher.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/modules/pause/default_pause_template.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventSource;
using vendrik::QuorviGames::CoreModules::AdsMasterEvent;
using vendrik::QuorviGames::CoreModules::DefaultPauseTemplate;
using vendrik::QuorviGames::CoreModules::EventDispatcher;
using vendrik::QuorviGames::CoreModules::PauseSharedEvent;
using vendrik::QuorviGames::EngineModules::EnginePauseEvents;

// Notifications raised on the engine reach EnginePauseEvents through the dispatcher, and it
// publishes them on the bus as PauseSharedEvent records, which land in requests. The module is a
// local in each test, so it is destroyed while the dispatcher and the bus still exist.
class PauseEvents : public PauseFixture {
  protected:
    EventDispatcher dispatcher{quorvi_host::hostOf(engine).FrameEvents()};
    Recorder<PauseSharedEvent> requests{bus};
};

TEST_F(PauseEvents, NotificationsBecomePauseRequests) {
    EnginePauseEvents pauseEvents(bus, dispatcher);
    // Focus is inverted on its way to a request: notifyFocus(false) must give pauseValue true,
    // while notifyPause(true) keeps its value.
    engine.notifyFocus(false);
    engine.notifyFocus(true);
    engine.notifyPause(true);
    engine.notifyPause(false);
    // Comparing the whole vector checks the order too, and that no notification yields a second
    // record.
    EXPECT_EQ(requests.records, (std::vector<PauseSharedEvent>{
                                    {EventSource::ApplicationFocus, true},
                                    {EventSource::ApplicationFocus, false},
                                    {EventSource::ApplicationPause, true},
                                    {EventSource::ApplicationPause, false},
                                }));
}

TEST_F(PauseEvents, HandlersAreRemovedWithTheModule) {
    { EnginePauseEvents pauseEvents(bus, dispatcher); }
    // With the module attached, both calls would have published a pause request, so an empty
    // record shows that both handlers are gone.
    engine.notifyFocus(false);
    engine.notifyPause(true);
    EXPECT_TRUE(requests.records.empty());
}

TEST_F(PauseEvents, FocusLossDuringAnInterstitialKeepsThePauseUntilItCloses) {
    DefaultPauseTemplate policy(quorvi_host::hostOf(engine));
    policy.Initialize(bus);
    EnginePauseEvents pauseEvents(bus, dispatcher);

    // The set of sources grows to Interstitial, then Interstitial and ApplicationFocus, and
    // shrinks back to Interstitial when focus returns. It is never empty in between, so the time
    // scale stays 0.
    bus.Publish(AdsMasterEvent::interstitialBegin);
    engine.notifyFocus(false);
    engine.notifyFocus(true);
    EXPECT_TRUE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f) << "still paused for the interstitial";

    // This releases the last source, which is what restores the time scale to 1.
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_FALSE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{"Pause True by Interstitial, there are 1 sources.",
                                        "Pause True by ApplicationFocus, there are 2 sources.",
                                        "Pause False by ApplicationFocus, there are 1 sources.",
                                        "Pause False by Interstitial, there are 0 sources."}));
}

}  // namespace
}  // namespace sdk_pause_tests
