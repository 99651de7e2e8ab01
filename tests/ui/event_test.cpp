// Interface events on their own: bound actions then listeners, fixed arguments, gone
// targets, errors in handlers, copies.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace {

using ui_test::Recorder;
using ui_test::UiFixture;

// Exercises an interface event with no widget around it: a test fills an event with calls on the
// fixture's recorder and with lambdas, invokes it by hand, then compares what was noted with what
// was expected. The recorder keeps its calls in the order they arrive, and captured locals show
// what the lambdas did. The name passed to invoke is free text that turns up in the log when a
// handler throws. Those log lines are read back through the engine's recent records.
class UiEventTest : public UiFixture {
  protected:
    std::vector<std::string> errorLines() {
        std::vector<std::string> out;
        for (const auto& line : engine.log().recent())
            if (line.severity == engine::LogSeverity::Error) out.push_back(line.text);
        return out;
    }
};

TEST_F(UiEventTest, BoundActionsRunWithTheirFixedArgumentsThenListeners) {
    engine::UiEvent event;
    std::vector<std::string> order;
    // Registered first on purpose: it must still come last in order, which shows that bound
    // actions run as a group before listeners rather than by time of registration.
    event.addListener([&] { order.push_back("listener"); });
    event.bind<Recorder>(recorder, [](Recorder& r) { r.note("reward_1"); });
    event.bind(recorder, &Recorder::take, 3);
    event.bind(recorder, &Recorder::named, "reward_2");
    event.bind(recorder, [&order](Recorder&) { order.push_back("bound"); });
    event.invoke(engine.log(), "Button");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"reward_1", "take 3", "named reward_2"}));
    EXPECT_EQ(order, (std::vector<std::string>{"bound", "listener"}));
}

TEST_F(UiEventTest, ValueEventsPassTheValueOrAFixedArgument) {
    engine::UiEvent1<float> event;
    float seen = 0;
    // The event's value reaches this action, so 0.5 becomes take 5, while the next binding ignores
    // the value and passes its fixed 7.
    event.bind<Recorder>(recorder, [](Recorder& r, float v) { r.take(static_cast<int>(v * 10)); });
    event.bind(recorder, &Recorder::take, 7);
    event.addListener([&](float v) { seen = v; });
    event.invoke(engine.log(), "Slider", 0.5f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"take 5", "take 7"}));
    EXPECT_EQ(seen, 0.5f);
}

TEST_F(UiEventTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    engine::UiEvent event;
    event.bind<Recorder>(recorder, [](Recorder&) { throw std::runtime_error("bound broke"); });
    event.bind(recorder, &Recorder::take, 1);
    event.addListener([] { throw std::logic_error("listener broke"); });
    int later = 0;
    event.addListener([&] { ++later; });
    event.invoke(engine.log(), "PlayButton");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"take 1"}));
    EXPECT_EQ(later, 1);
    const auto errors = errorLines();
    // Exactly two errors, one from each group of handlers. The size is asserted because the lines
    // below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("PlayButton"), std::string::npos);
    EXPECT_NE(errors[0].find("bound broke"), std::string::npos);
    EXPECT_NE(errors[1].find("listener broke"), std::string::npos);
}

TEST_F(UiEventTest, ActionsOnGoneTargetsAreSkipped) {
    auto& other = engine.createObject("Other");
    auto& gone = other.addComponent<Recorder>();
    engine::UiEvent event;
    // One binding targets a component and the next the object that owns it, so destroying that
    // object must silence both kinds of target without an error line.
    event.bind(gone, &Recorder::take, 1);
    event.bind(other, &engine::GameObject::setActive, false);
    event.bind(recorder, &Recorder::take, 2);
    engine.destroy(other);
    engine.step();
    event.invoke(engine.log(), "Button");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"take 2"}));
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(UiEventTest, CopiesKeepBoundActionsButNotListeners) {
    engine::UiEvent event;
    int heard = 0;
    event.bind(recorder, &Recorder::take, 1);
    event.addListener([&] { ++heard; });
    engine::UiEvent copy = event;
    copy.invoke(engine.log(), "Copy");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"take 1"}));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(copy.listenerCount(), 0u);
}

TEST_F(UiEventTest, HandlersChangingTheEventAffectOnlyTheNextInvoke) {
    engine::UiEvent event;
    int added = 0;
    int selfRemoving = 0;
    // Declared before the listener exists because the lambda captures it by reference and reads
    // the id only when invoked, after addListener has returned it.
    engine::UiEvent::ListenerId self = 0;
    self = event.addListener([&] {
        ++selfRemoving;
        event.removeListener(self);
        event.addListener([&] { ++added; });
    });
    // During this call the listener removes itself and adds another, which must wait. The second
    // call then runs only the new one, leaving selfRemoving at 1 and added at 1.
    event.invoke(engine.log(), "Button");
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0);
    event.invoke(engine.log(), "Button");
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 1);
}

}  // namespace
