#pragma once
// The one place that picks the coroutine header: <coroutine> where the standard
// library has it, <experimental/coroutine> on libc++ 13 (the WebAssembly build).

#if __has_include(<coroutine>)
#include <coroutine>
namespace foundation::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace foundation::coro
#else
#include <experimental/coroutine>
namespace foundation::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace foundation::coro
#endif
