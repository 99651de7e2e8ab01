#pragma once
// The coroutine header of the engine: foundation's choice (<coroutine> where the
// standard library has it, <experimental/coroutine> on libc++ 13).

#include "foundation/coro.h"

namespace engine::coro {
using foundation::coro::coroutine_handle;
using foundation::coro::suspend_always;
using foundation::coro::suspend_never;
}  // namespace engine::coro
