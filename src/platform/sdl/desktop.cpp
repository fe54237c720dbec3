#include "platform/sdl/desktop.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "platform/random.h"
#include "platform/sdl/asset_log.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/openal_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"

namespace murk {

namespace {

constexpr const char* ICON = "assets/icon/murkholm-64.png";

// Every asset path is relative to the folder of the executable.
std::string executable_folder() {
  char* base = SDL_GetBasePath();
  if (!base) return "./";
  std::string root = base;
  SDL_free(base);
  return root;
}

void set_icon(SDL_Window* window, const std::string& root) {
  SDL_Surface* icon = IMG_Load((root + ICON).c_str());
  if (!icon) {
    report_load_failure(ICON, IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int run_desktop(const ScreenHost::Builder& build, const DesktopOptions& options) {
  DesktopWindow window;
  if (!window.is_open()) {
    std::fprintf(stderr,
                 "murkholm: cannot open a window: %s. A graphical display is needed; the "
                 "headless build is murkholm-driver.\n",
                 window.error().c_str());
    return 1;
  }
  FrameMeter meter(options.report);
  const bool in_parts = window.present_blank();
  meter.blank_presented(window.renderer_name());

  const std::string root = options.asset_root.empty() ? executable_folder() : options.asset_root;
  set_icon(window.window(), root);
  SdlCanvas canvas(window.renderer(), root);
  OpenAlAudio audio(root);
  ClockSeededRandom random;
  // Declared after the audio: the screen's voices go before the audio does.
  ScreenHost host(audio, random, build);
  FrameLoop loop(window, canvas, host, meter, in_parts, options.fixed_step, options.before_frame);
  for (int tick = 0; options.frame_limit == 0 || tick < options.frame_limit; ++tick) {
    if (!loop.tick() || !loop.wait_for_next_tick()) break;
  }
  return 0;
}

}  // namespace murk
