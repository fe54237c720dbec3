#include "platform/sdl/desktop.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/random.h"
#include "platform/sdl/asset_log.h"
#include "platform/sdl/key_events.h"
#include "platform/sdl/openal_audio.h"
#include "platform/sdl/pointer_events.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"

namespace murk {

namespace {

// A stall (a dragged window, a slow disk) must not move the game on by its whole length.
constexpr double LONGEST_STEP = 0.1;
constexpr const char* ICON = "assets/icon/murkholm-64.png";

// Every asset path is relative to the asset root, which is found from the executable's folder
// alone: the build tree keeps the assets beside the executable, an installed game in its share
// folder at a fixed path from its binary's folder.
std::string asset_root() {
  char* base = SDL_GetBasePath();
  if (!base) return "./";
  const std::filesystem::path folder = base;
  SDL_free(base);
  std::error_code unreadable;
  if (std::filesystem::is_directory(folder / "assets", unreadable)) return folder.string();
  const std::filesystem::path installed = (folder / MURKHOLM_INSTALLED_ASSETS).lexically_normal();
  if (!std::filesystem::is_directory(installed / "assets", unreadable)) {
    std::fprintf(stderr, "murkholm: no assets folder in %s nor in %s\n", folder.c_str(),
                 installed.c_str());
  }
  return installed.string();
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

double cpu_seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Hands the waiting events to the host; false once the window is closed.
bool pass_events(ScreenHost& host, PointerEvents& pointer) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (const auto key = key_name(event)) host.key(*key);
    const auto translated = pointer.translate(event);
    if (!translated) continue;
    switch (translated->action) {
      case PointerAction::MOVE: host.pointer_move(translated->at); break;
      case PointerAction::DOWN: host.pointer_down(translated->at, translated->kind); break;
      case PointerAction::UP: host.pointer_up(translated->at); break;
    }
  }
  return true;
}

}  // namespace

void FrameMeter::blank_presented(const std::string& renderer) {
  if (!report_) return;
  report_->first_present = std::chrono::system_clock::now();
  report_->renderer = renderer;
}

void FrameMeter::begin_frame() {
  if (!report_) return;
  process_started_ = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
  thread_started_ = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
}

void FrameMeter::end_frame() {
  if (!report_) return;
  if (report_->frame_cpu_seconds.empty()) report_->first_frame = std::chrono::system_clock::now();
  report_->frame_cpu_seconds.push_back(cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - process_started_);
  report_->frame_main_cpu_seconds.push_back(cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - thread_started_);
}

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
  window.clear();
  window.present();
  meter.blank_presented(window.renderer_name());

  const std::string root = asset_root();
  set_icon(window.window(), root);
  SdlCanvas canvas(window.renderer(), root);
  OpenAlAudio audio(root);
  ClockSeededRandom random;
  // Declared after the audio: the screen's voices go before the audio does.
  ScreenHost host(audio, random, build);
  host.settings().connect_window([&window](bool on) { window.set_fullscreen(on); });
  PointerEvents pointer;

  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frame = 0; options.frame_limit == 0 || frame < options.frame_limit; ++frame) {
    meter.begin_frame();
    if (!pass_events(host, pointer)) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    host.frame(std::min(static_cast<double>(now - last) / ticks_per_second, LONGEST_STEP));
    last = now;
    if (host.quit_requested()) break;
    window.clear();
    host.draw(canvas);
    window.present();
    meter.end_frame();
  }
  return 0;
}

}  // namespace murk
