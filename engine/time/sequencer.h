#pragma once
// Runs the timed sequences (routines) and scheduled calls of components. Owned by the
// engine; components use Component::startRoutine / invoke, which land here.
//
// A routine waiting on a frame resumes in the next frame; one waiting N seconds of
// game time resumes once game time has advanced by N (never in the frame it started
// waiting); real-time waits likewise on real time. Routines end when their owner's
// object is deactivated or destroyed; scheduled calls when it is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Component;
class Log;
struct Time;

class Sequencer {
  public:
    // Reads game and real time from `time`; reports errors of routines and calls to `log`.
    Sequencer(Log& log, const Time& time) : log_(log), time_(time) {}

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    std::size_t runningCount() const;

    void schedule(Component& owner, std::function<void()> call, float delay, float repeat);
    void cancelSchedules(const Component& owner);

    // Resumes what is due; run once per frame by the engine.
    void step();

  private:
    struct Entry {
        RoutineHandle handle;
        const Component* owner;
        std::weak_ptr<const void> alive;
        Routine routine;
        Routine::WaitKind kind = Routine::WaitKind::None;
        double deadline = 0;
        std::int64_t waitFrame = 0;
        bool stopped = false;
    };
    struct Scheduled {
        const Component* owner;
        std::weak_ptr<const void> alive;
        std::function<void()> call;
        double due;
        float repeat;
        bool cancelled = false;
    };
    // Resumes one entry; returns false when it has finished.
    bool advance(Entry& entry);
    void arm(Entry& entry);

    Log& log_;
    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Scheduled>> scheduled_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
