// The desktop window, as the game and the benchmark's bare window both open it.
// Implements: SDL start-up (video, audio, events), a resizable window sized to the display,
// drawn at the output's full pixel size on a HiDPI display, fullscreen on the desktop's own
// display mode and back, a vsync renderer with accelerated and software fallbacks, the
// letterboxed 1920x1080 logical screen with linear filtering, and the clear to the background
// colour.
#pragma once
#include <SDL.h>

#include <string>

namespace murk {

inline constexpr int LOGICAL_WIDTH = 1920;
inline constexpr int LOGICAL_HEIGHT = 1080;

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

  // Clears the whole window, letterbox bars included, to the background colour.
  void clear();
  void present() { SDL_RenderPresent(renderer_); }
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
