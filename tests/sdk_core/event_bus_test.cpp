/*
 * Exercises the event bus: which subscribers a published record reaches, in what order, and what
 * happens when a subscriber publishes, throws or changes subscriptions during delivery. Recorders
 * write a line to one shared journal for every record they receive and can then run an action
 * supplied by the test. Publishing calls the subscribers before it returns, so a nested
 * publication lands in the middle of the outer one, and comparing the journal with an expected
 * list checks order and content together. The bus calls the very objects that were subscribed, so
 * they must outlive the publications that reach them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/logger_shared_event.h"

namespace {

using namespace vendrik::QuorviGames;
using CoreInterfaces::ISubscriber;
using CoreModules::AdsMasterEvent;
using CoreModules::AdsPlatformEvent;
using CoreModules::EventAggregator;
using CoreModules::LoggerSharedEvent;

using Journal = std::vector<std::string>;

// Records "<name>:<record>" and then runs an optional action, for one record type.
template <class TEvent>
class Recorder : public ISubscriber<TEvent> {
  public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void(TEvent&)> onEvent;

    // The line is written before the action runs, so records published by the action follow it in
    // the journal, and an action that throws still leaves its line behind. The parameter is a
    // copy, and the action receives a reference to that copy.
    void OnEvent(TEvent eventToHandle) override {
        journal_.push_back(name_ + ":" + Describe(eventToHandle));
        if (onEvent) onEvent(eventToHandle);
    }

  private:
    // Overload resolution on TEvent picks the text, so a Recorder for another record type needs an
    // overload of its own. AdsMasterEvent::rewardedBegin comes out as "ads Rewarded Begin"; the
    // first word tells record types apart where source and step are equal.
    static std::string Describe(const AdsMasterEvent& e) {
        return "ads " + ToString(e.eventSource) + " " + ToString(e.eventType);
    }
    static std::string Describe(const AdsPlatformEvent& e) {
        return "platform " + ToString(e.eventSource) + " " + ToString(e.eventType);
    }
    static std::string Describe(const LoggerSharedEvent& e) { return "log " + e.message; }

    Journal& journal_;
    std::string name_;
};

// GoogleTest builds a new fixture for every test, so no subscription or journal line carries over.
// The journal is declared ahead of the recorders that keep a reference to it, so it is destroyed
// after them.
class EventBus : public ::testing::Test {
  protected:
    EventAggregator bus;
    Journal journal;
    Recorder<AdsMasterEvent> s1{journal, "S1"};
    Recorder<AdsMasterEvent> s2{journal, "S2"};
    Recorder<AdsMasterEvent> s3{journal, "S3"};
};

TEST_F(EventBus, PublishingAnUnsubscribedTypeDoesNothing) {
    EXPECT_NO_THROW(bus.Publish(AdsMasterEvent::interstitialBegin));
    bus.Subscribe(s1);
    bus.Publish(AdsPlatformEvent::rewardedClose);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBus, DeliversInSubscriptionOrderAndUnsubscribeKeepsTheRest) {
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Subscribe(s3);
    bus.Publish(AdsMasterEvent::rewardedBegin);
    EXPECT_EQ(journal,
              (Journal{"S1:ads Rewarded Begin", "S2:ads Rewarded Begin", "S3:ads Rewarded Begin"}));
    journal.clear();
    // Taking out the middle entry shows that the ones around it keep their order.
    bus.Unsubscribe(s2);
    bus.Publish(AdsMasterEvent::rewardedClose);
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Close", "S3:ads Rewarded Close"}));
}

TEST_F(EventBus, DeliversOnlyToSubscribersOfTheRecordType) {
    Recorder<AdsPlatformEvent> platform(journal, "P");
    bus.Subscribe(s1);
    bus.Subscribe(platform);
    bus.Publish(AdsPlatformEvent::interstitialError);
    EXPECT_EQ(journal, (Journal{"P:platform Interstitial Error"}));
}

// The list becomes S1, S2, S1, which gives three deliveries. After one removal the order tells
// which entry went: dropping the last one would have left S1 before S2.
TEST_F(EventBus, DuplicateSubscriptionDeliversTwiceAndOneUnsubscribeRemovesOne) {
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Subscribe(s1);
    bus.Publish(AdsMasterEvent::countdownBegin);
    EXPECT_EQ(journal.size(), 3u);
    journal.clear();
    bus.Unsubscribe(s1);  // the first entry goes; S2 then S1 remain
    bus.Publish(AdsMasterEvent::countdownBegin);
    EXPECT_EQ(journal, (Journal{"S2:ads Countdown Begin", "S1:ads Countdown Begin"}));
}

TEST_F(EventBus, UnsubscribingWhatIsNotThereChangesNothing) {
    EXPECT_NO_THROW(bus.Unsubscribe(s1));  // type without a list
    bus.Subscribe(s1);
    EXPECT_NO_THROW(bus.Unsubscribe(s2));  // not in the list
    bus.Publish(AdsMasterEvent::invokeRewarded);
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Invoke"}));
    bus.Unsubscribe(s1);
    bus.Publish(AdsMasterEvent::invokeRewarded);  // the emptied list stays harmless
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(EventBus, EachSubscriberGetsItsOwnCopy) {
    s1.onEvent = [](AdsMasterEvent& e) { e.warningSeconds = 99; };
    // -1 differs from both 5 and 99, so a second subscriber that was not reached would show too.
    int seenBySecond = -1;
    s2.onEvent = [&](AdsMasterEvent& e) { seenBySecond = e.warningSeconds; };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    const AdsMasterEvent published = AdsMasterEvent::InvokeCountdown(5, 3);
    bus.Publish(published);
    EXPECT_EQ(seenBySecond, 5);
    EXPECT_EQ(published.warningSeconds, 5);
}

// Follows three levels: S1 publishes a platform record, P1 answers it with a log record, and an
// inner Publish returns once its own list is done. P2 therefore comes before S2, although S2 was
// subscribed earlier.
TEST_F(EventBus, NestedPublicationCompletesBeforeTheNextSubscriber) {
    Recorder<AdsPlatformEvent> p1(journal, "P1");
    Recorder<AdsPlatformEvent> p2(journal, "P2");
    Recorder<LoggerSharedEvent> logger(journal, "L");
    p1.onEvent = [&](AdsPlatformEvent&) {
        bus.Publish(LoggerSharedEvent::CreateMessage("P1", "inner"));
    };
    s1.onEvent = [&](AdsMasterEvent&) { bus.Publish(AdsPlatformEvent::rewardedSuccess); };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Subscribe(p1);
    bus.Subscribe(p2);
    bus.Subscribe(logger);
    bus.Publish(AdsMasterEvent::rewardedBegin);
    EXPECT_EQ(journal,
              (Journal{"S1:ads Rewarded Begin", "P1:platform Rewarded Success", "L:log inner",
                       "P2:platform Rewarded Success", "S2:ads Rewarded Begin"}));
}

// S2 sees the close before the begin: the outer begin waits at S1 while the nested close runs
// through S1 and S2, and then goes on to S2.
TEST_F(EventBus, ReentrantPublicationOfTheSameTypeIsDepthFirst) {
    // Without the flag S1 would answer its own nested record with another one and recurse without
    // end.
    bool once = false;
    s1.onEvent = [&](AdsMasterEvent&) {
        if (once) return;
        once = true;
        bus.Publish(AdsMasterEvent::rewardedClose);
    };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Publish(AdsMasterEvent::rewardedBegin);
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Begin", "S1:ads Rewarded Close",
                                "S2:ads Rewarded Close", "S2:ads Rewarded Begin"}));
}

TEST_F(EventBus, SubscriberErrorStopsDeliveryAndReachesThePublisher) {
    s1.onEvent = [](AdsMasterEvent&) { throw std::runtime_error("subscriber failed"); };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    // EXPECT_THROW checks just the type. The inner catch compares the text and rethrows, so the
    // outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                bus.Publish(AdsMasterEvent::interstitialClose);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "subscriber failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(journal, (Journal{"S1:ads Interstitial Close"}));

    // The list is unchanged: the next record reaches both again.
    s1.onEvent = nullptr;
    journal.clear();
    bus.Publish(AdsMasterEvent::interstitialClose);
    EXPECT_EQ(journal.size(), 2u);
}

// The error leaves the inner Publish, passes through S1's action and leaves the outer Publish as
// well, so S2 gets nothing.
TEST_F(EventBus, ErrorInANestedPublicationUnwindsBothDeliveries) {
    Recorder<AdsPlatformEvent> p1(journal, "P1");
    p1.onEvent = [](AdsPlatformEvent&) { throw std::runtime_error("inner"); };
    s1.onEvent = [&](AdsMasterEvent&) { bus.Publish(AdsPlatformEvent::rewardedBegin); };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Subscribe(p1);
    EXPECT_THROW(bus.Publish(AdsMasterEvent::rewardedBegin), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Begin", "P1:platform Rewarded Begin"}));
}

// One way of altering the subscriber list from inside a delivery. The name labels the test case
// and its printed parameter.
struct ListChange {
    const char* name;
    std::function<void(EventAggregator&, ISubscriber<AdsMasterEvent>&)> change;
};

void PrintTo(const ListChange& c, std::ostream* os) {
    *os << c.name;
}

class ChangingTheDeliveredList : public EventBus,
                                 public ::testing::WithParamInterface<ListChange> {};

// S3 is already subscribed when the change runs, so one case adds it a second time and the other
// removes an entry that has not been reached yet.
TEST_P(ChangingTheDeliveredList, StopsTheDeliveryWithALogicError) {
    s1.onEvent = [&](AdsMasterEvent&) { GetParam().change(bus, s3); };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    bus.Subscribe(s3);
    EXPECT_THROW(bus.Publish(AdsMasterEvent::rewardedBegin), std::logic_error);
    // The walk stopped right after the subscriber that changed the list.
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Begin"}));
}

INSTANTIATE_TEST_SUITE_P(
    SubscribeOrUnsubscribe, ChangingTheDeliveredList,
    ::testing::Values(ListChange{"Subscribe",
                                 [](EventAggregator& bus, ISubscriber<AdsMasterEvent>& other) {
                                     bus.Subscribe(other);
                                 }},
                      ListChange{"Unsubscribe",
                                 [](EventAggregator& bus, ISubscriber<AdsMasterEvent>& other) {
                                     bus.Unsubscribe(other);
                                 }}),
    [](const ::testing::TestParamInfo<ListChange>& info) { return info.param.name; });

// No entry is left to visit after this change, so a check made just before moving on to a next
// subscriber would miss it. The change has to be noticed after the last call too.
TEST_F(EventBus, ChangingTheListFromTheLastSubscriberStillFails) {
    s1.onEvent = [&](AdsMasterEvent&) { bus.Unsubscribe(s1); };
    bus.Subscribe(s1);
    EXPECT_THROW(bus.Publish(AdsMasterEvent::rewardedBegin), std::logic_error);
}

// Record types that exist only to give the bus many lists.
template <int N>
struct Probe {};

template <int N>
struct ProbeSubscriber : ISubscriber<Probe<N>> {
    void OnEvent(Probe<N>) override {}
};

template <int... N>
struct ProbeSubscribers {
    std::tuple<ProbeSubscriber<N>...> subscribers;
    // The fold subscribes the elements inside the tuple by reference, not copies, so this object
    // must stay alive as long as the bus may deliver to them.
    void SubscribeAll(EventAggregator& bus) {
        std::apply([&](auto&... each) { (bus.Subscribe(each), ...); }, subscribers);
    }
};

// Declared without a body because it is named just inside decltype, where it turns the sequence 0
// to 63 into ProbeSubscribers with those 64 arguments.
template <int... N>
ProbeSubscribers<N...> MakeProbes(std::integer_sequence<int, N...>);

// Unlike a change to the list being walked, which ends in a logic_error, new lists for other types
// must leave the walk in progress undisturbed.
TEST_F(EventBus, SubscribingToOtherTypesDuringDeliveryIsAllowed) {
    // 64 new lists make the bus's map grow while the AdsMasterEvent list is walked.
    decltype(MakeProbes(std::make_integer_sequence<int, 64>{})) probes;
    Recorder<LoggerSharedEvent> logger(journal, "L");
    s1.onEvent = [&](AdsMasterEvent&) {
        probes.SubscribeAll(bus);
        bus.Subscribe(logger);
    };
    bus.Subscribe(s1);
    bus.Subscribe(s2);
    EXPECT_NO_THROW(bus.Publish(AdsMasterEvent::rewardedBegin));
    EXPECT_EQ(journal, (Journal{"S1:ads Rewarded Begin", "S2:ads Rewarded Begin"}));
    bus.Publish(LoggerSharedEvent::CreateMessage("x", "now subscribed"));
    EXPECT_EQ(journal.back(), "L:log now subscribed");
}

TEST_F(EventBus, SubscriberOfSeveralTypesIsDeliveredEachType) {
    struct Both : ISubscriber<AdsMasterEvent>, ISubscriber<AdsPlatformEvent> {
        int master = 0;
        int platform = 0;
        void OnEvent(AdsMasterEvent) override { ++master; }
        void OnEvent(AdsPlatformEvent) override { ++platform; }
    } both;
    // The record type is spelled out because Both derives from two ISubscriber bases, so it could
    // not be deduced.
    bus.Subscribe<AdsMasterEvent>(both);
    bus.Subscribe<AdsPlatformEvent>(both);
    bus.Publish(AdsMasterEvent::rewardedBegin);
    bus.Publish(AdsPlatformEvent::rewardedBegin);
    bus.Publish(AdsPlatformEvent::rewardedClose);
    EXPECT_EQ(both.master, 1);
    EXPECT_EQ(both.platform, 2);
    // Leaves the subscription for the other type in place: master rises to 2 while platform stays
    // at 2.
    bus.Unsubscribe<AdsPlatformEvent>(both);
    bus.Publish(AdsPlatformEvent::rewardedClose);
    bus.Publish(AdsMasterEvent::rewardedClose);
    EXPECT_EQ(both.master, 2);
    EXPECT_EQ(both.platform, 2);
}

}  // namespace
