#include "app/BackendChoice.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"

namespace {
SdlOptions WindowFor(const Options& o) {
    SdlOptions sdl;
    if (o.screenGiven) {
        sdl.width = o.screenWidth;
        sdl.height = o.screenHeight;
    } else {
        sdl.fitDisplay = true;
    }
    sdl.softwareRenderer = o.renderer == "software";
    sdl.acceleratedRenderer = o.renderer == "accelerated";
    // A scripted run goes as fast as it can; a player's run keeps the frame rate.
    sdl.paced = o.script.empty();
    return sdl;
}
}  // namespace

std::unique_ptr<Backend> ChooseBackend(const Options& o, std::unique_ptr<PrefStore> store) {
    if (o.headless) return std::make_unique<HeadlessBackend>(o.screenWidth, o.screenHeight, std::move(store));
    return std::make_unique<SdlBackend>(WindowFor(o), std::move(store));
}
