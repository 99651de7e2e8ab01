#pragma once
// Host: running work on the main thread. The SDK's callbacks (bus deliveries, the
// game's advert actions) always run there; an advertising network that calls back
// on a thread of its own has its callbacks posted here.
//
//   host.MainThread().Post([this] { Deliver(); });  // safe from any thread
//
// Post may be called from any thread; the task runs on the main thread soon after
// (the engine host: at the start of the next frame), never inside Post.

#include <functional>

namespace vendrik::QuorviGames::Host {

class IMainThread {
  public:
    virtual ~IMainThread() = default;
    virtual void Post(std::function<void()> task) = 0;
};

}  // namespace vendrik::QuorviGames::Host
