#include "platform/sdl/web_page.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/arriving_audio.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/frame_meter.h"
#include "platform/sdl/openal_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"

namespace murk {

namespace {

// The page unpacks the assets at the root of the browser's file system.
constexpr const char* ASSET_ROOT = "/";

EM_JS(void, tell_page_first_frame, (), {
  if (Module['onGameFirstFrame']) Module['onGameFirstFrame']();
});

EM_JS(void, tell_page_quit, (), {
  if (Module['onGameQuit']) Module['onGameQuit']();
});

// SDL would put off a fullscreen request until the next press, as it comes after the press
// that asked for it; the page can still make it then, while the press counts as the player's.
EM_JS(void, tell_page_fullscreen, (bool on), {
  if (Module['onGameFullscreen']) Module['onGameFullscreen'](!!on);
});

EM_JS(void, tell_page_failure, (const char* reason), {
  if (Module['onGameFailure']) Module['onGameFailure'](UTF8ToString(reason));
});

// The page fetches most pictures and sounds while the game runs; these are the ones it has not
// brought yet.
EM_JS(bool, page_still_fetching, (const char* path), {
  return !!(Module['arriving'] && Module['arriving'].has(UTF8ToString(path)));
});

bool still_fetching(const std::string& path) { return page_still_fetching(path.c_str()); }

// A WebGL canvas keeps its picture from one animation frame to the next only when its context
// preserves the drawing buffer, which the page asks for; otherwise the browser clears it after
// each frame that draws on it, and no read back within the frame can tell.
EM_JS(bool, canvas_keeps_picture, (), {
  const attributes = GLctx && GLctx.getContextAttributes();
  return !!(attributes && attributes.preserveDrawingBuffer);
});

// Everything the game needs while the page lives; it goes when the player quits.
class PageGame {
 public:
  PageGame(const ScreenHost::Builder& build, PageOptions options)
      : options_(std::move(options)),
        canvas_(window_.renderer(), ASSET_ROOT),
        audio_(ASSET_ROOT),
        arriving_(audio_, still_fetching),
        host_(arriving_, options_.random ? *options_.random : own_random_, build),
        // Where the canvas keeps its picture, a changed one is drawn again only where it
        // changed; otherwise whole.
        loop_(window_, canvas_, host_, meter_, window_.is_open() && canvas_keeps_picture(),
              options_.fixed_step) {
    host_.settings().connect_window(tell_page_fullscreen);
    canvas_.set_still_arriving(still_fetching);
  }

  ScreenHost& host() { return host_; }
  bool is_open() const { return window_.is_open(); }
  const std::string& error() const { return window_.error(); }

  // The page has put more of the files it fetches in place.
  void files_arrived() {
    arriving_.look_again();
    loop_.redraw();
  }

  // One animation frame; false once the game asked to end.
  bool frame() {
    if (options_.may_run_frame && !options_.may_run_frame()) return true;
    if (options_.runs_last_frame && options_.runs_last_frame()) loop_.present_next();
    if (!loop_.tick()) return false;
    if (!drawn_) {
      drawn_ = true;
      tell_page_first_frame();
    }
    return true;
  }

 private:
  PageOptions options_;
  DesktopWindow window_;
  FrameMeter meter_{nullptr};
  SdlCanvas canvas_;
  OpenAlAudio audio_;
  ArrivingAudio arriving_;
  ClockSeededRandom own_random_;
  // Declared after the audio: the screen's voices go before the audio does.
  ScreenHost host_;
  FrameLoop loop_;
  bool drawn_ = false;
};

std::unique_ptr<PageGame> running;

void run_frame(void*) {
  if (running->frame()) return;
  emscripten_cancel_main_loop();
  running.reset();
  tell_page_quit();
}

}  // namespace

bool page_canvas_keeps_picture() { return canvas_keeps_picture(); }

// The page left fullscreen, or went there, by the browser's own means (Esc, its menu).
extern "C" EMSCRIPTEN_KEEPALIVE void murkholm_page_fullscreen(bool on) {
  if (running && running->host().settings().fullscreen() != on) {
    running->host().settings().set_fullscreen(on);
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void murkholm_page_files_arrived() {
  if (running) running->files_arrived();
}

int start_in_page(const ScreenHost::Builder& build, PageOptions options) {
  auto game = std::make_unique<PageGame>(build, std::move(options));
  if (!game->is_open()) {
    std::fprintf(stderr, "murkholm: cannot draw on the page: %s\n", game->error().c_str());
    tell_page_failure(game->error().c_str());
    return 1;
  }
  running = std::move(game);
  // A frame rate of 0 follows the browser's animation frames.
  emscripten_set_main_loop_arg(run_frame, nullptr, 0, false);
  return 0;
}

}  // namespace murk
