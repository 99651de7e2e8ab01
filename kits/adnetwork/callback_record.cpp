/*
 * Turns network callbacks into CallbackRecord values and back again. The forward functions add
 * handlers to the callbacks; each handler packs its arguments into a record and gives it to the
 * sink. raise() goes the other way: it picks the callback named by the record and calls it with
 * the arguments rebuilt. The record's flag changes meaning with the callback, so packing and
 * unpacking must agree: it is the precache mark for loaded adverts and the finished mark for a
 * closed rewarded advert.
 */
#include "kits/adnetwork/callback_record.h"

namespace adnetwork {

// The views point at string literals, so they stay valid for the whole program. The switch has no
// default, which lets a compiler warn about an enumerator without a case; a value matching no case
// gives "Unknown".
std::string_view toString(Callback callback) {
    switch (callback) {
        case Callback::SdkInitialized:
            return "SdkInitialized";
        case Callback::BannerLoaded:
            return "BannerLoaded";
        case Callback::BannerFailedToLoad:
            return "BannerFailedToLoad";
        case Callback::BannerShown:
            return "BannerShown";
        case Callback::BannerShowFailed:
            return "BannerShowFailed";
        case Callback::BannerClicked:
            return "BannerClicked";
        case Callback::BannerExpired:
            return "BannerExpired";
        case Callback::InterstitialLoaded:
            return "InterstitialLoaded";
        case Callback::InterstitialFailedToLoad:
            return "InterstitialFailedToLoad";
        case Callback::InterstitialShown:
            return "InterstitialShown";
        case Callback::InterstitialShowFailed:
            return "InterstitialShowFailed";
        case Callback::InterstitialClosed:
            return "InterstitialClosed";
        case Callback::InterstitialClicked:
            return "InterstitialClicked";
        case Callback::InterstitialExpired:
            return "InterstitialExpired";
        case Callback::RewardedLoaded:
            return "RewardedLoaded";
        case Callback::RewardedFailedToLoad:
            return "RewardedFailedToLoad";
        case Callback::RewardedShown:
            return "RewardedShown";
        case Callback::RewardedShowFailed:
            return "RewardedShowFailed";
        case Callback::RewardedClosed:
            return "RewardedClosed";
        case Callback::RewardedFinished:
            return "RewardedFinished";
        case Callback::RewardedClicked:
            return "RewardedClicked";
        case Callback::RewardedExpired:
            return "RewardedExpired";
    }
    return "Unknown";
}

// Handlers run on the calling thread and have returned by the time this does, so a record made on
// a network thread and raised on the main thread reaches its handlers on the main thread. A record
// whose callback matches no case does nothing. Do not raise into a set whose sink raises into that
// same set: each record would produce another without end.
void raise(const NetworkCallbacks& c, const CallbackRecord& r) {
    switch (r.callback) {
        case Callback::SdkInitialized:
            c.sdk.onInitialized.raise(SdkInitializedArgs{r.errors});
            break;
        case Callback::BannerLoaded:
            // The arguments are filled by position, height first: a record with height 50 and flag
            // true becomes a 50-high precache banner.
            c.banner.onLoaded.raise(BannerLoadedArgs{r.height, r.flag});
            break;
        case Callback::BannerFailedToLoad:
            c.banner.onFailedToLoad.raise();
            break;
        case Callback::BannerShown:
            c.banner.onShown.raise();
            break;
        case Callback::BannerShowFailed:
            c.banner.onShowFailed.raise();
            break;
        case Callback::BannerClicked:
            c.banner.onClicked.raise();
            break;
        case Callback::BannerExpired:
            c.banner.onExpired.raise();
            break;
        case Callback::InterstitialLoaded:
            c.interstitial.onLoaded.raise(AdLoadedArgs{r.flag});
            break;
        case Callback::InterstitialFailedToLoad:
            c.interstitial.onFailedToLoad.raise();
            break;
        case Callback::InterstitialShown:
            c.interstitial.onShown.raise();
            break;
        case Callback::InterstitialShowFailed:
            c.interstitial.onShowFailed.raise();
            break;
        case Callback::InterstitialClosed:
            c.interstitial.onClosed.raise();
            break;
        case Callback::InterstitialClicked:
            c.interstitial.onClicked.raise();
            break;
        case Callback::InterstitialExpired:
            c.interstitial.onExpired.raise();
            break;
        case Callback::RewardedLoaded:
            c.rewarded.onLoaded.raise(AdLoadedArgs{r.flag});
            break;
        case Callback::RewardedFailedToLoad:
            c.rewarded.onFailedToLoad.raise();
            break;
        case Callback::RewardedShown:
            c.rewarded.onShown.raise();
            break;
        case Callback::RewardedShowFailed:
            c.rewarded.onShowFailed.raise();
            break;
        case Callback::RewardedClosed:
            // Here the flag says whether the advert played to the end, not whether it was a
            // precache one.
            c.rewarded.onClosed.raise(RewardedClosedArgs{r.flag});
            break;
        case Callback::RewardedFinished:
            c.rewarded.onFinished.raise(RewardedFinishedArgs{r.amount, r.currency});
            break;
        case Callback::RewardedClicked:
            c.rewarded.onClicked.raise();
            break;
        case Callback::RewardedExpired:
            c.rewarded.onExpired.raise();
            break;
    }
}

namespace {

// A handler for a callback without arguments.
std::function<void()> plain(const RecordSink& sink, Callback callback) {
    // The sink is captured by copy because the handler outlives this call. Whatever the sink
    // refers to must live as long as the handler stays registered. The record carries the
    // callback's name and no arguments.
    return [sink, callback] { sink(CallbackRecord{callback}); };
}

// Serves interstitial and rewarded adverts, whose loaded callbacks pass the same arguments; a
// banner also reports a height and so has its own handler.
std::function<void(const AdLoadedArgs&)> loaded(const RecordSink& sink, Callback callback) {
    return [sink, callback](const AdLoadedArgs& args) {
        CallbackRecord record{callback};
        record.flag = args.isPrecache;
        sink(std::move(record));
    };
}

}  // namespace

// The id that add() returns is dropped here and in the other forward functions, so these handlers
// cannot be removed later and last as long as the callbacks object.
void forwardSdk(SdkCallbacks& c, const RecordSink& sink) {
    c.onInitialized.add([sink](const SdkInitializedArgs& args) {
        CallbackRecord record{Callback::SdkInitialized};
        record.errors = args.errors;
        sink(std::move(record));
    });
}

void forwardInterstitial(InterstitialCallbacks& c, const RecordSink& sink) {
    c.onLoaded.add(loaded(sink, Callback::InterstitialLoaded));
    c.onFailedToLoad.add(plain(sink, Callback::InterstitialFailedToLoad));
    c.onShown.add(plain(sink, Callback::InterstitialShown));
    c.onShowFailed.add(plain(sink, Callback::InterstitialShowFailed));
    c.onClosed.add(plain(sink, Callback::InterstitialClosed));
    c.onClicked.add(plain(sink, Callback::InterstitialClicked));
    c.onExpired.add(plain(sink, Callback::InterstitialExpired));
}

void forwardRewarded(RewardedCallbacks& c, const RecordSink& sink) {
    c.onLoaded.add(loaded(sink, Callback::RewardedLoaded));
    c.onFailedToLoad.add(plain(sink, Callback::RewardedFailedToLoad));
    c.onShown.add(plain(sink, Callback::RewardedShown));
    c.onShowFailed.add(plain(sink, Callback::RewardedShowFailed));
    // Written out because the finished mark has to travel in the flag; plain() would lose it.
    c.onClosed.add([sink](const RewardedClosedArgs& args) {
        CallbackRecord record{Callback::RewardedClosed};
        record.flag = args.finished;
        sink(std::move(record));
    });
    // The network raises this before closed, so for an advert watched to the end the sink receives
    // RewardedFinished and then RewardedClosed with the flag true.
    c.onFinished.add([sink](const RewardedFinishedArgs& args) {
        CallbackRecord record{Callback::RewardedFinished};
        record.amount = args.amount;
        record.currency = args.currency;
        sink(std::move(record));
    });
    c.onClicked.add(plain(sink, Callback::RewardedClicked));
    c.onExpired.add(plain(sink, Callback::RewardedExpired));
}

// Loading is the one banner callback here with arguments. A banner 50 high that is not a precache
// one gives a record with height 50 and flag false.
void forwardBanner(BannerCallbacks& c, const RecordSink& sink) {
    c.onLoaded.add([sink](const BannerLoadedArgs& args) {
        CallbackRecord record{Callback::BannerLoaded};
        record.height = args.height;
        record.flag = args.isPrecache;
        sink(std::move(record));
    });
    c.onFailedToLoad.add(plain(sink, Callback::BannerFailedToLoad));
    c.onShown.add(plain(sink, Callback::BannerShown));
    c.onShowFailed.add(plain(sink, Callback::BannerShowFailed));
    c.onClicked.add(plain(sink, Callback::BannerClicked));
    c.onExpired.add(plain(sink, Callback::BannerExpired));
}

// Call once for each pair of callbacks and sink: a second call adds a second handler everywhere,
// and the sink then receives each event twice. Forward before initialize() is called, since a
// callback raised earlier than its handler is added is not repeated. The sink runs on whichever
// thread raises the callback, so it must cope with calls from several threads.
void forwardAll(NetworkCallbacks& c, const RecordSink& sink) {
    forwardSdk(c.sdk, sink);
    forwardInterstitial(c.interstitial, sink);
    forwardRewarded(c.rewarded, sink);
    forwardBanner(c.banner, sink);
}

}  // namespace adnetwork
