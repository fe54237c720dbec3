// The game's screens as the desktop draws them, against committed reference pictures: the
// software renderer gives the same pixels on every run, so any change to how a frame is
// drawn that changes a single pixel shows here. Each screen is reached through the driver
// harness, with exact time steps and queued draws, and drawn through the desktop's frame
// painter at 960x540.
//
// After a change of look on purpose, make the references anew with
//   scripts/update-screenshots.sh
// and look at the pictures it wrote before committing them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "core/records.h"
#include "platform/scene/particles.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/window.h"

namespace murk {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;

class Screenshot : public testing::Test {
 protected:
  Screenshot()
      : target_(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)) {
    prepare_renderer(renderer_);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, MURKHOLM_ASSET_ROOT "/");
  }
  ~Screenshot() override {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    reset_records();
  }

  // Runs `script` through the driver, draws the screen and compares it with the reference
  // picture `name`.png, or writes that picture when asked to make the references anew.
  void expect_screen(const std::string& name, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(driver_.run_script(in, out, err), 0) << err.str();
    FramePainter painter(renderer_, *canvas_, false);
    ASSERT_TRUE(painter.paint(driver_.host()));
    SDL_RenderFlush(renderer_);

    const fs::path reference = fs::path(MURKHOLM_SCREENSHOT_DIR) / (name + ".png");
    if (std::getenv("MURKHOLM_UPDATE_SCREENSHOTS")) {
      ASSERT_EQ(IMG_SavePNG(target_, reference.c_str()), 0) << IMG_GetError();
      return;
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << reference << ": " << IMG_GetError()
                               << "; scripts/update-screenshots.sh makes the references";
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(expected->w, WIDTH);
    ASSERT_EQ(expected->h, HEIGHT);
    const int differing = differing_pixels(expected);
    SDL_FreeSurface(expected);
    if (differing == 0) return;
    const fs::path drawn = fs::path(MURKHOLM_SCREENSHOT_OUTPUT) / (name + ".png");
    fs::create_directories(drawn.parent_path());
    IMG_SavePNG(target_, drawn.c_str());
    ADD_FAILURE() << differing << " pixels differ from " << reference << "; drawn: " << drawn;
  }

 private:
  int differing_pixels(const SDL_Surface* expected) const {
    int count = 0;
    for (int y = 0; y < HEIGHT; ++y) {
      const auto* got = static_cast<const Uint32*>(target_->pixels) + y * (target_->pitch / 4);
      const auto* want = static_cast<const Uint32*>(expected->pixels) + y * (expected->pitch / 4);
      for (int x = 0; x < WIDTH; ++x) count += (got[x] | 0xff000000) != (want[x] | 0xff000000);
    }
    return count;
  }

  Driver driver_;
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
};

TEST_F(Screenshot, MainScreenAtRest) { expect_screen("main-at-rest", "advance 0.2\n"); }

TEST_F(Screenshot, Offers) { expect_screen("offers", "advance 3.5\n"); }

// The first offer, a Giant Rat, under the mouse: its figures beside it, over the second card.
TEST_F(Screenshot, OffersWithACardHovered) {
  expect_screen("offers-hovered",
                "draw 100 100 100 100 100  0  100 100 100 100 100\n"
                "advance 3.5\n"
                "hover RoomChoice/Room1\n"
                "advance 0.1\n");
}

// The menu over the offers, muted: the mute switch pushed in, the volumes kept but marked.
TEST_F(Screenshot, MenuMuted) {
  expect_screen("menu-muted", "advance 3.5\npress MenuButton\npress MenuPanel/Mute\nadvance 0.1\n");
}

// A window of SDL's offscreen video driver with an OpenGL renderer, where the machine has
// one (Mesa's software rasteriser will do), drawn through a painter of its own.
class GlWindow {
 public:
  GlWindow(SDL_Point size, bool in_parts) : size_(size) {
    window_ = SDL_CreateWindow("Murkholm", 0, 0, size.x, size.y, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) return;
    prepare_renderer(renderer_);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, MURKHOLM_ASSET_ROOT "/");
    painter_ = std::make_unique<FramePainter>(renderer_, *canvas_, in_parts);
  }
  ~GlWindow() {
    painter_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool is_open() const { return painter_ != nullptr; }
  FramePainter& painter() { return *painter_; }

  // The whole window, letterbox bars included.
  std::vector<Uint32> pixels() {
    std::vector<Uint32> read(static_cast<std::size_t>(size_.x * size_.y));
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), size_.x * 4);
    prepare_renderer(renderer_);
    return read;
  }

 private:
  SDL_Point size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<FramePainter> painter_;
};

// The room stage as a fight shows it, with bursts of blood and sparks, until fights can be
// entered.
void show_room_stage(Element& main) {
  main.at("RoomChoice").hide();
  for (const char* shown : {"RoomStage", "RoomStage/EnemySprite", "RoomStage/FogNew"}) {
    main.at(shown).show();
  }
  for (const char* burst : {"RoomStage/Blood", "RoomStage/EnemyEffect0"}) {
    static_cast<ParticleEmitter&>(main.at(burst)).set_emitting(true);
  }
}

// A painter that draws only the changed tiles, frame after frame, over the still layers
// once they have stood still, against one that draws every frame whole, both on OpenGL,
// whose clips cut pictures exactly: the banner rising and falling, the offers coming up,
// hovers, the healing sparkles, a descent, and the room stage with its air, an enemy and
// bursts over it. At the game's first window size, at sizes where the tiles fall on other
// fractions of the screen's pixels, and letterboxed.
struct WindowSize {
  int w, h;
  friend void PrintTo(WindowSize size, std::ostream* out) { *out << size.w << "x" << size.h; }
};
class PaintedInParts : public testing::TestWithParam<WindowSize> {};

