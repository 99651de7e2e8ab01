// Cost of the physics layer against the same scene stepped with plain Bullet calls.
//
//   build/bin/bench_physics
//
// BM_FrozenBuildingAtRest/N   a building of N frozen (kinematic) 1 m boxes on the
//     ground, asleep: time per fixed step through PhysicsWorld and through a plain
//     btDiscreteDynamicsWorld holding the same bodies, in alternating blocks of ten
//     steps of the same run. Both worlds have the same settings: Bullet's defaults
//     except that neither refreshes the bounding box of every body on every step (ours
//     refreshes only moving bodies', and so is the plain world told to). Counters:
//     ours_us, bullet_us, ratio = ours_us / bullet_us (goal: at most 1.10); the label
//     says so in the output.
// BM_FreedBuildingFirstSteps/N   the same building after every box was made dynamic and
//     pushed by an explosion: the first 120 steps, both ways. Counters as above.
// BM_Blast/where   one blast over a building of 1,000 frozen boxes: overlap sphere,
//     freeing every frozen part in range and its explosion force, as the game's bomb
//     does it, and the broad-phase pairs of the freed parts, found for all of them
//     together before the next step (work that the next step would otherwise do).
//     Time per blast, pairing included (goal: under 1,000 µs); `freed` parts per
//     blast; `pairing_us`, the pairing's share of that time.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/explosion_force.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr float kBlastForce = 500;
constexpr float kBlastRadius = 5;
constexpr float kBlastUpwards = 1;

// A building of `count` boxes, ten storeys high, as close to square as it gets.
std::vector<Vec3> buildingLayout(int count) {
    const int storeys = 10;
    int perStorey = (count + storeys - 1) / storeys;
    int width = 1;
    while (width * width < perStorey) ++width;
    std::vector<Vec3> centres;
    for (int i = 0; i < count; ++i) {
        int storey = i / perStorey, k = i % perStorey;
        centres.emplace_back(static_cast<float>(k % width), 0.5f + static_cast<float>(storey),
                             static_cast<float>(k / width));
    }
    return centres;
}

// The blast centre against the middle of the building's front face, 2 m up.
Vec3 frontBlastCentre(const std::vector<Vec3>& layout) {
    float maxX = 0;
    for (Vec3 c : layout) maxX = std::max(maxX, c.x);
    return Vec3(maxX / 2, 2, -0.5f);
}

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

// ---------------------------------------------------------------- through our layer

struct OurBuilding {
    engine::Engine engine{quiet()};
    engine::PhysicsWorld& physics = engine.system<engine::PhysicsWorld>();
    std::vector<engine::Rigidbody*> parts;

    explicit OurBuilding(const std::vector<Vec3>& layout) {
        engine::GameObject& ground = engine.createObject("Ground");
        ground.transform().setPosition(Vec3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(Vec3(400, 1, 400));
        engine::GameObject& building = engine.createObject("Building");
        for (Vec3 c : layout) {
            engine::GameObject& part = engine.createObject("Part", &building);
            part.transform().setPosition(c);
            part.addComponent<engine::BoxCollider>();
            auto& body = part.addComponent<engine::Rigidbody>();
            body.setKinematic(true);
            parts.push_back(&body);
        }
        physics.flush();
    }
    void step() { physics.fixedStep(kStep); }
    void freeAndPush(Vec3 centre) {
        for (engine::Rigidbody* body : parts) {
            body->setKinematic(false);
            body->addExplosionForce(kBlastForce, centre, 0, kBlastUpwards);
        }
    }
    int blast(Vec3 centre) {
        int freed = 0;
        for (engine::Collider* c : physics.overlapSphere(centre, kBlastRadius)) {
            auto* body = c->gameObject().getComponent<engine::Rigidbody>();
            if (body == nullptr) continue;
            if (body->isKinematic()) {
                body->setKinematic(false);
                ++freed;
            }
            body->addExplosionForce(kBlastForce, centre, kBlastRadius, kBlastUpwards);
        }
        return freed;
    }
};

// ---------------------------------------------------------------- plain Bullet

struct PlainBuilding {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(200, 0.5f, 200)};
    std::unique_ptr<btRigidBody> ground;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> parts;

