#include "app/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include "app/BackKey.h"
#include "app/FocusPause.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/backends/web/WebImports.h"
#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"
#include "platform/scene_io/SceneFileError.h"

namespace {
// The game steps by the time that passed, so that it keeps its pace on a 120 Hz
// screen; a page coming back from the background must not leap, so one frame
// never covers more than this.
constexpr double kLongestStep = 1.0 / 15;
constexpr double kShortestStep = 1.0 / 240;

struct PageLoop {
    World& world;
    WebBackend& backend;
    PointerTracker tracker;
    double lastMs = 0;
};

double StepSeconds(PageLoop& loop, double nowMs) {
    const double seconds = loop.lastMs > 0 ? (nowMs - loop.lastMs) / 1000 : 1.0 / 60;
    loop.lastMs = nowMs;
    return std::clamp(seconds, kShortestStep, kLongestStep);
}

void RunFrame(PageLoop& loop) {
    const double start = emscripten_get_now();
    WebBackend& backend = loop.backend;
    backend.PumpEvents(loop.tracker);
    backend.ReadCanvasSize();
    loop.world.SetScreenSize(backend.DrawableWidth(), backend.DrawableHeight());
    if (backend.HiddenSinceLastCall()) PauseOnFocusLoss();
    if (backend.BackPressedSinceLastCall()) GoBackOneStep();
    loop.world.SetPointer(loop.tracker.NextFrame());
    loop.world.Step(static_cast<float>(StepSeconds(loop, start)));
    const bool drew = backend.Present(loop.world.LastDrawList());
    bistro_web_back_wanted(CanGoBackOneStep() ? 1 : 0);
    bistro_web_frame_done(emscripten_get_now() - start, drew ? 1 : 0);
}

void Frame(void* arg) {
    try {
        RunFrame(*static_cast<PageLoop*>(arg));
    } catch (const SceneFileError& e) {
        // A broken scene file stops the game with its message, as on the desktop.
        std::cerr << e.what() << std::endl;
        emscripten_cancel_main_loop();
    }
}
}  // namespace

void RunInPage(World& world, WebBackend& backend) {
    // Lives as long as the page: the browser calls Frame until the tab closes.
    auto* loop = new PageLoop{world, backend, PointerTracker{}, 0};
    emscripten_set_main_loop_arg(Frame, loop, 0, 0);
}
