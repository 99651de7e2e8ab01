#pragma once
// DesktopNetworkModel: what the desktop network does and when, as a function of real time.
//
// The model holds one slot per ad type (interstitial, rewarded, banner) and the
// initialisation state. Every operation is given the current real time and returns
// the callbacks that became due, in the order a real network raises them; it raises
// nothing itself. Before acting, each operation first catches up with the time given
// (loads, expiries, a rewarded advert playing to its end, adverts closing
// themselves), taking due steps in time order, so a large time step gives the same
// callbacks as many small ones.
//
// Not thread-safe: the desktop network calls it under its own lock.

#include <optional>
#include <vector>

#include "kits/adnetwork/callback_record.h"
#include "kits/adnetwork/desktop/desktop_network_settings.h"

namespace adnetwork {

enum class AdvertKind { Interstitial, Rewarded, Banner };

// The advert on screen, for drawing.
struct ShownAdvert {
    AdvertKind kind = AdvertKind::Interstitial;
    double elapsedSeconds = 0;
    double lengthSeconds = 0;
    // Rewarded: it played to the end.
    bool finished = false;

    // Whole seconds left on the countdown (rounded up; 0 at the end).
    int secondsLeft() const;
};

struct ShowResult {
    bool shown = false;
    std::vector<CallbackRecord> callbacks;
};

class DesktopNetworkModel {
  public:
    // `autoClose`: shown interstitial and rewarded adverts close themselves after the
    // settings' auto-close times.
    DesktopNetworkModel(DesktopNetworkSettings settings, bool autoClose);

    const DesktopNetworkSettings& settings() const { return settings_; }
    // New settings apply to what happens from now on (the next load, show, close).
    void setSettings(DesktopNetworkSettings settings, bool autoClose);

    bool initializing() const { return init_ == Init::Pending; }
    bool initialized() const { return init_ == Init::Done; }

    // Starts initialising the ad types of the mask; ignored once started.
    std::vector<CallbackRecord> initialize(int adTypes, double now);
    // Takes the steps due by `now` in time order, at most maxStepsPerAdvance of them.
    std::vector<CallbackRecord> advance(double now);
    static constexpr int maxStepsPerAdvance = 1000;
    ShowResult show(int showStyle, double now);
    // The close button of the full-screen advert (nothing when none is up).
    std::vector<CallbackRecord> close(double now);
    // A click on the full-screen advert, or on the banner.
    std::vector<CallbackRecord> clickAdvert(double now);
    std::vector<CallbackRecord> clickBanner(double now);

    bool isLoaded(int adType) const;
    // The latest time the model was moved to.
    double lastTime() const { return lastTime_; }
    std::optional<ShownAdvert> fullScreenAdvert(double now) const;
    // The show style of the banner on screen (BannerTop or BannerBottom), if any.
    std::optional<int> bannerOnScreen() const;

  private:
    enum class Init { NotStarted, Pending, Done };
    enum class SlotState { Off, Loading, Loaded, Showing };
    struct Slot {
        SlotState state = SlotState::Off;
        double dueAt = 0;     // Loading: when the load completes
        double loadedAt = 0;  // Loaded: since when
        double shownAt = 0;   // Showing: since when
        bool finished = false;
        int style = 0;  // banner: where it shows
    };

    Slot& slot(AdvertKind kind) { return slots_[static_cast<int>(kind)]; }
    const Slot& slot(AdvertKind kind) const { return slots_[static_cast<int>(kind)]; }

    // The earliest step due at or before `now`, taken; false when none is due.
    bool takeNextStep(double now, std::vector<CallbackRecord>& out);
    void finishInitialization(double at, std::vector<CallbackRecord>& out);
    void completeLoad(AdvertKind kind, double at, std::vector<CallbackRecord>& out);
    void expire(AdvertKind kind, double at, std::vector<CallbackRecord>& out);
    void finishRewarded(std::vector<CallbackRecord>& out);
    void closeFullScreen(double at, std::vector<CallbackRecord>& out);
    void scheduleLoad(AdvertKind kind, double at);
    std::optional<AdvertKind> fullScreenKind() const;
    double lengthOf(AdvertKind kind) const;
    double autoCloseAfter(AdvertKind kind) const;
    bool failsLoads(AdvertKind kind) const;
    bool failsShows(AdvertKind kind) const;

    DesktopNetworkSettings settings_;
    bool autoClose_;
    Init init_ = Init::NotStarted;
    double initDueAt_ = 0;
    int adTypes_ = 0;
    double lastTime_ = 0;
    Slot slots_[3];
};

}  // namespace adnetwork
