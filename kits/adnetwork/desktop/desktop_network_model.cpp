/*
 * Simulates the network as a state machine with one slot per advert kind, which goes from loading
 * to loaded to showing and back to loading. It has no clock, thread or lock of its own: callers
 * pass in the time and get back the callbacks that became due, in order. Calls that change the
 * slots first run advance(), which carries out overdue steps one by one, so each request meets the
 * state that holds at its own moment.
 */
#include "kits/adnetwork/desktop/desktop_network_model.h"

#include <cmath>
#include <limits>
#include <utility>

#include "kits/adnetwork/ad_types.h"

namespace adnetwork {

namespace {

// The order matters: it decides which of two loads due at the same time completes first.
constexpr AdvertKind kinds[] = {AdvertKind::Interstitial, AdvertKind::Rewarded, AdvertKind::Banner};

// Gives the value used both as a bit of the mask passed to initialize() and as the argument of
// isLoaded().
int adTypeOf(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Interstitial:
            return AdType::Interstitial;
        case AdvertKind::Rewarded:
            return AdType::RewardedVideo;
        case AdvertKind::Banner:
            return AdType::Banner;
    }
    return AdType::None;
}

// The callbacks of each advert kind, indexed by AdvertKind.
struct KindCallbacks {
    Callback loaded, failedToLoad, shown, showFailed, clicked, expired;
};
// The rows must follow the numeric order of AdvertKind, since callbacksOf() indexes by its value;
// a mismatch would raise another kind's callbacks. Closing is not in the table: banners have no
// closed callback and the rewarded one carries a flag.
constexpr KindCallbacks kindCallbacks[] = {
    {Callback::InterstitialLoaded, Callback::InterstitialFailedToLoad, Callback::InterstitialShown,
     Callback::InterstitialShowFailed, Callback::InterstitialClicked,
     Callback::InterstitialExpired},
    {Callback::RewardedLoaded, Callback::RewardedFailedToLoad, Callback::RewardedShown,
     Callback::RewardedShowFailed, Callback::RewardedClicked, Callback::RewardedExpired},
    {Callback::BannerLoaded, Callback::BannerFailedToLoad, Callback::BannerShown,
     Callback::BannerShowFailed, Callback::BannerClicked, Callback::BannerExpired},
};

const KindCallbacks& callbacksOf(AdvertKind kind) {
    return kindCallbacks[static_cast<int>(kind)];
}

}  // namespace

int ShownAdvert::secondsLeft() const {
    // Rounded up, so the countdown reaches 0 only at the end: 15 seconds long with 14.2 played
    // leaves 0.8 and shows 1.
    const double left = std::ceil(lengthSeconds - elapsedSeconds);
    // Written as a negation so that a NaN also gives 0 and never reaches the cast.
    if (!(left > 0)) return 0;
    // The settings may make an advert last longer than an int counts seconds.
    constexpr int most = std::numeric_limits<int>::max();
    return left >= static_cast<double>(most) ? most : static_cast<int>(left);
}

DesktopNetworkModel::DesktopNetworkModel(DesktopNetworkSettings settings, bool autoClose)
    : settings_(std::move(settings)), autoClose_(autoClose) {}

// Load times already scheduled stay as they are, because slots store them. Expiry, finish and
// self-closing times are worked out from the settings at every step, so a change reaches adverts
// already loaded or showing: one loaded at 100 expires at 130 instead of 160 when the expiry goes
// from 60 to 30 seconds.
void DesktopNetworkModel::setSettings(DesktopNetworkSettings settings, bool autoClose) {
    settings_ = std::move(settings);
    autoClose_ = autoClose;
}

std::vector<CallbackRecord> DesktopNetworkModel::initialize(int adTypes, double now) {
    std::vector<CallbackRecord> out = advance(now);
    // A repeated call changes neither the mask nor the due time; it only returns what advance()
    // produced.
    if (init_ != Init::NotStarted) return out;
    init_ = Init::Pending;
    adTypes_ = adTypes;
    initDueAt_ = now + settings_.initializeDelaySeconds;
    // A zero delay still completes through advance(), in time order with the rest.
    std::vector<CallbackRecord> due = advance(now);
    out.insert(out.end(), due.begin(), due.end());
    return out;
}

