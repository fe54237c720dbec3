// The desktop loop's parts: the painter draws a frame only when its picture changed or was
// spoilt, and the tick period follows the display.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/image.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/tick_period.h"
#include "platform/sdl/window.h"

namespace murk {
namespace {

// A screen of one white square on the background.
class SquareScreen final : public Screen {
 public:
  SquareScreen() : root_("Main") {
    square = &root_.add<Fill>("Square", Vec2{480, 270}, WHITE);
    square->position = {960, 540};
  }
  Element& root() override { return root_; }
  World& world() override { return world_; }
  Fill* square = nullptr;

 private:
  Element root_;
  World world_;
};

class FramePainterTest : public testing::Test {
 protected:
  static constexpr int WIDTH = 192;
  static constexpr int HEIGHT = 108;

  FramePainterTest()
      : target_(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)),
        host_(audio_, random_, [this](Services&) {
          auto made = std::make_unique<SquareScreen>();
          screen_ = made.get();
          return made;
        }) {
    prepare_renderer(renderer_);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, "./");
    painter_ = std::make_unique<FramePainter>(renderer_, *canvas_, false);
  }
  ~FramePainterTest() override {
    painter_.reset();
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  Uint8 red_at(int x, int y) {
    SDL_RenderFlush(renderer_);
    const Uint32 pixel = static_cast<const Uint32*>(target_->pixels)[y * (target_->pitch / 4) + x];
    return static_cast<Uint8>(pixel >> 16);
  }
  // Scribbles over the target, as a window that lost its picture would show.
  void spoil_target() {
    SDL_SetRenderDrawColor(renderer_, 200, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  RecordingAudio audio_;
  QueuedRandom random_;
  SquareScreen* screen_ = nullptr;
  ScreenHost host_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<FramePainter> painter_;
};

TEST_F(FramePainterTest, DrawsOnlyAChangedOrSpoiltPicture) {
  EXPECT_TRUE(painter_->paint(host_)) << "the first picture";
  EXPECT_EQ(red_at(120, 70), 255) << "the square";
  EXPECT_LT(red_at(20, 20), 20) << "the background";

  spoil_target();
  EXPECT_FALSE(painter_->paint(host_)) << "the same picture again";
  EXPECT_EQ(red_at(20, 20), 200) << "nothing was drawn";

  painter_->spoil();
  EXPECT_TRUE(painter_->paint(host_));
  EXPECT_LT(red_at(20, 20), 20) << "a spoilt picture is drawn whole";

  screen_->square->position.x = 0;
  EXPECT_TRUE(painter_->paint(host_)) << "a moved square";
  EXPECT_EQ(red_at(20, 70), 255);
  EXPECT_LT(red_at(120, 70), 20) << "cleared where the square was";
  EXPECT_FALSE(painter_->paint(host_));
}

TEST(TickPeriod, FollowsTheDisplayThatPresentsWaitFor) {
  struct Case {
    const char* name;
    int refresh_rate;
    std::vector<double> intervals;
    double period;
  };
  const Case cases[] = {
      {"a display that does not say", 0, {}, 1.0 / 60},
      {"a display that says", 75, {}, 1.0 / 75},
      {"too few measured yet", 60, {0.0168, 0.0168, 0.0168, 0.0168}, 1.0 / 60},
      {"the median of the measured", 0, {0.0161, 0.0159, 0.0170, 0.0160, 0.0162}, 0.0161},
      {"presents that did not wait", 60, {0.001, 0.002, 0.001, 0.001, 0.002, 0.001}, 1.0 / 60},
      {"frames that missed the display", 60, {0.033, 0.05, 0.033, 0.033, 0.033}, 1.0 / 60},
      {"a slower display than reported", 60, {0.02, 0.02, 0.02, 0.02, 0.02}, 0.02},
      {"only the last fifteen count",
       60,
       {0.010,  0.010,  0.010,  0.010,  0.010,  0.0167, 0.0167, 0.0167, 0.0167, 0.0167,
        0.0167, 0.0167, 0.0167, 0.0167, 0.0167, 0.0167, 0.0167, 0.0167, 0.0167, 0.0167},
       0.0167},
  };
  for (const Case& c : cases) {
    TickPeriod period(c.refresh_rate);
    for (const double interval : c.intervals) period.presents_apart(interval);
    EXPECT_DOUBLE_EQ(period.seconds(), c.period) << c.name;
  }
}

}  // namespace
}  // namespace murk
