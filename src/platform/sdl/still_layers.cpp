#include "platform/sdl/still_layers.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sdl/window.h"

namespace murk {

namespace {

// In a browser a read back makes the page wait until the GPU has drawn everything before it,
// a stall of the whole frame that costs more than the copies from the picture save there.
#ifdef __EMSCRIPTEN__
constexpr bool READ_BACK_PAYS = false;
#else
constexpr bool READ_BACK_PAYS = true;
#endif

}  // namespace

StillLayers::StillLayers(SDL_Renderer* renderer)
    : renderer_(renderer), unreadable_(!READ_BACK_PAYS) {}

StillLayers::~StillLayers() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void StillLayers::follow(std::size_t same) {
  if (same < calls_) calls_ = 0;
  same_[followed_ % SETTLING] = same;
  ++followed_;
}

std::size_t StillLayers::settled() const {
  if (unreadable_ || followed_ < SETTLING) return 0;
  return *std::min_element(same_.begin(), same_.end());
}

void StillLayers::keep(std::size_t calls, const OutputPixels& pixels) {
  calls_ = 0;
  const int w = static_cast<int>(pixels.size.x);
  const int h = static_cast<int>(pixels.size.y);
  if (!texture_ || !(size_of_texture_ == pixels)) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    size_of_texture_ = pixels;
    if (texture_) {
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
  }
  std::vector<Uint32> read(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  if (!texture_ ||
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), w * 4) != 0 ||
      SDL_UpdateTexture(texture_, nullptr, read.data(), w * 4) != 0) {
    // Frames are drawn through every layer, as they would be without it.
    std::fprintf(stderr, "murkholm: cannot keep the still layers of the picture: %s\n",
                 SDL_GetError());
    unreadable_ = true;
    return;
  }
  calls_ = calls;
}

void StillLayers::restore(Rect pixels) {
  const AtOutputPixels at(renderer_);
  const SDL_Rect area = sdl_rect(pixels);
  SDL_RenderCopy(renderer_, texture_, &area, &area);
}

void StillLayers::drop() {
  calls_ = 0;
  followed_ = 0;
}

}  // namespace murk
