/*
 * Checks how instantiate copies an object tree, using a template that has a child and a component
 * with references into and out of that tree. The fixture builds this template anew for each test,
 * and the tests compare a copy with it. They step the engine before looking at update counts or at
 * a destroyed copy. Two tests build engines of their own: one places a copy inside the tree being
 * copied, the other turns an object with lookAt.
 */
#include <gtest/gtest.h>

#include "engine/scene/ref_remapper.h"
#include "recorder.h"

using namespace enginetest;
using engine::Engine;
using engine::GameObject;
using engine::Transform;

namespace {

// Holds references into its own tree and out of it.
class Linker : public engine::Cloneable<Linker> {
  public:
    engine::ObjectRef child;
    engine::Ref<Recorder> recorder;
    engine::ObjectRef outside;
    int value = 0;
    int updates = 0;
    // Passes every reference field to the remapper. A copy's child and recorder are expected to
    // end up at the copy's own parts, while outside stays as it was. A reference field added to
    // this class has to be listed here too; value is a plain number and needs no entry.
    void remapRefs(const engine::RefRemapper& remap) override {
        remap(child);
        remap(recorder);
        remap(outside);
    }

  protected:
    void update() override { ++updates; }
};

// The engine holds the objects, so these plain pointers are good only while the fixture lives.
struct Fixture {
    Engine engine{quietOptions()};
    GameObject* outside = nullptr;
    GameObject* templ = nullptr;
    Linker* linker = nullptr;

    Fixture() {
        outside = &engine.createObject("Outside");
        templ = &engine.createTemplate("Bomb");
        templ->setTag("Interact");
        templ->setLayer(engine::layers::kBomb);
        templ->transform().setLocalPosition({1, 2, 3});
        // Created with the template as parent, so the fuse belongs to the tree that gets copied,
        // unlike the object behind outside.
        GameObject& child = engine.createObject("Fuse", templ);
        auto& recorder = child.addComponent<Recorder>();
        recorder.label = "fuse";
        linker = &templ->addComponent<Linker>();
        linker->child = engine::ObjectRef(child);
        linker->recorder = engine::Ref<Recorder>(recorder);
        linker->outside = engine::ObjectRef(*outside);
        linker->value = 42;
    }
};

TEST(Spawning, TemplatesAreNeverUpdated) {
    Fixture f;
    f.engine.step();
    f.engine.step();
    // A template that ran would have counted 2 here, one for each step.
    EXPECT_EQ(f.linker->updates, 0);
    EXPECT_FALSE(f.templ->activeInHierarchy());
    EXPECT_EQ(f.engine.findObjectOfType<Linker>(), nullptr);
}

TEST(Spawning, ACopyIsNamedCloneKeepsFieldsAndItsReferencesPointIntoTheCopy) {
    Fixture f;
    GameObject& copy = f.engine.instantiate(*f.templ, {5, 0, 0}, engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "Bomb(Clone)");
    EXPECT_EQ(copy.tag(), "Interact");
    EXPECT_EQ(copy.layer(), engine::layers::kBomb);
    // The position given to instantiate wins over the template's own, which has x = 1.
    EXPECT_FLOAT_EQ(copy.transform().position().x, 5);
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& copiedChild = copy.transform().child(0)->gameObject();
    EXPECT_EQ(copiedChild.name(), "Fuse");

    auto* linker = copy.getComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_NE(linker, f.linker);
    EXPECT_EQ(linker->value, 42);
    EXPECT_EQ(linker->child.get(), &copiedChild);
    EXPECT_EQ(linker->recorder.get(), copiedChild.getComponent<Recorder>());
    EXPECT_EQ(linker->outside.get(), f.outside);  // outside the tree: unchanged
    // The template still points at its own parts.
    EXPECT_EQ(f.linker->child->name(), "Fuse");
    // Remapping must write to the copy only; a change to the template would spoil every later
    // copy.
    EXPECT_NE(f.linker->child.get(), &copiedChild);

    f.engine.step();
    EXPECT_EQ(linker->updates, 1);
    EXPECT_EQ(f.linker->updates, 0);
}

TEST(Spawning, DestroyingACopyLeavesTheTemplate) {
    Fixture f;
    GameObject& copy = f.engine.instantiate(*f.templ);
    // Taken while the copy is alive. After the step it must test false, and the plain reference
    // must not be used any more.
    engine::ObjectRef ref(copy);
    f.engine.destroy(copy);
    f.engine.step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine::ObjectRef(*f.templ));
    GameObject& again = f.engine.instantiate(*f.templ);
    EXPECT_EQ(again.getComponent<Linker>()->value, 42);
}

