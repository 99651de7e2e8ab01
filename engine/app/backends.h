#pragma once
// The back-end interfaces the engine core talks to. Each has a headless
// implementation here and a real one in engine/backends/ (GLFW window and input,
// OpenGL renderer, Dear ImGui, OpenAL). The core never includes a real back-end.

#include <chrono>
#include <memory>

#include "engine/gui/immediate_gui.h"

namespace engine {

class Engine;

// Real time. The simulated clock of headless runs advances by a fixed frame duration
// each frame, so every run of a script is the same run.
class Clock {
  public:
    virtual ~Clock() = default;
    // Starts a frame and returns the real seconds since the previous one.
    virtual double beginFrame() = 0;
    // Seconds since the clock was made, as of the current frame.
    virtual double now() const = 0;
    // The local date and time, advancing with now().
    virtual std::chrono::system_clock::time_point localNow() const = 0;
    virtual bool simulated() const = 0;
};

class SimulatedClock : public Clock {
  public:
    explicit SimulatedClock(double frameSeconds = 1.0 / 60.0);
    double beginFrame() override;
    double now() const override { return now_; }
    std::chrono::system_clock::time_point localNow() const override;
    bool simulated() const override { return true; }
    double frameSeconds() const { return frameSeconds_; }

  private:
    double frameSeconds_;
    double now_ = 0;
    bool started_ = false;
    std::chrono::system_clock::time_point epoch_;
};

class SystemClock : public Clock {
  public:
    SystemClock();
    double beginFrame() override;
    double now() const override { return now_; }
    std::chrono::system_clock::time_point localNow() const override;
    bool simulated() const override { return false; }

  private:
    std::chrono::steady_clock::time_point start_;
    double now_ = 0;
    bool started_ = false;
};

// Window and input: feeds the engine's input, screen size, focus and close requests.
class DisplayBackend {
  public:
    virtual ~DisplayBackend() = default;
    virtual void pollEvents(Engine& engine) = 0;
    // Shows the finished frame (after rendering and the GUI passes).
    virtual void present(Engine& engine) = 0;
    virtual bool closeRequested() const = 0;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Draws the 3D view and the retained interface of the current scene.
    virtual void render(Engine& engine) = 0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Applies the listener's state and plays what sources asked for this frame.
    virtual void update(Engine& engine) = 0;
};

struct Backends {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<DisplayBackend> display;  // may be empty (headless)
    std::unique_ptr<RenderBackend> render;    // may be empty (headless)
    std::unique_ptr<AudioBackend> audio;      // may be empty (headless)
    std::unique_ptr<ImmediateGui> gui;        // empty: HeadlessGui

    // Headless: simulated clock, no window, no renderer, no audio, HeadlessGui.
    static Backends headless();
};

}  // namespace engine
