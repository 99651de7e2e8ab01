#pragma once
// Timed sequences: C++20 coroutines that wait between their steps. The type is
// foundation's (foundation/routine.h), shared with QuorviSDK, so a sequence the SDK
// starts runs on a component unchanged.
//
//   engine::Routine blink(Light& light) {
//       for (;;) {
//           co_await engine::WaitSeconds{0.5f};       // game time: stands still at scale 0
//           co_await engine::WaitRealtime{0.5f};      // real time: runs out at scale 0 too
//           co_await engine::NextFrame{};             // the next frame
//       }
//   }
//   RoutineHandle h = component.startRoutine(blink(light));
//
// A routine belongs to the component that started it. An exception leaving a routine
// ends it with an error line in the engine log.

#include "foundation/routine.h"

namespace engine {
using foundation::NextFrame;
using foundation::Routine;
using foundation::RoutineHandle;
using foundation::WaitRealtime;
using foundation::WaitSeconds;
}  // namespace engine
