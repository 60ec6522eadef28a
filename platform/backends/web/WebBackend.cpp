/*
 * Connects the game loop to the page's script. PumpEvents takes the waiting events, passes pointer
 * input to the tracker and keeps a back press as a flag until it is asked for. It then refreshes
 * the canvas size, and a changed size invalidates the canvas, so the next Present draws even an
 * unchanged list.
 */
#include "platform/backends/web/WebBackend.h"

#include "platform/backends/web/WebImports.h"
#include "platform/core/World.h"

namespace {
constexpr int kEventFloats = 4;
constexpr int kEventsPerCall = 64;
}  // namespace

bool WebBackend::PumpEvents(PointerTracker& tracker) {
    float events[kEventsPerCall * kEventFloats];
    int count = 0;
    // A full batch may mean that more events wait: 70 of them take two calls (64, then 6), and
    // exactly 64 take a second call that returns 0.
    do {
        count = bistro_web_take_events(events, kEventsPerCall);
        for (int i = 0; i < count; ++i) {
            const float* e = &events[i * kEventFloats];
            const auto finger = static_cast<int64_t>(e[1]);
            const Vector2 at{e[2], e[3]};
            switch (static_cast<WebEventKind>(static_cast<int>(e[0]))) {
                case WebEventKind::MouseDown: tracker.MouseDown(at); break;
                case WebEventKind::MouseUp: tracker.MouseUp(at); break;
                case WebEventKind::MouseMove: tracker.MouseMove(at); break;
                case WebEventKind::TouchDown: tracker.TouchDown(finger, at); break;
                case WebEventKind::TouchMove: tracker.TouchMove(finger, at); break;
                case WebEventKind::TouchUp: tracker.TouchUp(finger, at); break;
                case WebEventKind::Back: backPressed_ = true; break;
            }
        }
    } while (count == kEventsPerCall);
    ReadCanvasSize();
    return true;
}

bool WebBackend::FocusLostSinceLastCall() { return bistro_web_take_hidden() != 0; }

bool WebBackend::BackPressedSinceLastCall() {
    // Reading clears the flag, so several presses between two calls count as one.
    const bool pressed = backPressed_;
    backPressed_ = false;
    return pressed;
}

void WebBackend::ReadCanvasSize() {
    int w = 0, h = 0;
    bistro_web_canvas_size(&w, &h);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    canvas_.Invalidate();
}

bool WebBackend::Present(const World& world) { return canvas_.Present(world.LastDrawList()); }

bool WebBackend::SaveScreenshot(const std::string& pngPath, std::string& error) {
    error = "Cannot write " + pngPath + ": the browser page takes no screenshots of its own";
    return false;
}
