/*
 * Polls two lists once per step(): routines resume when their wait is over, then scheduled calls
 * run when game time reaches their due time. start() and advance() share one path, so the first
 * part of a routine is guarded and logged like every later one. Stopping and cancelling only set
 * flags, and step() erases the flagged entries after each loop, so running code can start, stop or
 * schedule without disturbing the iteration. The raw owner pointer is paired with a weak pointer
 * that tells whether the owner still exists.
 */
#include "engine/time/sequencer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace engine {

RoutineHandle Sequencer::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->handle = RoutineHandle{nextId_++};
    entry->owner = &owner;
    entry->alive = owner.weak_from_this();
    entry->routine = std::move(routine);
    RoutineHandle handle = entry->handle;
    // Refers to the heap object, not the vector slot, so it stays valid if the routine starts
    // another one and entries_ reallocates.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    // Runs at once up to its first wait.
    if (!advance(ref)) ref.stopped = true;
    // A routine that finished in its first run still gets a handle, for which running() returns
    // false.
    return handle;
}

bool Sequencer::advance(Entry& entry) {
    bool more = false;
    auto describe = [&] { return "Exception in a timed sequence of " + entry.owner->objectName(); };
    if (!callLogged(log_, describe, [&] { more = entry.routine.resume(); })) return false;
    // An error kept inside the routine is rethrown within callLogged, so it reaches the log the
    // same way as one thrown out of resume().
    if (auto error = entry.routine.error()) {
        callLogged(log_, describe, [&] { std::rethrow_exception(error); });
        return false;
    }
    if (more) arm(entry);
    return more;
}

void Sequencer::arm(Entry& entry) {
    const Time& time = time_;
    entry.kind = entry.routine.waitKind();
    // step() needs a later frame than this one, so even a wait of 0 seconds lasts until the next
    // frame.
    entry.waitFrame = time.frameCount;
    switch (entry.kind) {
        case Routine::WaitKind::GameSeconds:
            // With game time at 10.0, a wait of 0.5 gives a deadline of 10.5.
            entry.deadline = time.time + entry.routine.waitSeconds();
            break;
        case Routine::WaitKind::RealSeconds:
            entry.deadline = time.realtimeSinceStartup + entry.routine.waitSeconds();
            break;
        default:
            entry.deadline = 0;
            break;
    }
}

void Sequencer::stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        // A routine may stop itself while it runs: the flag stays set even if advance() then
        // returns true, and step() removes the entry.
        if (entry->handle == handle) entry->stopped = true;
    }
}

void Sequencer::stopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner) entry->stopped = true;
    }
}

bool Sequencer::running(RoutineHandle handle) const {
    for (const auto& entry : entries_) {
        // A stopped entry stays in the list until the next step(), so being found is not enough.
        if (entry->handle == handle) return !entry->stopped && !entry->alive.expired();
    }
    return false;
}

std::size_t Sequencer::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return !e->stopped && !e->alive.expired(); }));
}

void Sequencer::schedule(Component& owner, std::function<void()> call, float delay, float repeat) {
    auto s = std::make_unique<Scheduled>();
    s->owner = &owner;
    s->alive = owner.weak_from_this();
    s->call = std::move(call);
    // A negative delay counts as 0.
    s->due = time_.time + std::max(0.0f, delay);
    s->repeat = repeat;
    scheduled_.push_back(std::move(s));
}

void Sequencer::cancelSchedules(const Component& owner) {
    for (auto& s : scheduled_) {
        if (s->owner == &owner) s->cancelled = true;
    }
}

void Sequencer::step() {
    const Time& time = time_;
    // Entries started during this pass are appended and wait for a later frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.alive.expired()) {
            entry.stopped = true;
            continue;
        }
        if (time.frameCount <= entry.waitFrame) continue;
        bool due = false;
        switch (entry.kind) {
            case Routine::WaitKind::GameSeconds:
                due = time.time >= entry.deadline;
                break;
            case Routine::WaitKind::RealSeconds:
                due = time.realtimeSinceStartup >= entry.deadline;
                break;
            default:
                due = true;
                break;
        }
        if (due && !advance(entry)) entry.stopped = true;
    }
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });

    // Counted after the routines have run, so a call they schedule with no delay can run in this
    // same step, while one added by another scheduled call waits for the next.
    const std::size_t scheduledCount = scheduled_.size();
    for (std::size_t i = 0; i < scheduledCount; ++i) {
        Scheduled& s = *scheduled_[i];
        if (s.cancelled || s.alive.expired()) {
            s.cancelled = true;
            continue;
        }
        if (time.time < s.due) continue;
        if (s.repeat > 0) {
            s.due += s.repeat;
            // Adding the period to the old due time keeps the rhythm: due 1.0, period 0.5, run at
            // 1.2 gives 1.5. After a long frame the missed runs are dropped: at 2.3 the next is
            // 2.8.
            if (s.due <= time.time) s.due = time.time + s.repeat;
        } else {
            // Marked before the call, which settles the entry's fate even if the call throws.
            s.cancelled = true;
        }
        callLogged(
            log_, [&] { return "Exception in a scheduled call of " + s.owner->objectName(); },
            [&] { s.call(); });
    }
    std::erase_if(scheduled_, [](const auto& s) { return s->cancelled; });
}

}  // namespace engine
