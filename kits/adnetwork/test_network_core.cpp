/*
 * Puts a lock and a callback thread around the model, which has neither. Operations that take a
 * time give runStep a lambda that works on the model and returns the callbacks now due. Queries
 * lock mutex_ and read the model directly. Records given to post are raised later on the callback
 * thread, in their order, so handlers do not run inside the call that caused them.
 */
#include "kits/adnetwork/test_network_core.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace adnetwork {

TestNetworkCore::TestNetworkCore(TestNetworkSettings settings, bool headless, engine::Log& log)
    : headless_(headless),
      model_(settings, settings.autoCloses(headless)),
      thread_([&log](const std::string& what) {
          // The log is held by reference, so it must outlive the callback thread.
          log.error("Test advertising network: a callback handler threw: " + what);
      }) {}

TestNetworkSettings TestNetworkCore::settings() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.settings();
}

void TestNetworkCore::setSettings(TestNetworkSettings settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Worked out before the move below empties `settings`.
    const bool autoClose = settings.autoCloses(headless_);
    model_.setSettings(std::move(settings), autoClose);
}

void TestNetworkCore::initialize(int adTypes, AdNetwork::InitializationListener listener,
                                 double now) {
    runStep([&](TestNetworkModel& m) {
        // Read before the model starts, which changes both answers. A repeated call therefore
        // keeps the first listener and drops the new one.
        const bool first = !m.initializing() && !m.initialized();
        if (first) listener_ = std::move(listener);
        return m.initialize(adTypes, now);
    });
}

void TestNetworkCore::advance(double now) {
    runStep([&](TestNetworkModel& m) { return m.advance(now); });
}

bool TestNetworkCore::show(int showStyle, double now) {
    bool shown = false;
    runStep([&](TestNetworkModel& m) {
        ShowResult result = m.show(showStyle, now);
        shown = result.shown;
        // A member of a local is not moved implicitly on return, so without std::move the records
        // would be copied.
        return std::move(result.callbacks);
    });
    return shown;
}

void TestNetworkCore::close(double now) {
    runStep([&](TestNetworkModel& m) { return m.close(now); });
}

void TestNetworkCore::clickAdvert(double now) {
    runStep([&](TestNetworkModel& m) { return m.clickAdvert(now); });
}

void TestNetworkCore::clickBanner(double now) {
    runStep([&](TestNetworkModel& m) { return m.clickBanner(now); });
}

bool TestNetworkCore::isLoaded(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.isLoaded(adType);
}

double TestNetworkCore::lastTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.lastTime();
}

std::optional<ShownAdvert> TestNetworkCore::fullScreenAdvert(double now) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.fullScreenAdvert(now);
}

std::optional<int> TestNetworkCore::bannerOnScreen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.bannerOnScreen();
}

bool TestNetworkCore::post(std::vector<CallbackRecord> records) {
    // False tells the caller that nothing was queued.
    if (records.empty()) return false;
    // The task uses `this`, so the core must still exist when it runs.
    thread_.post([this, records = std::move(records)] {
        for (const CallbackRecord& record : records) {
            raise(callbacks_, record);
            if (record.callback == Callback::SdkInitialized) {
                AdNetwork::InitializationListener listener;
                {
                    // The lock covers just the hand-over. The listener runs after its release, so
                    // it can call back into the core without deadlock on mutex_.
                    std::lock_guard<std::mutex> lock(mutex_);
                    listener = std::move(listener_);
                    // Moving does not guarantee an empty source, so it is cleared to make sure the
                    // listener is called once.
                    listener_ = nullptr;
                }
                if (listener) listener(SdkInitializedArgs{record.errors});
            }
        }
    });
    return true;
}

}  // namespace adnetwork
