#pragma once
// The backdrop's pixels (see BackdropPlan): a texture the size of the screen that the
// painter draws the items under the backdrop into, band by band, and for each band a
// fingerprint of what it shows, so that a frame can tell which bands still hold.
#include <cstdint>
#include <vector>

#include "platform/backends/sdl/DrawLayout.h"
#include "platform/backends/sdl/SdlHandles.h"

class SdlBackdrop {
public:
    // `renderer` outlives the backdrop; `format` is the screen's, so copies are plain.
    SdlBackdrop(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

    // Makes the texture `size` big with room for `bands` fingerprints, forgetting every
    // band when either changed. False when the renderer cannot draw into a texture.
    bool Prepare(PixelSize size, size_t bands);
    // Whether `band` shows what `key` describes (keys are never 0).
    bool Shows(size_t band, uint64_t key) const { return band < keys_.size() && keys_[band] == key; }
    // Points drawing at the backdrop; End() points it back at the screen.
    bool Begin();
    void End();
    // After drawing `band` anew: what it shows now.
    void Remember(size_t band, uint64_t key) { keys_[band] = key; }
    // Copies the backdrop's pixels inside `area` to the same place on the screen.
    void CopyTo(const SDL_Rect& area);
    // Lets the pixels go (textures or render targets lost).
    void Forget();

private:
    SDL_Renderer* renderer_;
    Uint32 format_;
    TextureHandle texture_;
    PixelSize size_;
    std::vector<uint64_t> keys_;  // per band; 0 for a band never drawn
    bool unavailable_ = false;    // the renderer refused a target texture: do not ask every frame
};
