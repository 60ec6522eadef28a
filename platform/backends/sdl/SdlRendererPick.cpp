/*
 * Chooses between SDL's accelerated and software renderer for a window and returns the one to draw
 * with. A wish for software is met at once, and a wish for acceleration falls back to software
 * when no such renderer can be made. Otherwise the names SDL and OpenGL report can settle it, and
 * failing that both renderers are timed in turn on the same probe frames. The window is handed
 * from one renderer to the next, so each is released before its successor is created.
 */
#include "platform/backends/sdl/SdlRendererPick.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without OpenGL's headers
using GlGetString = const unsigned char* (*)(unsigned);

// Takes seconds and shows milliseconds: 0.0042 becomes "4.20 ms".
std::string Millis(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1000);
    return buf;
}
}  // namespace

RendererHandle SdlRendererPick::Create(SDL_Window* window, RendererWish wish) {
    if (wish == RendererWish::Software) {
        RendererHandle software = Software(window);
        if (software) Say("software (asked for)");
        return software;
    }
    RendererHandle accelerated = Accelerated(window);
    if (!accelerated) {
        // Copied before Software() runs, since its SDL calls can replace the error text.
        const std::string why = SDL_GetError();
        RendererHandle software = Software(window);
        if (software) Say("software (no accelerated renderer: " + why + ")");
        return software;
    }
    // Both are kept as strings because they are still reported after the renderer they came from
    // is gone.
    const std::string name = NameOf(accelerated.get()), gl = GlRendererOf(accelerated.get());
    const std::string described = gl.empty() ? name : name + " on " + gl;
    if (wish == RendererWish::Accelerated) {
        Say(described + " (asked for)");
        return accelerated;
    }
    // An accelerated renderer whose names show that it draws on the processor is dropped without
    // timing.
    if (RendererChoice::IsSoftware(name, gl)) {
        accelerated.reset();
        RendererHandle software = Software(window);
        if (software) Say("software (the accelerated renderer, " + described + ", draws on the processor)");
        return software;
    }
    const double acceleratedSeconds = ProbeSeconds(accelerated.get());
    accelerated.reset();  // a window has one renderer at a time
    RendererHandle software = Software(window);
    // The 0 stands for "no software renderer", so the choice below tests the handle before it
    // looks at the times.
    const double softwareSeconds = software ? ProbeSeconds(software.get()) : 0;
    const std::string figures = Millis(acceleratedSeconds) + " against " + Millis(softwareSeconds) + " a probe frame";
    if (software && RendererChoice::SoftwareWins(acceleratedSeconds, softwareSeconds)) {
        Say("software (faster than " + described + ": " + Millis(softwareSeconds) + " against " +
            Millis(acceleratedSeconds) + " a probe frame)");
        return software;
    }
    // The first accelerated renderer was destroyed to time software, so a new one has to be
    // created once the window is free again.
    software.reset();
    accelerated = Accelerated(window);
    if (accelerated) Say(described + " (faster than software: " + figures + ")");
    return accelerated;
}

RendererHandle SdlRendererPick::Accelerated(SDL_Window* window) {
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
}

RendererHandle SdlRendererPick::Software(SDL_Window* window) {
    // Otherwise SDL may hand the software renderer's pixels to OpenGL to show them,
    // which on a software OpenGL costs more than drawing the whole frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

std::string SdlRendererPick::NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

// The renderer's OpenGL context is current once it exists, so glGetString answers for it.
std::string SdlRendererPick::GlRendererOf(SDL_Renderer* renderer) {
    // Empty means there is no OpenGL name to judge or report, and Create() then describes the
    // renderer by its SDL name alone.
    if (!RendererChoice::IsOpenGl(NameOf(renderer))) return "";
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The fastest of a few frames like the game's: a clear, rows of translucent panels and
// a copied picture, presented and read back so that a renderer that queues its work
// has done it.
double SdlRendererPick::ProbeSeconds(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    TextureHandle picture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 128, 128));
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double best = 1e9;
    // Runs kProbeFrames + 1 times; frame 0 is a warm-up whose time is thrown away.
    for (int frame = 0; frame <= kProbeFrames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 51, 51, 51, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 240, 230, 210, 200);
        // At h = 720 the step is 91, giving eight panels 72 high, from y = 0 to 637. The + 1 keeps
        // the step above zero when h is under 8, where the loop would never end.
        for (int y = 0; y < h; y += h / 8 + 1) {
            const SDL_Rect panel{w / 16, y, w * 7 / 8, h / 10};
            SDL_RenderFillRect(renderer, &panel);
        }
        for (int i = 0; i < 24 && picture; ++i) {
            // The factors scatter the copies: in a 1280 x 720 window, copy 4 lands at (388, 100).
            // The max keeps the divisor positive when the window is no larger than the picture.
            const SDL_Rect at{(i * 97) % std::max(1, w - 128), (i * 173) % std::max(1, h - 128), 128, 128};
            SDL_RenderCopy(renderer, picture.get(), nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        Uint32 pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // Taken after the read-back, so the wait for queued work counts.
        const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (frame > 0) best = std::min(best, seconds);
    }
    return best;
}

void SdlRendererPick::Say(const std::string& line) {
    // Shared by all calls, so one line at most is printed per run, even if Create() is called
    // again.
    static bool said = false;
    if (said) return;
    said = true;
    std::fprintf(stderr, "Renderer: %s\n", line.c_str());
}