    explicit PlainBuilding(const std::vector<Vec3>& layout) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // The same setting as PhysicsWorld: resting bodies keep their bounding boxes.
        world.setForceUpdateAllAabbs(false);
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &groundShape);
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        ground = std::make_unique<btRigidBody>(groundInfo);
        world.addRigidBody(ground.get());
        for (Vec3 c : layout) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
            btTransform pose(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z));
            motions.push_back(std::make_unique<btDefaultMotionState>(pose));
            btRigidBody::btRigidBodyConstructionInfo info(0, motions.back().get(),
                                                          shapes.back().get());
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            world.addRigidBody(body.get());
            parts.push_back(std::move(body));
        }
    }
    void step() { world.stepSimulation(kStep, 0); }
    void freeAndPush(Vec3 centre) {
        for (auto& body : parts) {
            world.removeRigidBody(body.get());
            body->setCollisionFlags(body->getCollisionFlags() &
                                    ~btCollisionObject::CF_KINEMATIC_OBJECT);
            btVector3 inertia;
            body->getCollisionShape()->calculateLocalInertia(1, inertia);
            body->setMassProps(1, inertia);
            body->updateInertiaTensor();
            world.addRigidBody(body.get());
            body->forceActivationState(ACTIVE_TAG);
            const btVector3& p = body->getWorldTransform().getOrigin();
            if (auto push = engine::explosionPush(kBlastForce, centre, 0, kBlastUpwards,
                                                  Vec3(p.x(), p.y(), p.z()))) {
                body->applyCentralForce(btVector3(push->x, push->y, push->z));
            }
        }
    }
};

template <class F>
double secondsOf(F&& run) {
    auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Step times of both worlds, summed over the run.
struct StepTimes {
    double ours = 0;
    double plain = 0;
    std::int64_t steps = 0;

    // `count` steps of each world, in alternating blocks of ten so that both see the
    // same machine load; the iteration's time is ours.
    void run(OurBuilding& a, PlainBuilding& b, int count, benchmark::State& state) {
        double oursTime = 0;
        for (int done = 0; done < count; done += kBlock) {
            int n = std::min(kBlock, count - done);
            oursTime += secondsOf([&] {
                for (int i = 0; i < n; ++i) a.step();
            });
            plain += secondsOf([&] {
                for (int i = 0; i < n; ++i) b.step();
            });
        }
        ours += oursTime;
        steps += count;
        state.SetIterationTime(oursTime);
    }
    static constexpr int kBlock = 10;

    void report(benchmark::State& state) const {
        double oursUs = ours / static_cast<double>(steps) * 1e6;
        double plainUs = plain / static_cast<double>(steps) * 1e6;
        state.counters["ours_us"] = oursUs;
        state.counters["bullet_us"] = plainUs;
        state.counters["ratio"] = plainUs > 0 ? oursUs / plainUs : 0;
        state.SetLabel(
            "ratio = PhysicsWorld / plain Bullet, same settings (no forced AABB refresh)");
    }
};

// Both worlds, stepped until every frozen part is asleep.
void settle(OurBuilding& ours, PlainBuilding& plain) {
    for (int i = 0; i < 150; ++i) {
        ours.step();
        plain.step();
    }
}

void BM_FrozenBuildingAtRest(benchmark::State& state) {
    std::vector<Vec3> layout = buildingLayout(static_cast<int>(state.range(0)));
    OurBuilding ours(layout);
    PlainBuilding plain(layout);
    settle(ours, plain);
    StepTimes times;
    for (auto _ : state) times.run(ours, plain, 50, state);
    times.report(state);
}
BENCHMARK(BM_FrozenBuildingAtRest)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FreedBuildingFirstSteps(benchmark::State& state) {
    std::vector<Vec3> layout = buildingLayout(static_cast<int>(state.range(0)));
    StepTimes times;
    for (auto _ : state) {
        auto ours = std::make_unique<OurBuilding>(layout);
        auto plain = std::make_unique<PlainBuilding>(layout);
        settle(*ours, *plain);
        Vec3 centre = frontBlastCentre(layout);
        ours->freeAndPush(centre);
        plain->freeAndPush(centre);
        times.run(*ours, *plain, 120, state);
    }
    times.report(state);
}
BENCHMARK(BM_FreedBuildingFirstSteps)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Arg 0: the blast at the front face; arg 1: in the middle of the building.
void BM_Blast(benchmark::State& state) {
    std::vector<Vec3> layout = buildingLayout(1000);
    Vec3 centre = state.range(0) == 0 ? frontBlastCentre(layout) : Vec3(4.5f, 3, 4.5f);
    double freed = 0, pairing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto building = std::make_unique<OurBuilding>(layout);
        for (int i = 0; i < 150; ++i) building->step();
        state.ResumeTiming();
        freed += building->blast(centre);
        // The freed parts' broad-phase pairs, found before the next step: part of the
        // blast's cost (timed with it), also reported on its own.
        pairing += secondsOf([&] { building->physics.flush(); });
        state.PauseTiming();
        building.reset();
        state.ResumeTiming();
    }
    state.counters["freed"] = benchmark::Counter(freed, benchmark::Counter::kAvgIterations);
    state.counters["pairing_us"] =
        benchmark::Counter(pairing * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Blast)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
