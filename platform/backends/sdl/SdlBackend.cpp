#include "platform/backends/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/NullAudioDevice.h"
#include "platform/backends/sdl/FrameDiff.h"
#include "platform/backends/sdl/PngFile.h"
#include "platform/backends/sdl/PresentGate.h"
#include "platform/backends/sdl/SdlAudioDevice.h"
#include "platform/backends/sdl/SdlClock.h"
#include "platform/backends/sdl/SdlEventPump.h"
#include "platform/backends/sdl/SdlFonts.h"
#include "platform/backends/sdl/SdlHandles.h"
#include "platform/backends/sdl/SdlPainter.h"
#include "platform/backends/sdl/SdlRendererPick.h"
#include "platform/backends/sdl/WindowFit.h"
#include "platform/backends/sdl/WindowIcon.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"

struct SdlBackend::Parts {
    bool sdlStarted = false;
    WindowHandle window;
    RendererHandle renderer;
    SdlFonts fonts;
    std::unique_ptr<SdlPainter> painter;
    SdlEventPump events;
    SdlAudioDevice audio;
    bool audioOpen = false;
    NullAudioDevice silent;  // when there is no sound device the game runs the same, only silent
    SdlClock clock;
    PresentGate gate;
    DrawList
        lastFrame;  // the game's latest frame, redrawn for screenshots: after presenting, the back buffer is undefined
    bool presented = false;
};

namespace {

std::string DisplayAdvice() { return "Set DISPLAY, or run with SDL_VIDEODRIVER=offscreen for a hidden window."; }

// SDL falls back to its hidden offscreen (or dummy) driver when no window system
// answers; unless someone asked for that driver, a player would get a game nobody
// can see. Returns why there is no real display, or "" when there is one.
std::string MissingDisplayReason() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current || (SDL_strcasecmp(current, "offscreen") != 0 && SDL_strcasecmp(current, "dummy") != 0)) return "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the environment variable or the hint
    if (asked && SDL_strcasecmp(asked, current) == 0) return "";
    // Ask X11 itself, for its own words on why it is not there; should a display have
    // appeared meanwhile, the game simply runs on it.
    SDL_VideoQuit();
    if (SDL_VideoInit("x11") == 0) return "";
    return SDL_GetError();
}

// The first frame makes well over a hundred pictures and textures, many of them
// large and short-lived (a pattern before its upload, an emoji's resampling planes).
// By default the C library gives blocks that large back to the kernel as soon as
// they are freed, so the next one comes as fresh pages, each faulted in and zeroed
// one at a time: that was the largest single cost of the first draw. Kept in the
// heap, a freed block is simply reused by the next picture.
void KeepLargeBlocksInTheHeap() {
#if defined(__GLIBC__)
    constexpr int kLargest = 32 << 20;  // the C library's upper bound for this threshold
    mallopt(M_MMAP_THRESHOLD, kLargest);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargest);
#endif
}

void ReportSilence(const std::string& reason) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "No audio device (SDL: %s); the game runs silent.\n", reason.c_str());
}

// Window units per point on the first display: 2 on a desktop scaled to 200 %. The
// window system's own scale is asked first (GDK_SCALE), then the display's density.
float DisplayScale() {
    if (const char* gdk = std::getenv("GDK_SCALE")) {
        const std::optional<float> s = ParseFloat(gdk);
        if (s && *s >= 1) return *s;
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return std::max(1.0f, std::round(ddpi / 96 * 4) / 4);
    return 1;
}

// Portrait and as large as the first display's usable area fits; 540x900 when the
// display says nothing (a hidden offscreen window).
WindowSize FittedSize(float scale) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool hidden = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    SDL_Rect usable;
    if (hidden || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {540, 900};
    return WindowFit::Default(usable.w, usable.h, scale);
}

void SetIcon(SDL_Window* window) {
    PixelImage icon = WindowIcon::Burger();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;  // no icon is no reason to stop
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options, std::unique_ptr<PrefStore> store)
    : options_(options), store_(std::move(store)), parts_(std::make_unique<Parts>()) {}

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const SdlOptions& options, std::string& error) {
    Close();
    Parts& p = *parts_;
    p.clock.SetPaced(options.paced);
    KeepLargeBlocksInTheHeap();
    SdlEventPump::SwitchOffSyntheticEvents();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that focuses the window also plays
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");              // PaceFrame keeps the beat
    // Without a Wayland session, probing Wayland only makes its library print a
    // stray line before our own message; X11 is then the one display to try.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display available (SDL: ") + SDL_GetError() + "). " + DisplayAdvice();
        SDL_Quit();
        return false;
    }
    p.sdlStarted = true;
    if (std::string reason = MissingDisplayReason(); !reason.empty()) {
        error = "No display available (SDL: " + reason + "). " + DisplayAdvice();
        Close();
        return false;
    }
    // Fonts before the window, so a missing font does not flash a window open and shut.
    if (!p.fonts.Open(error)) {
        Close();
        return false;
    }
    const float scale = DisplayScale();
    const WindowSize size = options.fitDisplay ? FittedSize(scale) : WindowSize{options.width, options.height};
    p.window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!p.window) {
        error = "Could not open a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                " window (SDL: " + SDL_GetError() + "). " + DisplayAdvice();
        Close();
        return false;
    }
    const WindowSize least = WindowFit::Minimum(scale);
    SDL_SetWindowMinimumSize(p.window.get(), std::min(least.width, size.width), std::min(least.height, size.height));
    SetIcon(p.window.get());
    const RendererWish wish = options.softwareRenderer      ? RendererWish::Software
                              : options.acceleratedRenderer ? RendererWish::Accelerated
                                                            : RendererWish::Automatic;
    p.renderer = SdlRendererPick::Create(p.window.get(), wish);
    if (!p.renderer) {
        error = std::string("Could not create a renderer for the window (SDL: ") + SDL_GetError() + ")";
        Close();
        return false;
    }
    p.painter = std::make_unique<SdlPainter>(p.renderer.get(), p.fonts);
    std::string reason;
    p.audioOpen = p.audio.Open(reason);
    if (!p.audioOpen) ReportSilence(reason);
    return true;
}