// One call can run a chain of steps: with initialisation due at 0.5 and a load delay of 1,
// advance(2) reports the initialisation and then the loads due at 1.5.
std::vector<CallbackRecord> DesktopNetworkModel::advance(double now) {
    std::vector<CallbackRecord> out;
    // Bounded, so that settings made in code with a zero retry or expiry time cannot
    // hold the frame: steps left over are taken by the next call.
    for (int steps = 0; steps < maxStepsPerAdvance && takeNextStep(now, out); ++steps) {
    }
    // The time never goes back, even when a caller on another thread passes an older one.
    if (now > lastTime_) lastTime_ = now;
    return out;
}

// Carries out the earliest step due by `now` and returns false when there is none. The candidates
// are gathered afresh on each call, because a step can create or cancel others. Steps get their
// own due time rather than `now`, so a late frame does not push the following delays back.
bool DesktopNetworkModel::takeNextStep(double now, std::vector<CallbackRecord>& out) {
    // Candidate steps; ties go to the lower order, so a rewarded advert that plays to
    // its end just as it closes itself reports finished before closed.
    enum class Action { Initialize, Load, Expire, Finish, AutoClose };
    struct Step {
        double at;
        int order;
        Action action;
        AdvertKind kind;
    };
    std::optional<Step> best;
    int order = 0;
    auto consider = [&](double at, Action action, AdvertKind kind) {
        const int thisOrder = order++;
        if (at > now) return;
        if (!best || at < best->at || (at == best->at && thisOrder < best->order)) {
            best = Step{at, thisOrder, action, kind};
        }
    };

    // The kind is only a filler here; the Initialize step does not use it.
    if (init_ == Init::Pending) consider(initDueAt_, Action::Initialize, AdvertKind::Interstitial);
    for (AdvertKind kind : kinds) {
        const Slot& s = slot(kind);
        if (s.state == SlotState::Loading) consider(s.dueAt, Action::Load, kind);
        // An expiry of 0 or less turns expiring off. Only a loaded advert can expire, not one that
        // is showing.
        if (s.state == SlotState::Loaded && settings_.expireSeconds > 0) {
            consider(s.loadedAt + settings_.expireSeconds, Action::Expire, kind);
        }
    }
    const Slot& rewarded = slot(AdvertKind::Rewarded);
    // The finished flag stops the reward from being given again on the next round. This step does
    // not depend on autoClose_: an advert closed by hand can also have been played to its end.
    if (rewarded.state == SlotState::Showing && !rewarded.finished) {
        consider(rewarded.shownAt + settings_.rewardedSeconds, Action::Finish,
                 AdvertKind::Rewarded);
    }
    if (autoClose_) {
        if (auto kind = fullScreenKind()) {
            // The closing time is a setting apart from the length. If a rewarded advert of 10
            // seconds closes itself after 5, the close comes first and there is no reward.
            consider(slot(*kind).shownAt + autoCloseAfter(*kind), Action::AutoClose, *kind);
        }
    }

    if (!best) return false;
    switch (best->action) {
        case Action::Initialize:
            finishInitialization(best->at, out);
            break;
        case Action::Load:
            completeLoad(best->kind, best->at, out);
            break;
        case Action::Expire:
            expire(best->kind, best->at, out);
            break;
        case Action::Finish:
            finishRewarded(out);
            break;
        case Action::AutoClose:
            closeFullScreen(best->at, out);
            break;
    }
    return true;
}

void DesktopNetworkModel::finishInitialization(double at, std::vector<CallbackRecord>& out) {
    init_ = Init::Done;
    out.push_back(CallbackRecord{Callback::SdkInitialized});
    for (AdvertKind kind : kinds) {
        // Kinds missing from the mask get no load scheduled here, so they do not become available.
        // The others all fall due together, one load delay after the initialisation.
        if ((adTypes_ & adTypeOf(kind)) != 0) scheduleLoad(kind, at + settings_.loadDelaySeconds);
    }
}

