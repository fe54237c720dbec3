// The desktop loop and its parts: the painter draws a frame only when its picture changed or
// was spoilt, draws changed parts over the still layers to the same pixels as a whole
// drawing; the loop presents ambient motion alone at a lower rate and anything else at once;
// and the tick period follows the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene/image.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/tick_period.h"
#include "platform/sdl/window.h"
#include "platform/time/clip_player.h"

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

// A backdrop under a square; both are whole pixels of a 192x108 target, where any renderer
// fills the same pixels, so drawing in parts is exact on the software renderer too.
class BackdropScreen final : public Screen {
 public:
  BackdropScreen() : root_("Main") {
    backdrop = &root_.add<Fill>("Backdrop", Vec2{1920, 1080}, Color{0.2, 0.3, 0.4, 1.0});
    square = &root_.add<Fill>("Square", Vec2{200, 100}, Color{1.0, 0.5, 0.0, 0.5});
  }
  Element& root() override { return root_; }
  World& world() override { return world_; }
  Fill* backdrop = nullptr;
  Fill* square = nullptr;

 private:
  Element root_;
  World world_;
};

// A software target of 192x108 with its painter.
struct Target {
  explicit Target(bool in_parts)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 192, 108, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {
    prepare_renderer(renderer);
    canvas = std::make_unique<SdlCanvas>(renderer, "./");
    painter = std::make_unique<FramePainter>(renderer, *canvas, in_parts);
  }
  ~Target() {
    painter.reset();
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<Uint32> pixels() {
    SDL_RenderFlush(renderer);
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    return {first, first + 192 * 108};
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SdlCanvas> canvas;
  std::unique_ptr<FramePainter> painter;
};

TEST(FramePainter, DrawsPartsOverTheStillLayersAsAWholeDrawingWould) {
  RecordingAudio audio;
  QueuedRandom random;
  BackdropScreen* screen = nullptr;
  ScreenHost host(audio, random, [&screen](Services&) {
    auto made = std::make_unique<BackdropScreen>();
    screen = made.get();
    return made;
  });
  Target parts(true);
  Target whole(false);
  const auto paint_both = [&](int frame) {
    whole.painter->spoil();
    ASSERT_TRUE(whole.painter->paint(host));
    ASSERT_TRUE(parts.painter->paint(host));
    ASSERT_TRUE(parts.pixels() == whole.pixels()) << "frame " << frame;
  };
  // The square moves a whole pixel each frame; the backdrop stands still, until it turns
  // another colour and stands still again.
  const int settled = static_cast<int>(StillLayers::SETTLING);
  const int frames = 3 * settled + 2;
  for (int frame = 0; frame < frames; ++frame) {
    screen->square->position = {10.0 * (frame % 100), 500};
    if (frame == 2 * settled) screen->backdrop->fill = Color{0.4, 0.3, 0.2, 1.0};
    paint_both(frame);
    const std::size_t over = parts.painter->drawn_over_still_layers();
    if (frame == settled + 1) {
      EXPECT_EQ(over, 1u) << "the backdrop, kept once it stood still";
    }
    if (frame == 2 * settled) {
      EXPECT_EQ(over, 0u) << "let go when it changed";
    }
  }
  EXPECT_EQ(parts.painter->drawn_over_still_layers(), 1u) << "and kept again";
  parts.painter->spoil();
  paint_both(frames);
  EXPECT_EQ(parts.painter->drawn_over_still_layers(), 0u) << "let go when the window lost it";
}

// A square that breathes on its own, as an enemy at rest does.
class BreathingScreen final : public Screen {
 public:
  BreathingScreen() : root_("Main") {
    square = &root_.add<Fill>("Square", Vec2{480, 270}, WHITE);
    square->clips().add("breathe", std::make_shared<const Clip>(Clip{
        2.4, true, {{Property::SCALE_Y, {{0.0, 1.0}, {1.2, 1.5}, {2.4, 1.0}}}}}));
    square->clips().play("breathe");
  }
  Element& root() override { return root_; }
  World& world() override { return world_; }
  Fill* square = nullptr;

 private:
  Element root_;
  World world_;
};

// Ticks of 1/60 s on a window of SDL's dummy driver, with the presents the meter saw.
class AmbientFrameLoopTest : public testing::Test {
 protected:
  AmbientFrameLoopTest()
      : canvas_(window_.renderer(), "./"),
        host_(audio_, random_,
              [this](Services&) {
                auto made = std::make_unique<BreathingScreen>();
                screen = made.get();
                return made;
              }),
        loop_(window_, canvas_, host_, meter_, false, STEP) {}

  // Whether each of `count` ticks presented, as 'P' for a present and '.' for none.
  std::string ticks(int count) {
    const std::size_t first = report_.presented.size();
    for (int tick = 0; tick < count; ++tick) EXPECT_TRUE(loop_.tick());
    std::string presents;
    for (std::size_t i = first; i < report_.presented.size(); ++i) {
      presents += report_.presented[i] ? 'P' : '.';
    }
    return presents;
  }

  static constexpr double STEP = 1.0 / 60.0;
  DesktopWindow window_;
  SdlCanvas canvas_;
  RecordingAudio audio_;
  QueuedRandom random_;
  BreathingScreen* screen = nullptr;
  ScreenHost host_;
  FrameReport report_;
  FrameMeter meter_{&report_};
  FrameLoop loop_;
};

TEST_F(AmbientFrameLoopTest, AmbientMotionAlonePresentsEveryOtherTickAndTheGameStillRunsEach) {
  ASSERT_TRUE(window_.is_open()) << window_.error();
  EXPECT_EQ(ticks(9), "P.P.P.P.P") << "30 a second";
  EXPECT_NEAR(host_.screen().world().clock.now(), 9 * STEP, 1e-9);
  EXPECT_NEAR(screen->square->scale.y, 1.0 + 0.5 * 9 * STEP / 1.2, 1e-9)
      << "the breathing moved on every tick";
}

TEST_F(AmbientFrameLoopTest, AnythingElsePresentsAtOnce) {
  ASSERT_TRUE(window_.is_open()) << window_.error();
  ticks(4);
  host_.screen().world().animator.start(Step::to(*screen->square, Property::X, 400, 0.1));
  EXPECT_EQ(ticks(10), "PPPPPP.P.P")
      << "every frame of an animation, and the first after it, which shows where it ended";

  SDL_Event event{};
  event.type = SDL_USEREVENT;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  EXPECT_EQ(ticks(1), "P") << "an event's tick presents";
  loop_.present_next();
  EXPECT_EQ(ticks(2), "P.") << "and so does the tick after a loop's request";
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
