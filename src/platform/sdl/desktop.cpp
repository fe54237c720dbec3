#include "platform/sdl/desktop.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/drawing/recording_canvas.h"
#include "platform/random.h"
#include "platform/sdl/asset_log.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/openal_audio.h"
#include "platform/sdl/picture_size.h"
#include "platform/sdl/region_loader.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"

namespace murk {

namespace {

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
  if (const std::string oversized = oversized_picture(root + ICON); !oversized.empty()) {
    report_load_failure(ICON, oversized);
    return;
  }
  SDL_Surface* icon = IMG_Load((root + ICON).c_str());
  if (!icon) {
    report_load_failure(ICON, IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// The first screen's backdrop and stage frame, about 3 million pixels, are what its first
// frame waits for longest.
constexpr std::size_t MOST_PIXELS_DECODED_AHEAD = 4'000'000;

// What starts beside the window, as none of it needs one: the sound device (OpenAL Soft's
// context takes 10 to 25 ms), the game's first screen, and the pictures it shows first,
// decoded (the main background alone takes 35 to 60 ms). The window opens meanwhile.
struct GameBesideTheWindow {
  std::unique_ptr<OpenAlAudio> audio;
  ClockSeededRandom random;
  std::unique_ptr<ScreenHost> host;  // after the audio: the screen's voices go before it does
  std::vector<DecodedPicture> first_pictures;
};

std::unique_ptr<GameBesideTheWindow> start_game(const ScreenHost::Builder& build,
                                                const std::string& root) {
  auto game = std::make_unique<GameBesideTheWindow>();
  game->audio = std::make_unique<OpenAlAudio>(root);
  game->host = std::make_unique<ScreenHost>(*game->audio, game->random, build);
  RecordingCanvas first_frame;
  game->host->draw(first_frame);
  std::vector<std::string> drawn;
  for (const RecordingCanvas::Call& call : first_frame.calls()) {
    if (call.kind == RecordingCanvas::Kind::IMAGE) drawn.push_back(call.words);
  }
  game->first_pictures = decode_pictures(root, drawn, MOST_PIXELS_DECODED_AHEAD);
  return game;
}

}  // namespace

int run_desktop(const ScreenHost::Builder& build, const DesktopOptions& options) {
  const std::string root = options.asset_root.empty() ? asset_root() : options.asset_root;
  std::future<std::unique_ptr<GameBesideTheWindow>> starting =
      std::async(std::launch::async, start_game, std::cref(build), std::cref(root));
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

  const std::unique_ptr<GameBesideTheWindow> game = starting.get();
  set_icon(window.window(), root);
  SdlCanvas canvas(window.renderer(), root);
  canvas.adopt(game->first_pictures);
  ScreenHost& host = *game->host;
  host.settings().connect_window([&window](bool on) { window.set_fullscreen(on); });
  RegionLoader region(canvas, root);
  follow_regions(host, region, *game->audio);
  FrameLoop loop(window, canvas, host, meter, in_parts, options.fixed_step, options.before_frame);
  for (int tick = 0; options.frame_limit == 0 || tick < options.frame_limit; ++tick) {
    if (!loop.tick() || !loop.wait_for_next_tick()) break;
    region.adopt_decoded();
  }
  host.region_assets().listen({});
  return 0;
}

}  // namespace murk