void DesktopNetworkModel::scheduleLoad(AdvertKind kind, double at) {
    Slot& s = slot(kind);
    // The whole slot is reset so that the next advert does not inherit the finished flag, style or
    // times of the last one.
    s = Slot{};
    s.state = SlotState::Loading;
    s.dueAt = at;
}

void DesktopNetworkModel::completeLoad(AdvertKind kind, double at,
                                       std::vector<CallbackRecord>& out) {
    Slot& s = slot(kind);
    if (failsLoads(kind)) {
        out.push_back(CallbackRecord{callbacksOf(kind).failedToLoad});
        // The slot stays in Loading and only its due time moves, so a failing load at 3 with a
        // retry of 5 is tried again at 8, and so on until the setting allows it.
        s.dueAt = at + settings_.loadRetrySeconds;
        return;
    }
    s.state = SlotState::Loaded;
    s.loadedAt = at;
    CallbackRecord record{callbacksOf(kind).loaded};
    record.flag = settings_.loadsArePrecache;
    if (kind == AdvertKind::Banner) record.height = settings_.bannerHeight;
    out.push_back(std::move(record));
}

void DesktopNetworkModel::expire(AdvertKind kind, double at, std::vector<CallbackRecord>& out) {
    out.push_back(CallbackRecord{callbacksOf(kind).expired});
    scheduleLoad(kind, at + settings_.loadDelaySeconds);
}

void DesktopNetworkModel::finishRewarded(std::vector<CallbackRecord>& out) {
    // Only marks the slot; the advert stays on screen until it is closed. closeFullScreen()
    // reports this mark in the closed callback.
    slot(AdvertKind::Rewarded).finished = true;
    CallbackRecord record{Callback::RewardedFinished};
    record.amount = settings_.rewardAmount;
    record.currency = settings_.rewardCurrency;
    out.push_back(std::move(record));
}

void DesktopNetworkModel::closeFullScreen(double at, std::vector<CallbackRecord>& out) {
    auto kind = fullScreenKind();
    // Nothing on screen, nothing to report: this also covers an advert that closed itself in the
    // advance() just before.
    if (!kind) return;
    if (*kind == AdvertKind::Rewarded) {
        CallbackRecord record{Callback::RewardedClosed};
        // Read before scheduleLoad() below, which clears the flag.
        record.flag = slot(*kind).finished;
        out.push_back(std::move(record));
    } else {
        out.push_back(CallbackRecord{Callback::InterstitialClosed});
    }
    scheduleLoad(*kind, at + settings_.loadDelaySeconds);
}

// Callbacks that advance() made due are returned even when the advert is refused, so the caller
// must raise them whatever `shown` says. Advancing first also means that an advert due to load at
// 4.9 can be shown at 5, and that one whose expiry has passed cannot.
ShowResult DesktopNetworkModel::show(int showStyle, double now) {
    ShowResult result;
    result.callbacks = advance(now);
    AdvertKind kind;
    if (showStyle == ShowStyle::Interstitial) {
        kind = AdvertKind::Interstitial;
    } else if (showStyle == ShowStyle::RewardedVideo) {
        kind = AdvertKind::Rewarded;
    } else if (showStyle == ShowStyle::BannerTop || showStyle == ShowStyle::BannerBottom) {
        kind = AdvertKind::Banner;
    } else {
        return result;
    }

    Slot& s = slot(kind);
    // Moving a banner counts as shown but raises no new callback and needs no new load.
    if (kind == AdvertKind::Banner && s.state == SlotState::Showing) {
        s.style = showStyle;  // already up: it moves
        result.shown = true;
        return result;
    }
    // A banner is exempt: it may be up together with a full-screen advert. This refusal and the
    // next one are reported only through `shown`, without a show-failed callback.
    if (kind != AdvertKind::Banner && fullScreenKind()) return result;  // one at a time
    if (s.state != SlotState::Loaded) return result;

    // A simulated failure uses up the loaded advert: the slot goes back to loading, and the kind
    // cannot be shown until that load completes.
    if (failsShows(kind)) {
        result.callbacks.push_back(CallbackRecord{callbacksOf(kind).showFailed});
        scheduleLoad(kind, now + settings_.loadDelaySeconds);
        return result;
    }
    s.state = SlotState::Showing;
    s.shownAt = now;
    s.finished = false;
    s.style = showStyle;
    result.callbacks.push_back(CallbackRecord{callbacksOf(kind).shown});
    result.shown = true;
    return result;
}

