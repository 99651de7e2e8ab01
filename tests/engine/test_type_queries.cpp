// Queries by type (findObjectOfType, findObjectsOfType, getComponent) answer from the
// engine's per-type lists; they must find exactly what a walk over every object and
// component finds, in the same order, through every change a scene goes through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace {

class Shape : public engine::Cloneable<Shape> {
  public:
    int id = 0;
};
class Box : public engine::Cloneable<Box, Shape> {};
class Ball : public engine::Cloneable<Ball, Shape> {};
class Other : public engine::Cloneable<Other> {};

// What the queries answered before they had lists: a walk over every object in
// creation order and each object's components in order.
template <class T>
std::vector<T*> walk(engine::Engine& engine, bool includeInactive, bool enabledOnly) {
    std::vector<T*> found;
    for (engine::GameObject* object : engine.sceneObjects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            if (object->isDestroying()) break;
            auto* t = dynamic_cast<T*>(c.get());
            if (t == nullptr) continue;
            if (enabledOnly && !includeInactive && !c->enabled()) continue;
            found.push_back(t);
        }
    }
    return found;
}

class TypeQueries : public ::testing::Test {
  protected:
    TypeQueries() : engine_(quiet()) {}
    static engine::EngineOptions quiet() {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }

    template <class T>
    void expectSameAsWalk(const std::string& when) {
        for (bool inactive : {false, true}) {
            std::vector<T*> all = walk<T>(engine_, inactive, false);
            EXPECT_EQ(engine_.findObjectsOfType<T>(inactive), all) << when;
            std::vector<T*> first = walk<T>(engine_, inactive, true);
            EXPECT_EQ(engine_.findObjectOfType<T>(inactive), first.empty() ? nullptr : first[0])
                << when << (inactive ? " (inactive too)" : "");
        }
    }
    void expectAll(const std::string& when) {
        expectSameAsWalk<Shape>(when);
        expectSameAsWalk<Box>(when);
        expectSameAsWalk<Ball>(when);
        expectSameAsWalk<Other>(when);
    }

    engine::Engine engine_;
};

TEST_F(TypeQueries, FindWhatAWalkFindsInTheSameOrderThroughSceneChanges) {
    // The lists are made by the first query: ask before anything exists and again
    // after, so both ways a list is filled are checked.
    expectAll("empty scene");
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& o = engine_.createObject(std::to_string(i));
        if (i % 2 == 0) o.addComponent<Box>().id = i;
        if (i % 3 == 0) o.addComponent<Ball>().id = i;
        o.addComponent<Other>();
        objects.push_back(&o);
    }
    expectAll("after creation");

    // A component added to an old object comes after that object's others but before
    // every later object's.
    objects[1]->addComponent<Box>().id = 100;
    objects[0]->addComponent<Shape>().id = 101;
    expectAll("components added to old objects");

    objects[2]->setActive(false);
    objects[3]->getComponent<Ball>()->setEnabled(false);
    objects[0]->getComponent<Box>()->setEnabled(false);
    expectAll("deactivated and disabled");

    engine::GameObject& child = engine_.createObject("Child", objects[4]);
    child.addComponent<Ball>().id = 200;
    objects[4]->setActive(false);
    expectAll("a child below an inactive parent");
    objects[4]->setActive(true);

    engine::GameObject& pattern = engine_.createTemplate("Pattern");
    pattern.addComponent<Box>().id = 300;
    expectAll("a template");
    engine::GameObject& copy = engine_.instantiate(pattern);
    expectAll("a copy of the template");

    engine_.destroy(*objects[5]->getComponent<Other>());
    engine_.destroy(*objects[0]);
    expectAll("destroy requested, frame not over");
    engine_.step();
    objects.erase(objects.begin());
    expectAll("after the frame's destruction");

    // Many destroyed at once (the lists compact their holes) and new ones after.
    for (int i = 0; i < 100; ++i) engine_.createObject("Filler").addComponent<Box>().id = 1000 + i;
    expectAll("many more");
    for (Box* box : engine_.findObjectsOfType<Box>())
        if (box->id >= 1000 && box->id % 3 != 0) engine_.destroy(box->gameObject());
    engine_.step();
    copy.addComponent<Ball>().id = 400;
    expectAll("after many were destroyed");

    engine_.scenes().add("Next",
                         [](engine::Engine& e) { e.createObject("New").addComponent<Ball>(); });
    engine_.scenes().loadScene("Next");
    engine_.step();
    expectAll("after a scene change");
}

TEST_F(TypeQueries, GetComponentFindsBaseAndExactTypesInAttachOrder) {
    engine::GameObject& o = engine_.createObject("O");
    Other& other = o.addComponent<Other>();
    Ball& ball = o.addComponent<Ball>();
    Box& box = o.addComponent<Box>();
    EXPECT_EQ(o.getComponent<Shape>(), &ball);
    EXPECT_EQ(o.getComponent<Box>(), &box);
    EXPECT_EQ(o.getComponent<Other>(), &other);
    EXPECT_EQ(o.getComponents<Shape>(), (std::vector<Shape*>{&ball, &box}));
    engine::GameObject& plain = engine_.createObject("Plain");
    EXPECT_EQ(plain.getComponent<Shape>(), nullptr);
    engine_.destroy(ball);
    engine_.step();
    EXPECT_EQ(o.getComponent<Shape>(), &box);
}

TEST_F(TypeQueries, AFrameAfterTheFirstQueryReadsOnlyTheQueriedType) {
    for (int i = 0; i < 50; ++i) engine_.createObject("Idle").addComponent<Other>();
    engine_.createObject("One").addComponent<Box>();
    engine_.findObjectOfType<Box>();  // makes the list
    const std::uint64_t before = engine_.sceneQueryVisits();
    EXPECT_NE(engine_.findObjectOfType<Box>(), nullptr);
    EXPECT_EQ(engine_.sceneQueryVisits() - before, 1u);
}

}  // namespace