TEST_P(PaintedInParts, EveryFrameEqualsTheWholePicture) {
  ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
  {
    const SDL_Point size{GetParam().w, GetParam().h};
    GlWindow parts(size, true);
    GlWindow whole(size, false);
    if (!parts.is_open() || !whole.is_open()) {
      SDL_VideoQuit();
      GTEST_SKIP() << "no OpenGL renderer here: " << SDL_GetError();
    }
    Driver driver;
    std::ostringstream out;
    int over_still_layers = 0;
    for (int frame = 0; frame < 460; ++frame) {
      if (frame == 230) driver.host().pointer_move({960, 440});
      if (frame == 250) driver.host().pointer_move({1400, 440});
      const char* line = frame == 270   ? "call Main.heal 1"
                         : frame == 300 ? "call Main.descend"
                                        : "";
      if (frame == 340) show_room_stage(driver.host().screen().root());
      ASSERT_EQ(driver.run_line(line, out), Driver::Outcome::GOING_ON);
      ASSERT_EQ(driver.run_line("frame 0.0166667", out), Driver::Outcome::GOING_ON);
      whole.painter().spoil();
      const bool drew = parts.painter().paint(driver.host());
      if (!whole.painter().paint(driver.host()) || !drew) continue;
      if (parts.painter().drawn_over_still_layers() > 0) ++over_still_layers;
      const std::vector<Uint32> a = parts.pixels();
      const std::vector<Uint32> b = whole.pixels();
      const auto differs = std::mismatch(a.begin(), a.end(), b.begin());
      ASSERT_TRUE(differs.first == a.end())
          << "frame " << frame << ", pixel " << (differs.first - a.begin()) % size.x << ","
          << (differs.first - a.begin()) / size.x << std::hex << ": " << *differs.first
          << " in parts, " << *differs.second << " whole";
    }
    EXPECT_GT(over_still_layers, 60) << "frames drawn over the still layers";
    reset_records();
  }
  SDL_VideoQuit();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PaintedInParts,
                         testing::Values(WindowSize{1600, 900}, WindowSize{1280, 720},
                                         WindowSize{960, 540}, WindowSize{1001, 641},
                                         WindowSize{1366, 768}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                           return std::to_string(size.param.w) + "x" + std::to_string(size.param.h);
                         });

// The first offer taken: a Giant Rat come in and idling, its stats and the combat options
// up. Each offer is an enemy (five losses, then the first kind); the real draw is the music's
// starting point.
TEST_F(Screenshot, Fight) {
  expect_screen("fight",
                "draw 100 100 100 100 100 1  100 100 100 100 100 1  100 100 100 100 100 1\n"
                "advance 3.5\n"
                "press RoomChoice/Room1\n"
                "drawf 12.5\n"
                "advance 2.5\n");
}

// At 4x, the next offers with what the corrupted shrine drained kept on the line under the
// stage.
TEST_F(Screenshot, LastOutcomeAtFourTimes) {
  expect_screen("last-outcome",
                "advance 3.5\n"
                "press MenuButton\n"
                "press MenuPanel/GameSpeed/4x\n"
                "press MenuPanel/Continue\n"
                "draw 0\n"
                "call Main.show_room SHRINE_CORRUPTED\n"
                "advance 5\n");
}

// A chest's two cards, each with its item's picture in the hue of its ore beside its figures.
TEST_F(Screenshot, TreasureCards) {
  expect_screen("treasure", "advance 3.5\ncall Main.show_room TREASURE\nadvance 6\n");
}

// The same fight with the Quick Strike button under the mouse: its figures over the stage.
TEST_F(Screenshot, FightWithSkillFigures) {
  expect_screen("fight-figures",
                "draw 100 100 100 100 100 1  100 100 100 100 100 1  100 100 100 100 100 1\n"
                "advance 3.5\n"
                "press RoomChoice/Room1\n"
                "drawf 12.5\n"
                "advance 2.5\n"
                "hover CombatOptions/QuickStrike\n"
                "advance 0.1\n");
}

// Killed by the Giant Rat in the first room (three enemy offers: five losses each): a miss,
// then its ordinary blow on the last HP; the summary counts the room and the 1 HP taken.
TEST_F(Screenshot, DeathPanel) {
  expect_screen("death",
                "draw 100 100 100 100 100  100 100 100 100 100  100 100 100 100 100\n"
                "advance 3.5\n"
                "press RoomChoice/Room1\n"
                "drawf 12.5\n"
                "advance 2.5\n"
                "set Player.hp_current 1\n"
                "draw 100 0 100\n"
                "press CombatOptions/QuickStrike\n"
                "advance 4\n");
}

// The focus ring on the second offer, moved there by a controller's d-pad, which hints A on
// it and Start on the menu button.
TEST_F(Screenshot, FocusRingOnTheOffers) {
  expect_screen("focus-offers", "advance 3.5\npad dpright\nframe 0\n");
}

// The focus ring in the same fight, on the first skill, with the figures of the skill it
// focuses, as the arrow keys leave it: Enter hinted on the focused button.
TEST_F(Screenshot, FocusRingInAFight) {
  expect_screen("focus-fight",
                "draw 100 100 100 100 100 1  100 100 100 100 100 1  100 100 100 100 100 1\n"
                "advance 3.5\n"
                "press RoomChoice/Room1\n"
                "drawf 12.5\n"
                "advance 2.5\n"
                "key Down\n"
                "frame 0\n");
}

}  // namespace
}  // namespace murk