// Advancing first settles whether the reward was earned. For a rewarded advert of 15 seconds shown
// at 10, close(25) gives finished and then closed with the flag true, while close(24.9) gives only
// closed with the flag false.
std::vector<CallbackRecord> DesktopNetworkModel::close(double now) {
    std::vector<CallbackRecord> out = advance(now);
    closeFullScreen(now, out);
    return out;
}

std::vector<CallbackRecord> DesktopNetworkModel::clickAdvert(double now) {
    std::vector<CallbackRecord> out = advance(now);
    // A click leaves the advert on screen. If advance() has just closed it, the click is dropped.
    if (auto kind = fullScreenKind()) out.push_back(CallbackRecord{callbacksOf(*kind).clicked});
    return out;
}

std::vector<CallbackRecord> DesktopNetworkModel::clickBanner(double now) {
    std::vector<CallbackRecord> out = advance(now);
    if (slot(AdvertKind::Banner).state == SlotState::Showing) {
        out.push_back(CallbackRecord{Callback::BannerClicked});
    }
    return out;
}

bool DesktopNetworkModel::isLoaded(int adType) const {
    for (AdvertKind kind : kinds) {
        // The argument is compared whole, not bit by bit as in finishInitialization(), so pass a
        // single kind. An advert that is showing no longer counts as loaded.
        if (adType == adTypeOf(kind)) return slot(kind).state == SlotState::Loaded;
    }
    return false;
}

// Does not advance, so the elapsed time can pass the length while an advert waits to be closed;
// secondsLeft() then gives 0.
std::optional<ShownAdvert> DesktopNetworkModel::fullScreenAdvert(double now) const {
    auto kind = fullScreenKind();
    if (!kind) return std::nullopt;
    const Slot& s = slot(*kind);
    ShownAdvert advert;
    advert.kind = *kind;
    advert.elapsedSeconds = now - s.shownAt;
    advert.lengthSeconds = lengthOf(*kind);
    advert.finished = s.finished;
    return advert;
}

std::optional<int> DesktopNetworkModel::bannerOnScreen() const {
    const Slot& s = slot(AdvertKind::Banner);
    if (s.state != SlotState::Showing) return std::nullopt;
    return s.style;
}

// At most one kind can match, since show() refuses a second full-screen advert.
std::optional<AdvertKind> DesktopNetworkModel::fullScreenKind() const {
    for (AdvertKind kind : {AdvertKind::Interstitial, AdvertKind::Rewarded}) {
        if (slot(kind).state == SlotState::Showing) return kind;
    }
    return std::nullopt;
}

double DesktopNetworkModel::lengthOf(AdvertKind kind) const {
    // For an interstitial the length feeds only the countdown; no step is tied to its end.
    return kind == AdvertKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
}

double DesktopNetworkModel::autoCloseAfter(AdvertKind kind) const {
    return kind == AdvertKind::Rewarded ? settings_.autoCloseRewardedSeconds
                                        : settings_.autoCloseInterstitialSeconds;
}

// Asked at each load attempt, so switching the setting takes effect at the next load or retry.
bool DesktopNetworkModel::failsLoads(AdvertKind kind) const {
    switch (kind) {
        case AdvertKind::Interstitial:
            return settings_.failInterstitialLoads;
        case AdvertKind::Rewarded:
            return settings_.failRewardedLoads;
        case AdvertKind::Banner:
            return settings_.failBannerLoads;
    }
    return false;
}

// Asked only when a loaded advert is about to be shown, so it does not affect one already on
// screen.
bool DesktopNetworkModel::failsShows(AdvertKind kind) const {
    switch (kind) {
        case AdvertKind::Interstitial:
            return settings_.failInterstitialShows;
        case AdvertKind::Rewarded:
            return settings_.failRewardedShows;
        case AdvertKind::Banner:
            return settings_.failBannerShows;
    }
    return false;
}

}  // namespace adnetwork
