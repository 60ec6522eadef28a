#pragma once
// Makes the window's renderer as RendererChoice decides, and says once on standard
// error which one it took and why.
#include <string>

#include "platform/backends/sdl/RendererChoice.h"
#include "platform/backends/sdl/SdlHandles.h"

class SdlRendererPick {
public:
    // Frames each renderer draws in the probe (the first, which warms up, is not counted).
    static constexpr int kProbeFrames = 6;

    // A renderer for `window`, or null with SDL's error.
    static RendererHandle Create(SDL_Window* window, RendererWish wish);

private:
    static RendererHandle Accelerated(SDL_Window* window);
    static RendererHandle Software(SDL_Window* window);
    static std::string NameOf(SDL_Renderer* renderer);
    static std::string GlRendererOf(SDL_Renderer* renderer);
    static double ProbeSeconds(SDL_Renderer* renderer);
    static void Say(const std::string& line);
};
