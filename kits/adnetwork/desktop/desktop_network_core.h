#pragma once
// DesktopNetworkCore: the shared state of one desktop network, owned by the DesktopNetwork and
// reached (weakly) by its scene component.
//
// The model decides on the calling thread which callbacks are due; the core then
// raises them on its callback thread and waits until they have been raised. The
// wait keeps headless runs deterministic: every callback of a frame has reached its
// handlers before the frame goes on, whatever the thread scheduling. Called from the
// callback thread itself (a handler calling back into the network), the core does
// not wait, since that could never end: the callbacks it queues there run after the
// current ones, and the frame waiting on the main thread waits for them too.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kits/adnetwork/ad_network.h"
#include "kits/adnetwork/callback_record.h"
#include "kits/adnetwork/desktop/callback_thread.h"
#include "kits/adnetwork/desktop/desktop_network_model.h"

namespace adnetwork {

class DesktopNetworkCore {
  public:
    // `errorLine` receives an error line for a handler that throws (on the callback
    // thread); what it refers to must outlive the core.
    using ErrorLine = std::function<void(const std::string&)>;
    DesktopNetworkCore(DesktopNetworkSettings settings, bool headless, ErrorLine errorLine);
    DesktopNetworkCore(const DesktopNetworkCore&) = delete;
    DesktopNetworkCore& operator=(const DesktopNetworkCore&) = delete;

    NetworkCallbacks& callbacks() { return callbacks_; }

    DesktopNetworkSettings settings() const;
    void setSettings(DesktopNetworkSettings settings);

    // Each takes the current real time (the host's clock, in seconds).
    void initialize(int adTypes, AdNetwork::InitializationListener listener, double now);
    void advance(double now);
    bool show(int showStyle, double now);
    void close(double now);
    void clickAdvert(double now);
    void clickBanner(double now);

    bool isLoaded(int adType) const;
    double lastTime() const;
    std::optional<ShownAdvert> fullScreenAdvert(double now) const;
    std::optional<int> bannerOnScreen() const;

    std::thread::id callbackThreadId() const { return thread_.workerId(); }

  private:
    // Runs `step` on the model under the lock and queues the callbacks it returns on
    // the callback thread before letting go of the lock, so they are raised in the
    // order the model made them due whichever threads call in; then waits until they
    // have been raised.
    template <class Step>
    void runStep(Step&& step) {
        bool posted = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            posted = post(step(model_));
        }
        if (posted) thread_.waitIdle();
    }
    // Queues the records to be raised on the callback thread; false when there are none.
    // Called under the lock.
    bool post(std::vector<CallbackRecord> records);

    const bool headless_;
    mutable std::mutex mutex_;  // guards model_ and listener_
    DesktopNetworkModel model_;
    AdNetwork::InitializationListener listener_;
    NetworkCallbacks callbacks_;
    CallbackThread thread_;  // after callbacks_: joined before the handlers go
};

}  // namespace adnetwork
