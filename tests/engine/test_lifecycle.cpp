/*
 * Drives an engine frame by frame and checks in which order components wake, start, update,
 * disable and go away. Most tests share a Journal with Recorder components, whose hooks append
 * entries such as "a.awake", and then compare positions or the whole list; Thrower, OddThrower and
 * Seeker cover failing hooks and lookups made during awake. Creation inside engine.batch holds
 * hooks back until the lambda has ended, while engine.step runs one frame and finishes pending
 * destruction. Raw references to a destroyed object or component may be used only until that step,
 * so the tests ask a Ref or ObjectRef afterwards.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;
using engine::GameObject;

namespace {

// The journal and label arrive after addComponent has returned, so a hook that runs inside that
// call is not recorded under them. Tests that check awake or enable entries therefore call this in
// a batch or on an object under an inactive parent.
Recorder& addRecorder(GameObject& object, std::shared_ptr<Journal> journal, std::string label) {
    auto& r = object.addComponent<Recorder>();
    r.journal = std::move(journal);
    r.label = std::move(label);
    return r;
}

TEST(Lifecycle, CreationHooksOfABatchRunBeforeAnyStartAndStartBeforeUpdate) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    engine.batch([&] {
        GameObject& a = engine.createObject("A");
        // Fields are set after addComponent: inside a batch awake sees them.
        auto& ra = a.addComponent<Recorder>();
        ra.journal = journal;
        ra.label = "a";
        GameObject& b = engine.createObject("B", &a);
        auto& rb = b.addComponent<Recorder>();
        rb.journal = journal;
        rb.label = "b";
    });
    engine.step();
    // A second frame gives a repeated start the chance to show up in the count at the end.
    engine.step();
    // Comparing the latest awake with the earliest start covers every pairing of the two objects
    // with one check.
    int lastAwake = std::max(indexOf(*journal, "a.awake"), indexOf(*journal, "b.awake"));
    int firstStart = std::min(indexOf(*journal, "a.start"), indexOf(*journal, "b.start"));
    ASSERT_GE(lastAwake, 0);
    // A missing entry has index -1, and min passes it on, so this stops the test if either object
    // never started.
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(indexOf(*journal, "a.enable"), firstStart);
    EXPECT_LT(indexOf(*journal, "b.start"), indexOf(*journal, "b.update"));
    EXPECT_LT(indexOf(*journal, "a.start"), indexOf(*journal, "a.update"));
    // Starts run once.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "a.start"), 1);
}

TEST(Lifecycle, AfterUpdatesRunAfterAllUpdatesOfTheFrame) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    for (const char* name : {"x", "y", "z"}) addRecorder(engine.createObject(name), journal, name);
    engine.step();
    // The first frame also records the starts. Once they are cleared, the second frame leaves
    // three updates and three late entries, the six expected below.
    journal->clear();
    engine.step();
    // The start values lie outside the six indexes. In the expected order updates fill 0 to 2 and
    // late entries 3 to 5, so the loop ends with 2 and 3.
    int lastUpdate = -1, firstLate = 1000;
    for (std::size_t i = 0; i < journal->size(); ++i) {
        const std::string& e = (*journal)[i];
        if (e.ends_with(".update")) lastUpdate = static_cast<int>(i);
        if (e.ends_with(".late")) firstLate = std::min(firstLate, static_cast<int>(i));
    }
    EXPECT_EQ(journal->size(), 6u);
    EXPECT_LT(lastUpdate, firstLate);
}

TEST(Lifecycle, InactiveObjectsComeToLifeWhenFirstActivated) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    GameObject& parent = engine.createObject("Parent");
    parent.setActive(false);
    GameObject& child = engine.createObject("Child", &parent);
    // The parent is inactive, so the child's awake has not run yet and the journal is in place
    // before it does.
    addRecorder(child, journal, "c");
    engine.step();
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // Activation runs awake and enable inside setActive itself, before any further step.
    EXPECT_EQ(*journal, (Journal{"c.awake", "c.enable"}));
    engine.step();
    EXPECT_EQ(journal->back(), "c.late");
    parent.setActive(false);
    EXPECT_EQ(journal->back(), "c.disable");
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesButKeepsItsStart) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    auto& r = addRecorder(engine.createObject("O"), journal, "r");
    // This comes before the first frame, so start is still pending when the component is disabled.
    r.setEnabled(false);
    engine.step();
    EXPECT_EQ(indexOf(*journal, "r.start"), -1);
    EXPECT_EQ(indexOf(*journal, "r.update"), -1);
    r.setEnabled(true);
    engine.step();
    // The pending start was held back, not dropped: the first frame after enabling runs both start
    // and update.
    EXPECT_GE(indexOf(*journal, "r.start"), 0);
    EXPECT_GE(indexOf(*journal, "r.update"), 0);
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndReferencesTestAbsentAfterwards) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    GameObject& parent = engine.createObject("Parent");
    GameObject& child = engine.createObject("Child", &parent);
    auto& r = addRecorder(child, journal, "c");
    engine::ObjectRef parentRef(parent);
    engine::Ref<Recorder> recorderRef(r);
    engine.step();

    // Only the parent is named, but the child and its recorder go with it, which the checks after
    // the step confirm.
    engine.destroy(parent);
    // Still there for the rest of the frame.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(recorderRef);
    EXPECT_TRUE(parent.isDestroying());
    // Lookup by name already skips an object marked for destruction, although references to it
    // still hold.
    EXPECT_EQ(engine.find("Parent"), nullptr);
    engine.step();
    // From here parent, child and r refer to destroyed things, so only the refs and the journal
    // are consulted.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.get(), nullptr);
    // This check also guards the next one: with no disable entry the index would be -1 and any
    // destroy entry would pass as later.
    EXPECT_GE(indexOf(*journal, "c.disable"), 0);
    EXPECT_GT(indexOf(*journal, "c.destroy"), indexOf(*journal, "c.disable"));
    // The wider lookup rules out that the child was merely left behind inactive.
    EXPECT_EQ(engine.findIncludingInactive("Child"), nullptr);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    GameObject& object = engine.createObject("O");
    auto& r = addRecorder(object, journal, "r");
    engine::Ref<Recorder> ref(r);
    engine.destroy(r);
    engine.step();
    // The ref is asked because r itself no longer refers to a live component after the step.
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_NE(engine.find("O"), nullptr);
}

// Counts before it throws, so the counter shows whether update is called again after a failure.
class Thrower : public engine::Cloneable<Thrower> {
  public:
    int updates = 0;

  protected:
    void update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST(Lifecycle, AnErrorInAHookIsLoggedAndTheLoopGoesOn) {
    Engine engine(quietOptions());
    auto& t = engine.createObject("Faulty").addComponent<Thrower>();
    auto journal = std::make_shared<Journal>();
    addRecorder(engine.createObject("Healthy"), journal, "h");
    engine.step();
    engine.step();
    // One call in each of the two frames: a throwing update does not disable its component.
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "h.update"), 2);
    auto lines = engine.log().recent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().severity, engine::LogSeverity::Error);
    // The log line must carry both the object's name and the exception's text, so that the failing
    // object can be found.
    EXPECT_NE(lines.back().text.find("Faulty"), std::string::npos);
    EXPECT_NE(lines.back().text.find("boom"), std::string::npos);
}

// Throws something that is not a std::exception from the hook named by `where`.
class OddThrower : public engine::Cloneable<OddThrower> {
  public:
    std::string where;
    bool onMessage(std::string_view method, const std::string&) override {
        // An int does not match a handler for std::exception, so the engine needs a catch for
        // everything else to survive it.
        if (where == "message" && method == "Poke") throw 42;
        return false;
    }

  protected:
    void onEnable() override {
        if (where == "onEnable") throw 42;
    }
    void start() override {
        if (where == "start") throw 42;
        // Here start itself succeeds; the throw belongs to the lambda handed to invoke and tests
        // the path that runs scheduled calls.
        if (where == "scheduled call") invoke([] { throw 42; }, 0);
    }
};

TEST(Lifecycle, ANonStandardErrorFromAHookIsLoggedAndTheLoopGoesOn) {
    for (std::string where : {"onEnable", "start", "scheduled call", "message"}) {
        Engine engine(quietOptions());
        GameObject& object = engine.createObject("Odd");
        // The batch delays onEnable until the field is set. Without it the hook could run inside
        // addComponent, before it knows that it should throw.
        engine.batch([&] { object.addComponent<OddThrower>().where = where; });
        auto journal = std::make_shared<Journal>();
        addRecorder(engine.createObject("Healthy"), journal, "h");
        engine.step();
        if (where == "message") {
            // The exception stays inside the engine, and the caller sees a plain false.
            EXPECT_FALSE(engine.sendMessage("Odd", "Poke", ""));
        }
        engine.step();
        // Two frames must give the healthy object two updates whichever hook failed; the streamed
        // text names the failing case.
        EXPECT_EQ(std::count(journal->begin(), journal->end(), "h.update"), 2) << where;
        auto lines = engine.log().recent();
        ASSERT_FALSE(lines.empty()) << where;
        EXPECT_EQ(lines.back().severity, engine::LogSeverity::Error) << where;
        EXPECT_NE(lines.back().text.find("Odd"), std::string::npos) << where;
    }
}

// Looks for the other objects of its batch from its awake.
class Seeker : public engine::Cloneable<Seeker> {
  public:
    std::string target;
    GameObject* found = nullptr;
    Recorder* foundRecorder = nullptr;

  protected:
    void awake() override {
        found = engine().find(target);
        foundRecorder = engine().findObjectOfType<Recorder>();
    }
};

TEST(Lifecycle, AwakeFindsObjectsCreatedLaterInTheSameBatch) {
    Engine engine(quietOptions());
    Seeker* seeker = nullptr;
    GameObject* later = nullptr;
    engine.batch([&] {
        seeker = &engine.createObject("Seeker").addComponent<Seeker>();
        seeker->target = "Later child";
        GameObject& parent = engine.createObject("Later");
        later = &engine.createObject("Later child", &parent);
        later->addComponent<Recorder>();
        // Deactivated within the batch, this object exists but is not returned by find, as the
        // last check shows.
        engine.createObject("Hidden", &parent).setActive(false);
    });
    EXPECT_EQ(seeker->found, later);
    EXPECT_EQ(seeker->foundRecorder, later->getComponent<Recorder>());
    EXPECT_EQ(engine.find("Hidden"), nullptr);
}

TEST(Lifecycle, ReparentingOrReactivatingInsideABatchWaitsForTheWholeBatch) {
    // Both passes make a change that could wake A on the spot. Later does not exist at that point,
    // so an early awake would leave found null.
    for (bool reparent : {true, false}) {
        Engine engine(quietOptions());
        GameObject& existing = engine.createObject("Existing");
        Seeker* seeker = nullptr;
        GameObject* later = nullptr;
        engine.batch([&] {
            GameObject& a = engine.createObject("A");
            seeker = &a.addComponent<Seeker>();
            seeker->target = "Later";
            if (reparent) {
                a.transform().setParent(&existing.transform());
            } else {
                a.setActive(false);
                a.setActive(true);
            }
            later = &engine.createObject("Later");
        });
        EXPECT_EQ(seeker->found, later) << reparent;
    }
}

TEST(Lifecycle, ABatchBringsEachObjectItListsToLifeOnceAndALaterBatchListsItAgain) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    GameObject* a = nullptr;
    engine.batch([&] {
        a = &engine.createObject("A");
        addRecorder(*a, journal, "a");
        GameObject& b = engine.createObject("B");
        addRecorder(b, journal, "b");
        GameObject& c = engine.createObject("C", a);
        addRecorder(c, journal, "c");
        // A and C are listed again, after others: still one awake and enable each, C's
        // under its new parent B.
        a->setActive(false);
        a->setActive(true);
        c.transform().setParent(&b.transform());
    });
    // Comparing the whole journal checks order and count together. There is no "a.disable" because
    // A had not been enabled when it was switched off inside the batch.
    EXPECT_EQ(*journal,
              (Journal{"a.awake", "a.enable", "b.awake", "b.enable", "c.awake", "c.enable"}));
    journal->clear();
    a->setActive(false);
    engine.batch([&] { a->setActive(true); });
    // No second awake appears, since a component wakes once in its life. C now belongs to B, so
    // switching A leaves it alone.
    EXPECT_EQ(*journal, (Journal{"a.disable", "a.enable"}));
}

}  // namespace

TEST(Lifecycle, AFoundObjectStaysUsableToTheEndOfTheFrameAndItsRefEmptiesAfter) {
    Engine engine(quietOptions());
    engine.createObject("Crate");
    engine::FramePtr<GameObject> found = engine.find("Crate");
    ASSERT_TRUE(found);
    // The ref is taken while the object is alive; it outlasts the frame and tells when the object
    // is gone, which the frame pointer is not used for.
    engine::ObjectRef kept = found.ref();
    engine.destroy(*found);
    EXPECT_EQ(found->name(), "Crate");  // destruction waits for the end of the frame
    EXPECT_TRUE(kept);
    engine.step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine.find("Crate"), nullptr);
}
