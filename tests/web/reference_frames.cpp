// The desktop build's pictures of the moments that the browser test looks at. It plays the
// scenario's seeded run through the same game with the same draws and frame steps as the
// test page, draws each shot with the software renderer at 1920x1080, and notes the logical
// point of every press, so that the browser test presses at the same places.
//
//   murkholm-web-reference SCENARIO ASSET_ROOT OUT
//
// writes OUT/NAME.png for each shot and OUT/presses.txt, one line `PATH X Y` for each press.
// ASSET_ROOT is the build tree that holds assets/.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "flow/main_screen.h"
#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"
#include "scenario.h"

namespace {

namespace fs = std::filesystem;
using murk::scenario::Step;

murk::QueuedRandom seeded(unsigned seed) {
  murk::QueuedRandom draws;
  draws.seed(seed);
  return draws;
}

class Reference {
 public:
  Reference(unsigned seed, const std::string& asset_root)
      : target_(SDL_CreateRGBSurfaceWithFormat(0, murk::LOGICAL_WIDTH, murk::LOGICAL_HEIGHT, 32,
                                               SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)),
        draws_(seeded(seed)),
        host_(audio_, draws_,
              [](murk::Services& services) { return std::make_unique<murk::Main>(services); }) {
    murk::prepare_renderer(renderer_);
    canvas_ = std::make_unique<murk::SdlCanvas>(renderer_, asset_root + "/");
    // Whole pictures, as the page draws them.
    painter_ = std::make_unique<murk::FramePainter>(renderer_, *canvas_, false);
  }
  ~Reference() {
    painter_.reset();
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  void run(int frames) {
    for (int frame = 0; frame < frames; ++frame) host_.frame(murk::scenario::FRAME_STEP);
  }

  bool shoot(const fs::path& file) {
    painter_->spoil();
    painter_->paint(host_);
    SDL_RenderFlush(renderer_);
    return IMG_SavePNG(target_, file.c_str()) == 0;
  }

  // Presses the button at `path` in its middle as the browser's mouse does (it moves there
  // first) or as its finger does (it only touches); false when there is no such button, or it
  // cannot be pressed now.
  bool press(const std::string& path, murk::PointerKind kind, murk::Vec2& at) {
    murk::Element* element = host_.screen().root().find(path);
    if (!element || !element->as_button() || !element->as_button()->pressable()) return false;
    const murk::Rect area =
        element->global_transform().apply(murk::Rect{0, 0, element->size.x, element->size.y});
    at = {area.x + area.w / 2.0, area.y + area.h / 2.0};
    if (kind == murk::PointerKind::MOUSE) host_.pointer_move(at);
    host_.pointer_down(at, kind);
    host_.pointer_up(at);
    return true;
  }

 private:
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  std::unique_ptr<murk::SdlCanvas> canvas_;
  std::unique_ptr<murk::FramePainter> painter_;
  murk::RecordingAudio audio_;
  murk::QueuedRandom draws_;
  murk::ScreenHost host_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: murkholm-web-reference SCENARIO ASSET_ROOT OUT\n");
    return 2;
  }
  murk::scenario::Scenario scenario;
  std::string error;
  if (!murk::scenario::read(argv[1], scenario, error)) {
    std::fprintf(stderr, "murkholm-web-reference: %s\n", error.c_str());
    return 1;
  }
  const fs::path out = argv[3];
  fs::create_directories(out);
  std::ofstream presses(out / "presses.txt");

  Reference reference(scenario.seed, argv[2]);
  for (const Step& step : scenario.steps) {
    if (step.action == "run") {
      reference.run(step.frames);
    } else if (step.action == "shot") {
      if (!reference.shoot(out / (step.argument + ".png"))) {
        std::fprintf(stderr, "murkholm-web-reference: cannot write %s.png: %s\n",
                     step.argument.c_str(), IMG_GetError());
        return 1;
      }
    } else {
      murk::Vec2 at;
      const auto kind = step.action == "tap" ? murk::PointerKind::TOUCH : murk::PointerKind::MOUSE;
      if (!reference.press(step.argument, kind, at)) {
        std::fprintf(stderr, "murkholm-web-reference: no button %s to press now\n",
                     step.argument.c_str());
        return 1;
      }
      presses << step.argument << ' ' << at.x << ' ' << at.y << '\n';
    }
  }
  return presses.good() ? 0 : 1;
}
