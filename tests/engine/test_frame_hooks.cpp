// The frame hooks: each is called on the components whose type has it, in the order
// components came to life, and on nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;

namespace {

struct Calls {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Only an update hook.
class Updater : public engine::Cloneable<Updater> {
  public:
    // Has to be set before the first frame, because the hook uses it without a null check.
    std::shared_ptr<Journal> journal;
    std::string label;

  protected:
    void update() override { journal->push_back(label + std::string(".update")); }
};

// Every frame hook, declared private: still called.
class Secretive : public engine::Cloneable<Secretive> {
  public:
    std::shared_ptr<Journal> journal;

  private:
    // Access is checked against the type a call is made through, so a virtual call through the
    // base class reaches these overrides although they are private here.
    void fixedUpdate() override { journal->push_back("secret.fixed"); }
    void update() override { journal->push_back("secret.update"); }
    void lateUpdate() override { journal->push_back("secret.late"); }
    void onGui() override { journal->push_back("secret.gui"); }
};

// Inherits its update from Updater and adds an after-update.
class LateToo : public engine::Cloneable<LateToo, Updater> {
  protected:
    // Journal, label and the update hook come from Updater. The engine has to find that inherited
    // override too, not only the ones this class declares.
    void lateUpdate() override { journal->push_back(label + std::string(".late")); }
};

// Overrides no hook, so it should be in none of the walks and have an empty hook mask.
class Inert : public engine::Cloneable<Inert> {};

// Every frame hook; throws from the one named by `throwIn`, notes the others.
class Faulty : public engine::Cloneable<Faulty> {
  public:
    std::shared_ptr<Journal> journal;
    std::string label;
    // Compared with the hook names as spelled in the overrides above; a text that matches none of
    // them makes the component note every hook.
    std::string throwIn;

  protected:
    void fixedUpdate() override { run("fixedUpdate"); }
    void update() override { run("update"); }
    void lateUpdate() override { run("lateUpdate"); }
    void onGui() override { run("onGui"); }

  private:
    // Throws before it notes anything, so a failing call leaves no entry and the journal holds
    // only the hooks that ran through.
    void run(const std::string& hook) {
        if (hook == throwIn) throw std::runtime_error("boom");
        journal->push_back(label + "." + hook);
    }
};

// An update hook that notes itself, then does what the test gives it.
class Scripted : public engine::Cloneable<Scripted> {
  public:
    std::shared_ptr<Journal> journal;
    std::string label;
    // Runs after the entry is made, so an update that throws from here is still in the journal.
    // While it is unset, the update only notes itself.
    std::function<void(Scripted&)> then;

