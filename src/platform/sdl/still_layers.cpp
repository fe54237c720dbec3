#include "platform/sdl/still_layers.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <GLES2/gl2.h>
#endif

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sdl/window.h"

namespace murk {

namespace {

#ifdef __EMSCRIPTEN__
// A read back makes a browser's page wait until the GPU has drawn everything before it, a stall
// of the whole frame. There the picture is copied within the GPU instead, from the canvas
// into the texture, in OpenGL's own order of bytes (RGBA) and of rows (from the bottom up).
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ABGR8888;
constexpr bool UPSIDE_DOWN = true;
#else
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr bool UPSIDE_DOWN = false;
#endif

}  // namespace

StillLayers::StillLayers(SDL_Renderer* renderer) : renderer_(renderer) {}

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
    texture_ = SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC, w, h);
    size_of_texture_ = pixels;
    if (texture_) {
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
  }
  if (!texture_ || !take_picture(w, h)) {
    // Frames are drawn through every layer, as they would be without it.
    std::fprintf(stderr, "murkholm: cannot keep the still layers of the picture: %s\n",
                 SDL_GetError());
    unreadable_ = true;
    return;
  }
  calls_ = calls;
}

#ifdef __EMSCRIPTEN__
bool StillLayers::take_picture(int w, int h) {
  SDL_Rect viewport{};
  {
    const AtOutputPixels at(renderer_);
    SDL_RenderGetViewport(renderer_, &viewport);
  }
  int output_height = 0;
  if (SDL_GetRendererOutputSize(renderer_, nullptr, &output_height) != 0) return false;
  // What was drawn so far reaches the canvas first.
  SDL_RenderFlush(renderer_);
  if (SDL_GL_BindTexture(texture_, nullptr, nullptr) != 0) return false;
  glGetError();
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport.x, output_height - viewport.y - h, w, h);
  const GLenum error = glGetError();
  SDL_GL_UnbindTexture(texture_);
  if (error != GL_NO_ERROR) {
    SDL_SetError("the canvas cannot be copied (OpenGL error %u)", static_cast<unsigned>(error));
    return false;
  }
  return true;
}
#else
bool StillLayers::take_picture(int w, int h) {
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

#endif

void StillLayers::restore(Rect pixels) {
  const AtOutputPixels at(renderer_);
  const SDL_Rect area = sdl_rect(pixels);
  if (!UPSIDE_DOWN) {
    SDL_RenderCopy(renderer_, texture_, &area, &area);
    return;
  }
  const SDL_Rect source{area.x, static_cast<int>(size_of_texture_.size.y) - area.y - area.h,
                        area.w, area.h};
  SDL_RenderCopyEx(renderer_, texture_, &source, &area, 0.0, nullptr, SDL_FLIP_VERTICAL);
}

void StillLayers::drop() {
  calls_ = 0;
  followed_ = 0;
}

}  // namespace murk
