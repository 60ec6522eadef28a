#pragma once
// The page's way of running frames: the browser calls `frame` once per
// animation frame, until StopAnimationFrames, for as long as the page is open.
// RunEveryAnimationFrame returns at once.
#include <functional>

void RunEveryAnimationFrame(std::function<void()> frame);
// No more frames are called (the game stopped on an error).
void StopAnimationFrames();
