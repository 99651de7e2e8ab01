/*
 * Implements the engine's two clocks and the headless set that uses the simulated one. In both,
 * beginFrame updates now_, which then holds still until the next frame.
 */
#include "engine/app/backends.h"

#include "engine/gui/headless_gui.h"

namespace engine {

SimulatedClock::SimulatedClock(double frameSeconds) : frameSeconds_(frameSeconds) {
    // A fixed start date keeps headless runs reproducible: 2026-01-01 12:00:00 UTC.
    epoch_ = std::chrono::system_clock::time_point(std::chrono::seconds(1767268800));
}

double SimulatedClock::beginFrame() {
    // The first frame has a length but leaves now_ at 0, so after three calls now() is 2/60 s at
    // the default rate.
    if (!started_) {
        started_ = true;
        return frameSeconds_;
    }
    now_ += frameSeconds_;
    return frameSeconds_;
}

std::chrono::system_clock::time_point SimulatedClock::localNow() const {
    return epoch_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(now_));
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::beginFrame() {
    double previous = now_;
    now_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (!started_) {
        started_ = true;
        // No earlier frame exists to measure from, so a nominal length is returned.
        return 1.0 / 60.0;
    }
    return now_ - previous;
}

std::chrono::system_clock::time_point SystemClock::localNow() const {
    return std::chrono::system_clock::now();
}

Backends Backends::headless() {
    Backends b;
    b.clock = std::make_unique<SimulatedClock>();
    b.gui = std::make_unique<HeadlessGui>();
    return b;
}

}  // namespace engine