TEST(Spawning, ACopyPlacedInsideItsOwnOriginalCopiesTheTreeAsItWasOnce) {
    // Parent: the original itself, or one of its own descendants (0: the root, 1: its
    // child, 2: that child's leaf).
    for (int depth : {0, 1, 2}) {
        // A new engine for each depth keeps the object count at the end exact.
        Engine engine(quietOptions());
        GameObject& root = engine.createObject("Root");
        GameObject& child = engine.createObject("Child", &root);
        GameObject& leaf = engine.createObject("Leaf", &child);
        GameObject* parents[] = {&root, &child, &leaf};
        GameObject& parent = *parents[depth];
        // Gives 1, 1 and 0 for the three depths. The copy must become the last child, so this is
        // also its index.
        const int before = parent.transform().childCount();
        GameObject& copy = engine.instantiate(root, &parent);
        EXPECT_EQ(&copy.transform().parent()->gameObject(), &parent) << depth;
        EXPECT_EQ(parent.transform().childCount(), before + 1) << depth;
        EXPECT_EQ(parent.transform().child(before), &copy.transform()) << depth;
        ASSERT_EQ(copy.transform().childCount(), 1) << depth;
        Transform* copiedChild = copy.transform().child(0);
        EXPECT_EQ(copiedChild->gameObject().name(), "Child") << depth;
        ASSERT_EQ(copiedChild->childCount(), 1) << depth;
        EXPECT_EQ(copiedChild->child(0)->gameObject().name(), "Leaf") << depth;
        // At depth 2 the copy hangs below the original leaf. Reading the tree after attaching the
        // copy would give the copied leaf a child as well.
        EXPECT_EQ(copiedChild->child(0)->childCount(), 0) << depth;
        // Three originals and three copies; a copy that copied itself would add more.
        EXPECT_EQ(engine.objectCount(), 6u) << depth;
        EXPECT_TRUE(copy.activeInHierarchy()) << depth;
    }
}

}  // namespace

namespace {

// The eye stays at the origin, so the expected forward is just the target normalized. In the
// second, third and fifth cases up is parallel or opposite to the view direction, and in the
// fourth it is zero. A cross product with such an up has no length, and normalizing it would give
// NaN, which EXPECT_NEAR rejects.
TEST(Transform, LookAtPointsForwardAtTheTargetWhateverTheUpVector) {
    engine::Engine engine(enginetest::quietOptions());
    engine::GameObject& eye = engine.createObject("Eye");
    struct Case {
        engine::Vec3 target;
        engine::Vec3 up;
    };
    for (const Case& c :
         {Case{{0, 0, 5}, {0, 1, 0}}, Case{{0, 0, 5}, {0, 0, 1}}, Case{{0, 5, 0}, {0, 1, 0}},
          Case{{3, 0, 0}, {0, 0, 0}}, Case{{0, -2, 0}, {0, 1, 0}}}) {
        eye.transform().lookAt(c.target, c.up);
        engine::Vec3 forward = eye.transform().forward();
        engine::Vec3 expected = glm::normalize(c.target);
        EXPECT_NEAR(forward.x, expected.x, 1e-4f);
        EXPECT_NEAR(forward.y, expected.y, 1e-4f);
        EXPECT_NEAR(forward.z, expected.z, 1e-4f);
    }
}

}  // namespace
