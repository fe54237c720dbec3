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
  if (!texture_ || !read_back(w, h)) {
    // Frames are drawn through every layer, as they would be without it.
    std::fprintf(stderr, "murkholm: cannot keep the still layers of the picture: %s\n",
                 SDL_GetError());
    unreadable_ = true;
    return;
  }
  calls_ = calls;
}

bool StillLayers::read_back(int w, int h) {
  // A strip at a time, so that the picture is in memory once, in the texture, and not in a
  // whole copy beside it (nor in the renderer's own copy while it reads).
  SDL_Rect viewport{};
  {
    const AtOutputPixels at(renderer_);
    SDL_RenderGetViewport(renderer_, &viewport);
  }
  std::vector<Uint32> strip(static_cast<std::size_t>(w) * READ_BACK_ROWS);
  for (int top = 0; top < h; top += READ_BACK_ROWS) {
    const int rows = std::min(READ_BACK_ROWS, h - top);
    const SDL_Rect window_part{viewport.x, viewport.y + top, w, rows};
    const SDL_Rect texture_part{0, top, w, rows};
    if (SDL_RenderReadPixels(renderer_, &window_part, SDL_PIXELFORMAT_ARGB8888, strip.data(),
                             w * 4) != 0 ||
        SDL_UpdateTexture(texture_, &texture_part, strip.data(), w * 4) != 0) {
      return false;
    }
  }
  return true;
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
