#pragma once
// Timed sequences: C++20 coroutines that wait between their steps.
//
//   foundation::Routine blink(Light& light) {
//       for (;;) {
//           co_await foundation::WaitSeconds{0.5f};   // game time: stands still at scale 0
//           co_await foundation::WaitRealtime{0.5f};  // real time: runs out at scale 0 too
//           co_await foundation::NextFrame{};         // the next frame
//       }
//   }
//
// The coroutine only records what it waits for (waitKind, waitSeconds); whoever runs
// it (the engine's components, or a QuorviSDK host) resumes it when that wait is
// over. Pass what it needs by value: a coroutine keeps its parameters, not the
// temporaries of the caller. An exception leaving a routine ends it; error() holds it.

#include <cstdint>
#include <exception>
#include <utility>

#include "foundation/coro.h"

namespace foundation {

struct WaitSeconds {
    float seconds = 0;
};
struct WaitRealtime {
    float seconds = 0;
};
struct NextFrame {};

// Identifies a running routine; 0 is the empty handle.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    enum class WaitKind { None, Frame, GameSeconds, RealSeconds };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        coro::suspend_always await_transform(WaitSeconds w) {
            waitKind = WaitKind::GameSeconds;
            waitSeconds = w.seconds;
            return {};
        }
        coro::suspend_always await_transform(WaitRealtime w) {
            waitKind = WaitKind::RealSeconds;
            waitSeconds = w.seconds;
            return {};
        }
        coro::suspend_always await_transform(NextFrame) {
            waitKind = WaitKind::Frame;
            waitSeconds = 0;
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next wait (or the end). Returns false once finished.
    bool resume() {
        if (done()) return false;
        handle_.promise().waitKind = WaitKind::None;
        handle_.resume();
        return !handle_.done();
    }
    WaitKind waitKind() const { return handle_ ? handle_.promise().waitKind : WaitKind::None; }
    float waitSeconds() const { return handle_ ? handle_.promise().waitSeconds : 0; }
    // The exception that ended the routine, if any.
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }

  private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

}  // namespace foundation