void SdlBackend::Close() {
    Parts& p = *parts_;
    // Textures before their renderer, the renderer before its window, SDL last.
    p.painter.reset();
    p.fonts.Close();
    p.audio.Close();
    p.audioOpen = false;
    p.renderer.reset();
    p.window.reset();
    p.lastFrame = DrawList();
    p.presented = false;
    p.gate = PresentGate();
    if (p.sdlStarted) SDL_Quit();
    p.sdlStarted = false;
}

bool SdlBackend::PumpEvents(PointerTracker& tracker) {
    Parts& p = *parts_;
    if (!p.window) return false;
    bool running = p.events.Pump(p.window.get(), DrawableWidth(), DrawableHeight(), tracker);
    if (p.events.TexturesLostSinceLastCall()) p.painter->ForgetTextures();
    if (p.events.RedrawNeededSinceLastCall()) RedrawAll();
    return running;
}

bool SdlBackend::FocusLostSinceLastCall() { return parts_->events.FocusLostSinceLastCall(); }

bool SdlBackend::BackPressedSinceLastCall() { return parts_->events.BackPressedSinceLastCall(); }

int SdlBackend::DrawableWidth() const {
    int w = 0, h = 0;
    if (parts_->renderer) SDL_GetRendererOutputSize(parts_->renderer.get(), &w, &h);
    return w;
}

int SdlBackend::DrawableHeight() const {
    int w = 0, h = 0;
    if (parts_->renderer) SDL_GetRendererOutputSize(parts_->renderer.get(), &w, &h);
    return h;
}

bool SdlBackend::Present(const DrawList& list) {
    Parts& p = *parts_;
    if (!p.painter) return false;
    const bool changed = !p.presented || !FrameDiff::SameFrame(list, p.lastFrame);
    if (changed) p.lastFrame = list;
    p.presented = true;
    const bool hidden = (SDL_GetWindowFlags(p.window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    if (!p.gate.ShouldPresent(changed, hidden)) return false;
    p.painter->Draw(p.lastFrame);
    SDL_RenderPresent(p.renderer.get());
    return true;
}

bool SdlBackend::Present(const World& world) { return Present(world.LastDrawList()); }

void SdlBackend::RedrawAll() {
    if (!parts_->painter) return;
    parts_->painter->Invalidate();
    parts_->gate.AskRedraw();
}

bool SdlBackend::SaveScreenshot(const std::string& pngPath, std::string& error) {
    Parts& p = *parts_;
    if (!p.presented) {
        error = "Cannot write " + pngPath + ": no frame has been presented yet";
        return false;
    }
    p.painter->Draw(p.lastFrame);
    RgbaPicture shot;
    shot.width = DrawableWidth();
    shot.height = DrawableHeight();
    shot.rgba.resize(static_cast<size_t>(shot.width) * shot.height * 4);
    if (SDL_RenderReadPixels(p.renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(), shot.width * 4) !=
        0) {
        error = "Cannot write " + pngPath + ": the frame could not be read back (SDL: " + SDL_GetError() + ")";
        return false;
    }
    for (size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;  // the screen has no transparency
    return PngFile::Save(pngPath, shot, error);
}

AudioDevice* SdlBackend::Audio() {
    if (parts_->audioOpen) return &parts_->audio;
    return &parts_->silent;
}

FrameClock& SdlBackend::Clock() { return parts_->clock; }
