#pragma once
// QuietStderr: while it lives, the process's standard error goes to /dev/null. The
// sound library and the system's sound layer print their own lines about devices
// they cannot open (about ten on a machine without sound); opening the device inside
// one of these keeps the output to the one warning the engine writes itself.
//
//   { QuietStderr quiet; device = alcOpenDevice(nullptr); }
//
// Only for short calls on the main thread: any other thread's standard error is
// silenced meanwhile too (the engine log's file copy still gets every line).

namespace engine::desktop {

class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine::desktop
