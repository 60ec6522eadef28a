#include "platform/backends/web/WebAnimationFrames.h"

#include <emscripten.h>

namespace {
void CallFrame(void* frame) { (*static_cast<std::function<void()>*>(frame))(); }
}  // namespace

void RunEveryAnimationFrame(std::function<void()> frame) {
    // Lives as long as the page: the browser calls it until the tab closes.
    auto* kept = new std::function<void()>(std::move(frame));
    emscripten_set_main_loop_arg(CallFrame, kept, 0, 0);
}

void StopAnimationFrames() { emscripten_cancel_main_loop(); }
