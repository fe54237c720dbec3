#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace murk {

namespace {

constexpr int FIRST_WIDTH = 1600;
constexpr int FIRST_HEIGHT = 900;
constexpr SDL_Color BACKGROUND{0x07, 0x03, 0x0a, 0xff};

// 1600x900, or the largest 16:9 window that leaves room for a title bar on a smaller display.
SDL_Point first_window_size() {
  SDL_Rect usable{0, 0, FIRST_WIDTH, FIRST_HEIGHT};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {FIRST_WIDTH, FIRST_HEIGHT};
  if (usable.w >= FIRST_WIDTH && usable.h >= FIRST_HEIGHT) return {FIRST_WIDTH, FIRST_HEIGHT};
  const double fit = 0.9 * std::min(static_cast<double>(usable.w) / FIRST_WIDTH,
                                    static_cast<double>(usable.h) / FIRST_HEIGHT);
  return {static_cast<int>(FIRST_WIDTH * fit), static_cast<int>(FIRST_HEIGHT * fit)};
}

}  // namespace

bool prepare_renderer(SDL_Renderer* renderer) {
  // Read when each texture is made: pictures drawn at other than their size stay smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  return SDL_RenderSetLogicalSize(renderer, LOGICAL_WIDTH, LOGICAL_HEIGHT) == 0;
}

void clear_to_background(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
  SDL_RenderClear(renderer);
}

void fill_with_background(SDL_Renderer* renderer, Rect pixels) {
  const AtOutputPixels at(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
  const SDL_Rect filled = sdl_rect(pixels);
  SDL_RenderFillRect(renderer, &filled);
}

OutputPixels output_pixels(SDL_Renderer* renderer) {
  float x = 1.0f;
  float y = 1.0f;
  SDL_RenderGetScale(renderer, &x, &y);
  SDL_Rect viewport{};
  {
    const AtOutputPixels at(renderer);
    SDL_RenderGetViewport(renderer, &viewport);
  }
  return {{static_cast<double>(x), static_cast<double>(y)},
          {static_cast<double>(viewport.w), static_cast<double>(viewport.h)}};
}

AtOutputPixels::AtOutputPixels(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RenderGetScale(renderer_, &scale_x_, &scale_y_);
  SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
}

AtOutputPixels::~AtOutputPixels() { SDL_RenderSetScale(renderer_, scale_x_, scale_y_); }

SDL_Rect sdl_rect(Rect area) {
  return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
          static_cast<int>(area.h)};
}

DesktopWindow::DesktopWindow() {
  if (!open()) {
    error_ = SDL_GetError();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
  }
}

DesktopWindow::~DesktopWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool DesktopWindow::open() {
  // No SDL_INIT_AUDIO: every sound goes through OpenAL, and SDL's audio would start a sound
  // server's client that writes its own files and shared memory.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  // Without controller support the game is played as ever with the keyboard and the pointer.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Without a display SDL 2.26 falls back to its offscreen driver, where the game would run
  // unseen. Only a driver that was asked for by name may be one without a screen.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 &&
      SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_SetError("no graphical display was found");
    return false;
  }
  const SDL_Point size = first_window_size();
  window_ = SDL_CreateWindow("Murkholm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  constexpr Uint32 RENDERERS[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                                  SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE};
  for (const Uint32 flags : RENDERERS) {
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_) break;
  }
  return renderer_ && prepare_renderer(renderer_);
}

std::string DesktopWindow::renderer_name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool DesktopWindow::vsync() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void DesktopWindow::set_fullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "murkholm: cannot switch fullscreen %s: %s\n", on ? "on" : "off",
                 SDL_GetError());
  }
}

bool DesktopWindow::present_blank() {
  // A shade off the background, one step of blue: nobody sees it for the frames it shows.
  SDL_SetRenderDrawColor(renderer_, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b + 1, BACKGROUND.a);
  SDL_RenderClear(renderer_);
  present();
  if (renderer_name() == "software") return false;
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  const bool read =
      SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
  SDL_RenderSetLogicalSize(renderer_, LOGICAL_WIDTH, LOGICAL_HEIGHT);
  const Uint32 shade =
      0xff000000u | (BACKGROUND.r << 16) | (BACKGROUND.g << 8) | (BACKGROUND.b + 1u);
  return read && pixel == shade;
}

double DesktopWindow::logical_pixels_per_point() const {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
  const double pixels_per_logical = output_pixels(renderer_).scale.x;
  if (points <= 0 || pixels <= 0 || pixels_per_logical <= 0.0) return 1.0;
  return pixels / (pixels_per_logical * points);
}

int DesktopWindow::refresh_rate() const {
  SDL_DisplayMode mode{};
  return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace murk
