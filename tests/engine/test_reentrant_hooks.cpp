// Hooks that change the scene while the engine is walking it: adding components,
// deactivating their own object, destroying or re-parenting objects.
#include <gtest/gtest.h>

#include <functional>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;
using engine::GameObject;

namespace {

// A recorder that runs a callback from one of its hooks.
class Actor : public engine::Cloneable<Actor, Recorder> {
  public:
    std::function<void(Actor&)> onAwake, onDisableHook, onDestroyHook;

    Actor() = default;
    // Labelled at construction, so that even a component that wakes inside
    // addComponent is recorded.
    Actor(std::shared_ptr<Journal> j, std::string l) {
        journal = std::move(j);
        label = std::move(l);
    }

  protected:
    void awake() override {
        Recorder::awake();
        if (onAwake) onAwake(*this);
    }
    void onDisable() override {
        Recorder::onDisable();
        if (onDisableHook) onDisableHook(*this);
    }
    void onDestroy() override {
        Recorder::onDestroy();
        if (onDestroyHook) onDestroyHook(*this);
    }
};

struct Hooks : ::testing::Test {
    Engine engine{quietOptions()};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    template <class T = Recorder>
    T& add(GameObject& object, std::string label) {
        auto& r = object.addComponent<T>();
        r.journal = journal;
        r.label = std::move(label);
        return r;
    }
};

TEST_F(Hooks, AComponentAddedInAwakeComesToLifeAloneAndTheAdderIsEnabledAfterItsAwake) {
    GameObject& object = engine.createObject("Host");
    engine.batch([&] {
        auto& a = add<Actor>(object, "a");
        a.onAwake = [this](Actor& self) {
            self.gameObject().addComponent<Actor>(journal, "added");
        };
        add(object, "b");
    });
    // The adder's enable hook never runs inside its own awake, and the component
    // after it is not woken from inside that awake either.
    Journal expected = {"a.awake",  "added.awake", "added.enable",
                        "a.enable", "b.awake",     "b.enable"};
    EXPECT_EQ(*journal, expected);
}

TEST_F(Hooks, AComponentAddedInAwakeInsideABatchStillLeavesTheAdderEnabledAfterItsAwake) {
    GameObject& host = engine.createObject("Host");
    engine.batch([&] {
        auto& b = add<Actor>(host, "b");
        b.onAwake = [this](Actor& self) {
            self.engine().batch([&] { self.gameObject().addComponent<Actor>(journal, "added"); });
        };
    });
    Journal expected = {"b.awake", "added.awake", "added.enable", "b.enable"};
    EXPECT_EQ(*journal, expected);
}

TEST_F(Hooks, AnObjectDeactivatedByAnAwakeWakesNoFurtherComponents) {
    GameObject& object = engine.createObject("Host");
    engine.batch([&] {
        auto& a = add<Actor>(object, "a");
        a.onAwake = [](Actor& self) { self.gameObject().setActive(false); };
        add(object, "b");
    });
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_EQ(indexOf(*journal, "b.awake"), -1);
    EXPECT_EQ(indexOf(*journal, "a.enable"), -1);
    journal->clear();
    object.setActive(true);
    EXPECT_NE(indexOf(*journal, "b.awake"), -1);
}

TEST_F(Hooks, AnAwakeThrowingANonStandardErrorIsLoggedAndTheComponentStillEnables) {
    GameObject& object = engine.createObject("Faulty");
    engine.batch([&] {
        auto& a = add<Actor>(object, "a");
        a.onAwake = [](Actor&) { throw 42; };
    });
    EXPECT_NE(indexOf(*journal, "a.enable"), -1);
    auto lines = engine.log().recent();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().text.find("awake of 'Faulty'"), std::string::npos);
    engine.step();
    EXPECT_NE(indexOf(*journal, "a.update"), -1);
}

TEST_F(Hooks, ComponentsAddedWhileTheirObjectIsBeingDestroyedAreDestroyedWithIt) {
    GameObject& object = engine.createObject("Host");
    auto& a = add<Actor>(object, "a");
    // Enough additions to make the component list grow while it is walked.
    a.onDisableHook = [this](Actor& self) {
        for (int i = 0; i < 8; ++i) add(self.gameObject(), "late" + std::to_string(i));
    };
    a.onDestroyHook = [this](Actor& self) { add(self.gameObject(), "last"); };
    engine::Ref<Actor> ref(a);
    engine.step();
    engine.destroy(object);
    engine.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.objectCount(), 0u);
    // Nothing added during the teardown is left running.
    engine.step();
    EXPECT_EQ(engine.findObjectsOfType<Recorder>(true).size(), 0u);
}

TEST_F(Hooks, ADestroyRequestMadeWhileASceneUnloadsIsKept) {
    GameObject& keeper = engine.createObject("Keeper");
    engine.dontDestroyOnLoad(keeper);
    engine::Ref<GameObject> keeperRef(keeper);
    engine.scenes().add("First", [&](Engine& e) {
        auto& a = add<Actor>(e.createObject("Scene object"), "a");
        a.onDestroyHook = [keeperRef](Actor& self) {
            if (keeperRef) self.engine().destroy(*keeperRef);
        };
    });
    engine.scenes().add("Second", [](Engine&) {});
    engine.scenes().loadScene("First");
    engine.step();
    engine.scenes().loadScene("Second");
    engine.step();
    EXPECT_FALSE(keeperRef);
}

TEST_F(Hooks, AChildMovedOutOfADestroyedParentInTheSameFrameGoesWithIt) {
    GameObject& parent = engine.createObject("Parent");
    GameObject& child = engine.createObject("Child", &parent);
    engine::Ref<GameObject> childRef(child);
    engine.destroy(parent);
    child.transform().setParent(nullptr);
    engine.step();
    // It was reported as being destroyed, so it must not linger half-destroyed.
    EXPECT_FALSE(childRef);
}

}  // namespace
