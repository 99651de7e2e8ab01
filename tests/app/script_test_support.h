#pragma once
// Runs a script text against an engine until it ends (or a frame limit), as the
// executable's frame loop does.

#include <gtest/gtest.h>

#include <string>

#include "apps/app/script_runner.h"
#include "engine/scene/engine.h"

namespace script_test {

inline boomtown::ScriptRunner::State runScript(engine::Engine& engine, const std::string& text,
                                               boomtown::ScriptRunner::TapFunction tap,
                                               std::string* failure = nullptr) {
    using boomtown::ScriptRunner;
    auto parsed = boomtown::parseScript(text, "test.script");
    EXPECT_TRUE(parsed.script) << parsed.error;
    if (!parsed.script) return ScriptRunner::State::Failed;
    ScriptRunner runner(*parsed.script, engine, std::move(tap));
    for (int guard = 0; guard < 10000; ++guard) {
        runner.beforeFrame();
        if (runner.state() != ScriptRunner::State::Running) break;
        engine.step();
    }
    if (failure) *failure = runner.failure();
    return runner.state();
}

}  // namespace script_test
