#pragma once
// One spelling of the coroutine support library for every compiler we build with:
// GCC and current Clang ship <coroutine>; Clang 14 with libc++ (the web build) only
// has <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(BISTRO_FORCE_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif
