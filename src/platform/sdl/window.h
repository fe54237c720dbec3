// The desktop window, as the game and the benchmark's bare window both open it.
// Implements: SDL start-up (video, audio, events), a resizable window sized to the display,
// drawn at the output's full pixel size on a HiDPI display, fullscreen on the desktop's own
// display mode and back, a vsync renderer with accelerated and software fallbacks, the
// letterboxed 1920x1080 logical screen with linear filtering, the clear to the background
// colour, whether the window keeps its picture, and the display's refresh rate.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/drawing/canvas.h"
#include "platform/drawing/output_pixels.h"

namespace murk {

inline constexpr int LOGICAL_WIDTH = static_cast<int>(LOGICAL_SCREEN.x);
inline constexpr int LOGICAL_HEIGHT = static_cast<int>(LOGICAL_SCREEN.y);

// Sets up a renderer as the game draws on it: the logical screen, letterboxed, and smooth
// scaling for the textures made after it. False, with SDL's error set, when it cannot.
bool prepare_renderer(SDL_Renderer* renderer);
// How the renderer's logical screen falls on its output's pixels now.
OutputPixels output_pixels(SDL_Renderer* renderer);

// While one lives, the renderer takes rectangles in output pixels of its viewport as they
// stand (a scale of 1, the letterboxing kept), so that a clip or a copy lands on exactly the
// pixels meant; it puts the logical scale back when it goes.
class AtOutputPixels {
 public:
  explicit AtOutputPixels(SDL_Renderer* renderer);
  ~AtOutputPixels();
  AtOutputPixels(const AtOutputPixels&) = delete;
  AtOutputPixels& operator=(const AtOutputPixels&) = delete;

 private:
  SDL_Renderer* renderer_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
};

// The whole output pixels of `area`, as SDL takes them.
SDL_Rect sdl_rect(Rect area);

// Clears the whole target, letterbox bars included, to the background colour.
void clear_to_background(SDL_Renderer* renderer);
// Fills `pixels`, output pixels of the viewport, with the background colour, as a clear would.
void fill_with_background(SDL_Renderer* renderer, Rect pixels);

// One window with its renderer; it starts SDL and shuts it down again when it goes.
class DesktopWindow {
 public:
  // Starts SDL and opens the window; when that fails nothing is open and `error()` says why.
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool is_open() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::string renderer_name() const;  // the render driver that SDL chose
  bool vsync() const;                 // whether a present waits for the display
  // The display's refresh rate in hertz, or 0 when it does not say (as under Xvfb).
  int refresh_rate() const;
  // Logical pixels of the game's screen to one point of the window (a CSS pixel in a browser),
  // as the letterbox scales it now.
  double logical_pixels_per_point() const;

  void clear() { clear_to_background(renderer_); }
  void present() { SDL_RenderPresent(renderer_); }
  // Presents the first picture, the background while the game loads, and returns whether
  // frames can then be drawn only where they change: the window still holds the last
  // picture presented when the next frame begins (where a present copies the picture
  // rather than swapping buffers), and the renderer's clip cuts a scaled picture exactly
  // (the software renderer's scales the part within the clip anew, a shade apart). The
  // background is presented a shade off, so that reading it back tells.
  bool present_blank();
  // Fills the display (at its own mode, so nothing is switched) or goes back to the window
  // as it was; the logical screen stays letterboxed either way.
  void set_fullscreen(bool on);

 private:
  bool open();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

}  // namespace murk
