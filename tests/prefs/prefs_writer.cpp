// Test helper: opens a preference store on the file given as the only argument and
// saves new rounds as fast as it can until it is killed. Every round n stores
// "round" = n, "check" = 7 * n and a "payload" text of n % 997 characters, so that a
// reader can tell whether what it finds is a state that was written whole. It
// continues from the round found in the file and stops by itself after a few seconds
// in case nobody kills it.

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer <preference file>\n");
        return 2;
    }
    engine::Log log;
    engine::PreferenceStore store(log, argv[1]);
    std::int32_t round = store.getInt("round", 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        ++round;
        store.setInt("round", round);
        store.setInt("check", round * 7);
        store.setString("payload", std::string(static_cast<std::size_t>(round % 997), 'p'));
        if (!store.save()) {
            return 1;
        }
    }
    return 0;
}
