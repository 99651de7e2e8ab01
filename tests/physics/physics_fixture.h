#pragma once
// A headless engine with its physics world, and helpers to build small scenes:
// ground, boxes, spheres, and a component that records contact hooks.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"

namespace physicstest {

using engine::GameObject;
using engine::Vec3;

// Records every contact-begin hook its object receives, with the physics step.
class ContactLog : public engine::Cloneable<ContactLog> {
  public:
    struct Entry {
        engine::Collision collision;
        std::int64_t step = 0;
    };
    std::vector<Entry> entries;
    // Shared with the test, so that it can still be read once the component is gone.
    std::shared_ptr<std::size_t> received = std::make_shared<std::size_t>(0);

  protected:
    void onCollisionEnter(const engine::Collision& collision) override {
        entries.push_back({collision, engine().system<engine::PhysicsWorld>().stepCount()});
        ++*received;
    }
};

inline engine::EngineOptions quietOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

class PhysicsTest : public ::testing::Test {
  protected:
    engine::Engine engine{quietOptions()};
    engine::PhysicsWorld& physics = engine.system<engine::PhysicsWorld>();

    // A static slab whose top face is at `top`.
    GameObject& ground(float top = 0, Vec3 size = Vec3(100, 1, 100)) {
        GameObject& g = engine.createObject("Ground");
        g.transform().setPosition(Vec3(0, top - size.y / 2, 0));
        g.addComponent<engine::BoxCollider>(size);
        return g;
    }

    // A box with a body (kinematic when asked) or, with mass 0, a static box.
    GameObject& box(const std::string& name, Vec3 position, Vec3 size = Vec3(1), float mass = 1,
                    bool kinematic = false) {
        GameObject& b = engine.createObject(name);
        b.transform().setPosition(position);
        b.addComponent<engine::BoxCollider>(size);
        if (mass > 0) {
            auto& body = b.addComponent<engine::Rigidbody>();
            body.setMass(mass);
            body.setKinematic(kinematic);
        }
        return b;
    }

    engine::Rigidbody& bodyOf(GameObject& object) {
        return *object.getComponent<engine::Rigidbody>();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    // Whole frames of 1/60 s covering `seconds`.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // Error lines written since `since` (a Log::counter() value).
    std::vector<std::string> errorsSince(std::size_t since) const {
        std::vector<std::string> out;
        for (const auto& line : const_cast<engine::Engine&>(engine).log().since(since)) {
            if (line.severity == engine::LogSeverity::Error) out.push_back(line.text);
        }
        return out;
    }
};

inline ::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace physicstest
