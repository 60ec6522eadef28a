/*
 * Owns a coroutine frame until Release hands it on, and records in the promise what a suspended
 * routine waits for. The awaiters only write that record; whoever resumes the routine has to check
 * it.
 */
#include "platform/core/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/Time.h"

void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "A timed routine threw an exception; stopping.\n");
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far has no other owner, so it goes before the handle is overwritten.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::NextFrame;
    p.suspendFrame = Time::FrameCount();
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.suspendFrame = Time::FrameCount();
    p.wakeTime = Time::PreciseGameTime() + seconds;
}
