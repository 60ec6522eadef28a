/*
 * Presenting only stores the world's address and counts the frame; LastFrame later asks that world
 * for its draw list.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/core/World.h"

HeadlessBackend::HeadlessBackend(int width, int height, std::unique_ptr<PrefStore> store)
    : width_(width), height_(height), store_(std::move(store)) {}

bool HeadlessBackend::Present(const World& world) {
    shown_ = &world;
    ++framesPresented_;
    return false;
}

bool HeadlessBackend::SaveScreenshot(const std::string&, std::string& error) {
    error = "screenshot needs a window: run without --headless (SDL_VIDEODRIVER=offscreen works without a display)";
    return false;
}

// The fallback is a member because a reference to a temporary list would dangle.
const DrawList& HeadlessBackend::LastFrame() const { return shown_ ? shown_->LastDrawList() : nothingShown_; }
