// Spawned copies of templates that hold references: every registered reference of a
// copy points into the copy where the template's pointed into the template, and where
// the template's pointed otherwise.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "recorder.h"

using namespace enginetest;
using engine::Engine;
using engine::GameObject;

namespace {

// References of every registered shape, and no remapRefs override.
class Wiring : public engine::Cloneable<Wiring> {
  public:
    engine::ObjectRef object = refField(object);
    engine::Ref<Recorder> component = refField(component);
    engine::Ref<engine::Component> base = refField(base);
    std::vector<engine::ObjectRef> objects = refField(objects);
    int value = 0;
};

// A subclass adds fields of its own; the base's stay registered.
class MoreWiring : public engine::Cloneable<MoreWiring, Wiring> {
  public:
    engine::ObjectRef extra = refField(extra);
};

// A field remapped by hand instead of registered.
class HandRemapped : public engine::Cloneable<HandRemapped> {
  public:
    engine::ObjectRef target;
    void remapRefs(const engine::RefRemapper& remap) override { remap(target); }
};

// A reference field neither registered nor remapped: its copy keeps the template's.
class Forgetful : public engine::Cloneable<Forgetful> {
  public:
    int before = 0;
    engine::ObjectRef target;
};

// Every object of a tree, depth first.
void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (engine::Transform* child : object.transform().children())
        collect(child->gameObject(), out);
}

// Where a template's reference should point in its copy: into the copy for a target
// inside the template, unchanged for one outside.
struct TreeMap {
    std::map<const void*, const void*> toCopy;
    TreeMap(GameObject& templ, GameObject& copy) {
        std::vector<GameObject*> a, b;
        collect(templ, a);
        collect(copy, b);
        EXPECT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            toCopy[a[i]] = b[i];
            const auto& ca = a[i]->components();
            const auto& cb = b[i]->components();
            EXPECT_EQ(ca.size(), cb.size());
            for (std::size_t j = 0; j < ca.size() && j < cb.size(); ++j)
                toCopy[ca[j].get()] = cb[j].get();
        }
    }
    const void* expected(const void* templateTarget) const {
        auto it = toCopy.find(templateTarget);
        return it == toCopy.end() ? templateTarget : it->second;
    }
};

void expectRemapped(const Wiring& original, const Wiring& copy, const TreeMap& map) {
    EXPECT_EQ(copy.object.get(), map.expected(original.object.get()));
    EXPECT_EQ(copy.component.get(), map.expected(original.component.get()));
    EXPECT_EQ(copy.base.get(), map.expected(original.base.get()));
    ASSERT_EQ(copy.objects.size(), original.objects.size());
    for (std::size_t i = 0; i < copy.objects.size(); ++i)
        EXPECT_EQ(copy.objects[i].get(), map.expected(original.objects[i].get())) << i;
    EXPECT_EQ(copy.value, original.value);
}

TEST(Copies, EveryReferenceOfACopyPointsIntoTheCopyOrWhereTheTemplatePointed) {
    Engine engine(quietOptions());
    GameObject& outside = engine.createObject("Outside");
    auto& outsideRecorder = outside.addComponent<Recorder>();

    // Tower -> Door -> Hinge; the tower's wiring points down the tree, the hinge's up
    // it and out of it.
    GameObject& tower = engine.createTemplate("Tower");
    GameObject& door = engine.createObject("Door", &tower);
    GameObject& hinge = engine.createObject("Hinge", &door);
    auto& doorRecorder = door.addComponent<Recorder>();

    auto& top = tower.addComponent<Wiring>();
    top.object = &hinge;
    top.component = &doorRecorder;
    top.base = &outsideRecorder;
    top.objects = {engine::ObjectRef(door), engine::ObjectRef(outside), engine::ObjectRef(tower)};
    top.value = 7;

    auto& bottom = hinge.addComponent<MoreWiring>();
    bottom.object = &tower;
    bottom.component = &outsideRecorder;
    bottom.base = &top;
    bottom.objects = {engine::ObjectRef(hinge)};
    bottom.extra = &door;

    std::vector<GameObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(&engine.instantiate(tower));
    for (GameObject* copy : copies) {
        const TreeMap map(tower, *copy);
        const auto* copiedTop = copy->getComponent<Wiring>();
        ASSERT_NE(copiedTop, nullptr);
        expectRemapped(top, *copiedTop, map);
        const auto* copiedBottom = copy->getComponentInChildren<MoreWiring>(true);
        ASSERT_NE(copiedBottom, nullptr);
        expectRemapped(bottom, *copiedBottom, map);
        EXPECT_EQ(copiedBottom->extra.get(), map.expected(&door));
        // Concretely: into the copy, or out to the same outside object.
        EXPECT_EQ(copiedTop->object->name(), "Hinge");
        EXPECT_NE(copiedTop->object.get(), &hinge);
        EXPECT_EQ(copiedTop->base.get(), &outsideRecorder);
        EXPECT_EQ(copiedBottom->object.get(), copy);
    }
    // The template keeps pointing at its own parts.
    EXPECT_EQ(top.object.get(), &hinge);
    EXPECT_EQ(bottom.base.get(), &top);
}

TEST(Copies, ACopyOfACopyPointsIntoItselfNotIntoEitherOriginal) {
    Engine engine(quietOptions());
    GameObject& crate = engine.createTemplate("Crate");
    GameObject& lid = engine.createObject("Lid", &crate);
    auto& wiring = crate.addComponent<Wiring>();
    wiring.object = &lid;

    GameObject& first = engine.instantiate(crate);
    GameObject& second = engine.instantiate(first);
    const auto* copied = second.getComponent<Wiring>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->object.get(), &second.transform().child(0)->gameObject());
}

// The check of spawned copies: a copy whose component still points into the
// template is one error line naming the template, the component's type and its
// object; references the copy handles (registered, remapped by hand) or that point
// out of the tree are silent.
TEST(Copies, ACopyStillPointingIntoItsTemplateIsAnErrorNamingTheComponentAndObject) {
    enum class Holder { Registered, HandRemapped, ForgottenInside, ForgottenOutside };
    struct Case {
        Holder holder;
        bool error;
    };
    for (const Case& c :
         {Case{Holder::Registered, false}, Case{Holder::HandRemapped, false},
          Case{Holder::ForgottenInside, true}, Case{Holder::ForgottenOutside, false}}) {
        SCOPED_TRACE(static_cast<int>(c.holder));
        engine::EngineOptions options = quietOptions();
        options.checkCopies = true;
        Engine engine(options);
        GameObject& outside = engine.createObject("Outside");
        GameObject& tower = engine.createTemplate("Tower");
        GameObject& door = engine.createObject("Door", &tower);
        GameObject& hinge = engine.createObject("Hinge", &door);
        switch (c.holder) {
            case Holder::Registered:
                door.addComponent<Wiring>().object = &hinge;
                break;
            case Holder::HandRemapped:
                door.addComponent<HandRemapped>().target = &hinge;
                break;
            case Holder::ForgottenInside:
                door.addComponent<Forgetful>().target = &hinge;
                break;
            case Holder::ForgottenOutside:
                door.addComponent<Forgetful>().target = &outside;
                break;
        }

        const std::size_t since = engine.log().counter();
        engine.instantiate(tower);
        const auto lines = engine.log().since(since);
        if (!c.error) {
            EXPECT_TRUE(lines.empty()) << lines.front().text;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text,
                  "Copy of 'Tower': (anonymous namespace)::Forgetful on 'Door' still points into "
                  "the template (declare its reference fields with refField, or remap them in "
                  "remapRefs)");
    }
}

}  // namespace
