#include "app/web/WebHost.h"

#include <iostream>

#include "app/BackKey.h"
#include "app/GameHooks.h"
#include "platform/backends/web/WebAnimationFrames.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/backends/web/WebImports.h"
#include "platform/input/PointerTracker.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene_io/SceneFileError.h"

namespace {
// The game's frame loop, with the game's answer to the page being hidden and
// to the back key, and the pointer it reads.
struct PageLoop {
    PageLoop(World& world, WebBackend& backend) : loop(world, backend) { loop.AddHooks(game); }
    FrameLoop loop;
    GameHooks game;
    PointerTracker tracker;
};

void Frame(PageLoop& page) {
    try {
        page.loop.RunFrame(page.tracker);
        // The page keeps a history entry for the Back gesture only while it has a step to go back.
        bistro_web_back_wanted(CanGoBackOneStep() ? 1 : 0);
    } catch (const SceneFileError& e) {
        // A broken scene file stops the game with its message, as on the desktop.
        std::cerr << e.what() << std::endl;
        StopAnimationFrames();
    }
}
}  // namespace

void RunInPage(World& world, WebBackend& backend) {
    // Lives as long as the page: the browser runs its frames until the tab closes.
    auto* page = new PageLoop(world, backend);
    RunEveryAnimationFrame([page] { Frame(*page); });
}