  protected:
    void update() override {
        journal->push_back(label + std::string(".update"));
        if (then) then(*this);
    }
};

// Makes an object with one component and fills in its fields before any frame can run. The order
// of the calls is the order in which the components come to life, which the expected journals rely
// on. T needs a journal and a label.
template <class T>
T& addLabelled(Engine& engine, const char* name, std::shared_ptr<Journal> journal, char label) {
    auto& component = engine.createObject(name).addComponent<T>();
    component.journal = std::move(journal);
    component.label = std::string(1, label);
    return component;
}

TEST(FrameHooks, EachHookReachesTheComponentsThatHaveItInTheOrderTheyCameToLife) {
    Engine engine(quietOptions());
    engine.time().fixedDeltaTime = 1.0f;  // no fixed step in a frame of the default clock
    auto journal = std::make_shared<Journal>();
    addLabelled<Updater>(engine, "A", journal, 'a');
    engine.createObject("Inert").addComponent<Inert>();
    auto& b = addLabelled<LateToo>(engine, "B", journal, 'b');
    addLabelled<Updater>(engine, "C", journal, 'c');
    engine.step();
    // All updates come before the first late update, so b.late stands last although b is second in
    // line. Inert leaves no trace between a and b.
    EXPECT_EQ(*journal, (Journal{"a.update", "b.update", "c.update", "b.late"}));

    // A destroyed component leaves its lists; the rest keep their order.
    journal->clear();
    // Destruction does not take effect at once: b still has its update and late update in the next
    // frame and is missing from the one after. This is why two frames are run before the
    // comparison.
    engine.destroy(b);
    engine.step();
    engine.step();
    EXPECT_EQ(*journal,
              (Journal{"a.update", "b.update", "c.update", "b.late", "a.update", "c.update"}));
}

TEST(FrameHooks, HooksDeclaredPrivateAreCalledToo) {
    Engine engine(quietOptions());
    // So short a step that an ordinary frame holds at least one, which the fixed hook needs in
    // order to run at all.
    engine.time().fixedDeltaTime = 0.0001f;
    auto journal = std::make_shared<Journal>();
    engine.createObject("S").addComponent<Secretive>().journal = journal;
    engine.step();
    engine.step();
    auto count = [&](const std::string& entry) {
        return std::count(journal->begin(), journal->end(), entry);
    };
    // Only the fixed hook may run several times a frame, and how often does not matter here. The
    // other three run once a frame, hence exactly 2 after two frames.
    EXPECT_GT(count("secret.fixed"), 0);
    EXPECT_EQ(count("secret.update"), 2);
    EXPECT_EQ(count("secret.late"), 2);
    EXPECT_EQ(count("secret.gui"), 2);
}

TEST(FrameHooks, AHookThatThrowsIsOneErrorLineAndTheWalkGoesOnAfterIt) {
    // Each hook gets an engine of its own, so that neither the log nor the components of one round
    // reach the next.
    for (const char* hook : {"fixedUpdate", "update", "lateUpdate", "onGui"}) {
        SCOPED_TRACE(hook);
        Engine engine(quietOptions());
        engine.time().fixedDeltaTime = 0.0001f;  // several fixed steps a frame
        auto journal = std::make_shared<Journal>();
        auto add = [&](const char* name, char label, const char* throwIn) {
            auto& c = engine.createObject(name).addComponent<Faulty>();
            c.journal = journal;
            c.label = std::string(1, label);
            c.throwIn = throwIn;
        };
        add("A", 'a', "");
        // Stands between two components that do not throw: A shows that the walk reached the
        // thrower in order, C that it went on after the exception.
        add("Thrower", 't', hook);
        add("C", 'c', "");
        engine.step();  // they start (after this frame's fixed steps)
        // The second frame shows that a component that threw stays in the walk and is called
        // again.
        for (int frame = 0; frame < 2; ++frame) {
            journal->clear();
            const std::size_t since = engine.log().counter();
            engine.step();
            const auto calls = [&](char label) {
                return std::count(journal->begin(), journal->end(),
                                  std::string(1, label) + "." + hook);
            };
            // The thrower fails each time its hook runs, and each time the ones on
            // both sides of it run as well.
            const auto lines = engine.log().since(since);
            // The number of lines is not fixed, because fixedUpdate may run several times a frame.
            ASSERT_GE(lines.size(), 1u);
            for (const auto& line : lines) {
                EXPECT_EQ(line.text, std::string("Exception in ") + hook + " of 'Thrower': boom");
            }
            // Ties the journal to the log: if a frame holds three fixed steps, there are three
            // error lines and three entries each from a and c.
            EXPECT_EQ(calls('a'), static_cast<long>(lines.size()));
            EXPECT_EQ(calls('c'), static_cast<long>(lines.size()));
            EXPECT_EQ(calls('t'), 0);
        }
    }
}

// The walk must look at a component's state when its turn comes, not when the pass begins. Each
// case runs one frame to start a, b and c, installs a script, then compares the journal of one
// further frame.
TEST(FrameHooks, WhatAnUpdateChangesAboutTheOnesAfterItHoldsInTheSamePass) {
    struct Case {
        const char* name;
        bool cStartsDisabled;  // disabled after its first frame
        // Receives the components themselves. The callbacks it installs capture references to
        // them, which stay valid because the engine keeps the components until the case ends.
        std::function<void(Scripted& a, Scripted& b, Scripted& c)> script;
        Journal expected;
        const char* error;  // the one error line, or null
    };
    const std::vector<Case> cases = {
        {"an earlier one disables a later one",
         false,
         [](Scripted& a, Scripted&, Scripted& c) {
             // The update of a comes first, so c is disabled while its own turn is still ahead and
             // is left out of this very pass.
             a.then = [&c](Scripted&) { c.setEnabled(false); };
         },
         {"a.update", "b.update"},
         nullptr},
        {"an earlier one deactivates a later one's object",
         false,
         [](Scripted& a, Scripted&, Scripted& c) {
             // Here c itself stays enabled; the inactive object alone has to keep it from running.
             a.then = [&c](Scripted&) { c.gameObject().setActive(false); };
         },
         {"a.update", "b.update"},
         nullptr},
        {"an earlier one enables a later one that has started",
         true,
         [](Scripted& a, Scripted&, Scripted& c) {
             // As c started in the first frame, it has nothing left to do before its update and
             // joins the pass that is already under way.
             a.then = [&c](Scripted&) { c.setEnabled(true); };
         },
         {"a.update", "b.update", "c.update"},
         nullptr},
        {"one disables itself and throws",
         false,
         [](Scripted&, Scripted& b, Scripted&) {
             // Two disturbances in one call: the component drops out of the walk and the call ends
             // by an exception. The update of c must still follow, and the error line must still
             // name B.
             b.then = [](Scripted& self) {
                 self.setEnabled(false);
                 throw std::runtime_error("boom");
             };
         },
         {"a.update", "b.update", "c.update"},
         "Exception in update of 'B': boom"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine(quietOptions());
        engine.time().fixedDeltaTime = 1.0f;
        auto journal = std::make_shared<Journal>();
        auto& a = addLabelled<Scripted>(engine, "A", journal, 'a');
        auto& b = addLabelled<Scripted>(engine, "B", journal, 'b');
        auto& c = addLabelled<Scripted>(engine, "C", journal, 'c');
        engine.step();  // all three start
        // Done after the first frame, since a component disabled from the beginning would not have
        // started yet.
        if (test.cStartsDisabled) c.setEnabled(false);
        // Installed only now, so that the starting frame runs without any script.
        test.script(a, b, c);
        journal->clear();
        const std::size_t since = engine.log().counter();
        engine.step();
        EXPECT_EQ(*journal, test.expected);
        const auto lines = engine.log().since(since);
        if (test.error == nullptr) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, test.error);
        }
    }
}

TEST(FrameHooks, ATypeTellsWhichFrameHooksItHas) {
    struct Probe : engine::Component {
        static std::uint8_t hooksOf(const engine::Component& c) {
            return static_cast<const Probe&>(c).frameHooks();
        }
    };
    using Hook = engine::Component::FrameHook;
    // Plain objects without an engine suffice, because the mask depends on the type and not on a
    // running component.
    const Inert inert;
    const Updater updater;
    const LateToo late;
    const Secretive secret;
    EXPECT_EQ(Probe::hooksOf(inert), 0);
    EXPECT_EQ(Probe::hooksOf(updater), engine::Component::bit(Hook::Update));
    EXPECT_EQ(Probe::hooksOf(late),
              engine::Component::bit(Hook::Update) | engine::Component::bit(Hook::LateUpdate));
    // Private overrides count as well, so the class that declares all four has the full mask.
    EXPECT_EQ(Probe::hooksOf(secret), engine::Component::kAllFrameHooks);
}

}  // namespace
