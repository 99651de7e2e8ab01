/*
 * Puts a lock and a callback thread around the network model. Operations that change the model run
 * as steps that return the callback records now due, and post() raises those on the callback
 * thread. Queries lock the mutex and ask the model directly. Callers pass the time in; no clock is
 * read here.
 */
#include "kits/adnetwork/desktop/desktop_network_core.h"

#include <string>
#include <utility>

namespace adnetwork {

// The model is told whether adverts close themselves; headless_ is kept so that setSettings() can
// work that out again for new settings.
DesktopNetworkCore::DesktopNetworkCore(DesktopNetworkSettings settings, bool headless,
                                       ErrorLine errorLine)
    : headless_(headless),
      model_(settings, settings.autoCloses(headless)),
      thread_([errorLine = std::move(errorLine)](const std::string& what) {
          if (errorLine) errorLine("Test advertising network: a callback handler threw: " + what);
      }) {}

DesktopNetworkSettings DesktopNetworkCore::settings() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.settings();
}

void DesktopNetworkCore::setSettings(DesktopNetworkSettings settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Must come before the move below, which leaves `settings` with unspecified contents.
    const bool autoClose = settings.autoCloses(headless_);
    model_.setSettings(std::move(settings), autoClose);
}

void DesktopNetworkCore::initialize(int adTypes, AdNetwork::InitializationListener listener,
                                    double now) {
    runStep([&](DesktopNetworkModel& m) {
        // Asked before m.initialize(), which can change the answer. A repeated call leaves the
        // first caller's listener in place and drops its own.
        const bool first = !m.initializing() && !m.initialized();
        if (first) listener_ = std::move(listener);
        return m.initialize(adTypes, now);
    });
}

void DesktopNetworkCore::advance(double now) {
    runStep([&](DesktopNetworkModel& m) { return m.advance(now); });
}

bool DesktopNetworkCore::show(int showStyle, double now) {
    bool shown = false;
    runStep([&](DesktopNetworkModel& m) {
        // The step returns only the records, so the outcome leaves through the captured `shown`.
        ShowResult result = m.show(showStyle, now);
        shown = result.shown;
        return std::move(result.callbacks);
    });
    return shown;
}

void DesktopNetworkCore::close(double now) {
    runStep([&](DesktopNetworkModel& m) { return m.close(now); });
}

void DesktopNetworkCore::clickAdvert(double now) {
    runStep([&](DesktopNetworkModel& m) { return m.clickAdvert(now); });
}

void DesktopNetworkCore::clickBanner(double now) {
    runStep([&](DesktopNetworkModel& m) { return m.clickBanner(now); });
}

bool DesktopNetworkCore::isLoaded(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.isLoaded(adType);
}

double DesktopNetworkCore::lastTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.lastTime();
}

std::optional<ShownAdvert> DesktopNetworkCore::fullScreenAdvert(double now) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.fullScreenAdvert(now);
}

std::optional<int> DesktopNetworkCore::bannerOnScreen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.bannerOnScreen();
}

// Queues the records as one task, so no other batch runs between them; true means queued, not yet
// raised. CallbackThread's destructor still runs queued tasks, so the members used here must
// outlive thread_.
bool DesktopNetworkCore::post(std::vector<CallbackRecord> records) {
    if (records.empty()) return false;
    thread_.post([this, records = std::move(records)] {
        for (const CallbackRecord& record : records) {
            raise(callbacks_, record);
            if (record.callback == Callback::SdkInitialized) {
                // Taken out under the lock but called outside it, so the listener can call back
                // into the core without deadlocking. Clearing listener_ makes it a one-time call,
                // since a moved-from std::function need not be empty.
                AdNetwork::InitializationListener listener;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    listener = std::move(listener_);
                    listener_ = nullptr;
                }
                if (listener) listener(SdkInitializedArgs{record.errors});
            }
        }
    });
    return true;
}

}  // namespace adnetwork
