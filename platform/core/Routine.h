#pragma once
// Timed routines: C++20 coroutines that a behaviour starts and the frame loop
// resumes. A routine's first step runs at once, inside the caller, up to its first
// wait. Waits are in scaled game time, so a paused game (time scale 0) holds them.
//
//   Routine Blink() { co_await Seconds(0.5f); light.enabled = false; }
//   StartRoutine(Blink());
#include <cstdint>

#include "platform/core/Coroutine.h"

class Routine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds };
        Wait wait = Wait::None;
        double wakeTime = 0;        // scaled game time at which a Seconds wait is over
        uint64_t suspendFrame = 0;  // the frame in which the routine last suspended

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await Seconds(t): resume in the first frame whose game time has reached t
// seconds after the wait began (and never in the frame the wait began).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
