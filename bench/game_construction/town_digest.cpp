// town_digest: a digest of where everything in a placed town ends up, to compare two
// builds that must behave the same (an optimisation of loading or of the physics entry).
//
//   build/bin/town_digest [objects]      (default 1000)
//
// It loads the sandbox over a layout of that many placed objects (the layout of
// bench_game_construction's first-frame benchmark), sets off the shop's biggest bomb at
// three points in the town, one every 90 frames, and runs 120 frames more. It prints the
// number of scene objects and of moving bodies, and one 64-bit digest of every object's
// world position and rotation, bit for bit, in scene order. Two builds that print the
// same lines placed, froze, freed and moved every part the same.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/support/blast_chain.h"
#include "bench/support/town_layout.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/construction/buildings_file.h"
#include "game/construction/sandbox_scene.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a over 32-bit words.
struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void add(float f) {
        std::uint32_t word;
        std::memcpy(&word, &f, sizeof word);
        add(word);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int objects = argc > 1 ? std::atoi(argv[1]) : 1000;
    const fs::path folder = fs::temp_directory_path() /
                            ("town-digest-" + std::to_string(static_cast<long>(::getpid())));
    fs::create_directories(folder);
    if (auto error =
            saveBuildingsFile(folder / "buildings.json", benchsupport::townLayout(objects))) {
        std::fprintf(stderr, "town_digest: %s\n", error->c_str());
        return 1;
    }
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::uint64_t result = 0;
    std::size_t count = 0, moving = 0;
    {
        engine::EngineOptions options;
        options.echoLog = false;
        options.dataDirectory = folder;
        engine::Engine engine(options);
        engine.scenes().add("Game", buildSandboxScene);
        engine.scenes().loadScene("Game");
        for (int i = 0; i < 3; ++i) engine.step();
        const engine::Vec3 points[] = {{0, 1.5f, 10}, {-25, 1.5f, 30}, {20, 1.5f, 45}};
        for (const engine::Vec3& point : points) {
            benchsupport::BlastChain::blastAt(engine, point);
            for (int i = 0; i < 90; ++i) engine.step();
        }
        for (int i = 0; i < 120; ++i) engine.step();
        Digest digest;
        for (engine::GameObject* object : engine.sceneObjects()) {
            const engine::Vec3 p = object->transform().position();
            const engine::Quat q = object->transform().rotation();
            for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) digest.add(f);
        }
        for (engine::Rigidbody* body : engine.findObjectsOfType<engine::Rigidbody>())
            if (!body->isKinematic()) ++moving;
        count = engine.objectCount();
        result = digest.value;
    }
    fs::current_path(before);
    fs::remove_all(folder);
    std::printf("objects %zu\nmoving bodies %zu\ndigest %016llx\n", count, moving,
                static_cast<unsigned long long>(result));
    return 0;
}
