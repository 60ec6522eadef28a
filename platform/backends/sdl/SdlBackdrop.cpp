/*
 * Caches drawn bands in a target texture: after Prepare succeeds, drawing goes between Begin and
 * End, and CopyTo then puts areas on the screen.
 */
#include "platform/backends/sdl/SdlBackdrop.h"

bool SdlBackdrop::Prepare(PixelSize size, size_t bands) {
    if (unavailable_) return false;
    if (texture_ && size == size_ && keys_.size() == bands) return true;
    // Key 0 matches no real key, so every band counts as undrawn, even when only their number
    // changed.
    keys_.assign(bands, 0);
    if (!texture_ || size != size_) {
        texture_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        size_ = size;
    }
    if (!texture_) {
        unavailable_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    return true;
}

bool SdlBackdrop::Begin() {
    if (texture_ && SDL_SetRenderTarget(renderer_, texture_.get()) == 0) return true;
    // Forget does not clear this flag, so every later Prepare returns false.
    unavailable_ = true;
    Forget();
    return false;
}

void SdlBackdrop::End() { SDL_SetRenderTarget(renderer_, nullptr); }

void SdlBackdrop::CopyTo(const SDL_Rect& area) { SDL_RenderCopy(renderer_, texture_.get(), &area, &area); }

void SdlBackdrop::Forget() {
    texture_.reset();
    keys_.clear();
    size_ = {};
}
