// The region's pictures on the canvas: loaded ahead as the run enters the region, those of
// the region left behind let go, those shared with the next region and the interface's kept.
#include "platform/sdl/region_loader.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace murk {
namespace {

namespace fs = std::filesystem;

// Runs RegionLoader against a real SdlCanvas on a small software target, with six pictures written
// to a temporary folder for each test. A test enters a region with a list of paths, usually calls
// load() until nothing is pending, then asks the canvas which pictures it still holds. The cellar
// and the cavern share the rat and the king while ui belongs to neither, so a move between the two
// shows what is kept, what is let go and what is left alone.
class RegionLoaderTest : public testing::Test {
 protected:
  // The process id and the test's name give each test a folder of its own, so tests run side by
  // side do not delete each other's pictures. renderer_ is made from target_, so target_ has to
  // stay declared before it.
  RegionLoaderTest()
      : root_(fs::temp_directory_path() / ("murkholm-region-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name())),
        target_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)) {
    fs::create_directories(root_ / "assets");
    for (const char* name : {"ui", "cellar", "cavern", "rat", "king", "revenant"}) {
      write_picture(name);
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, root_.string() + "/");
    loader_ = std::make_unique<RegionLoader>(*canvas_, root_.string() + "/");
  }
  ~RegionLoaderTest() override {
    // Taken down in reverse: the loader works on the canvas and the canvas on the renderer, which
    // draws to the surface.
    loader_.reset();
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    fs::remove_all(root_);
  }

  // Relative to the root given to the canvas and the loader, so one string names the file, the
  // region's entry and the picture asked about in holds().
  static std::string path(const char* name) { return std::string("assets/") + name + ".png"; }
  void write_picture(const char* name) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 200, 100, 40));
    ASSERT_EQ(IMG_SavePNG(picture, (root_ / path(name)).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
  }
  // Drawing also makes the canvas hold a picture it lacked, which is how ui gets there, being in
  // no region's list.
  void draw(const char* name) { canvas_->draw_image(path(name), {0, 0, 4, 4}, WHITE, {}); }
  // Ticks until the region's pictures are all textures.
  void load() {
    while (loader_->loading()) loader_->adopt_decoded();
  }
  void expect_held(std::vector<const char*> held, std::vector<const char*> let_go) {
    for (const char* name : held) EXPECT_TRUE(canvas_->holds(path(name))) << name;
    for (const char* name : let_go) EXPECT_FALSE(canvas_->holds(path(name))) << name;
  }

  const std::vector<std::string> cellar_{path("cellar"), path("rat"), path("king")};
  const std::vector<std::string> cavern_{path("cavern"), path("rat"), path("king"),
                                         path("revenant")};
  fs::path root_;
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<RegionLoader> loader_;
};

TEST_F(RegionLoaderTest, EnteringARegionLoadsItsPicturesBeforeTheyAreDrawn) {
  loader_->enter(cellar_);
  load();
  expect_held({"cellar", "rat", "king"}, {"cavern", "revenant", "ui"});
  // Drawn from the textures: the files are not read again.
  for (const char* name : {"cellar", "rat", "king"}) fs::remove(root_ / path(name));
  // With the files gone, a silent stderr is taken as the sign that no draw went back to the disk.
  testing::internal::CaptureStderr();
  for (const char* name : {"cellar", "rat", "king"}) draw(name);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RegionLoaderTest, TheNextRegionLetsGoOfWhatOnlyTheLastDrew) {
  loader_->enter(cellar_);
  load();
  for (const char* name : {"ui", "cellar", "rat", "king"}) draw(name);
  loader_->enter(cavern_);
  // Checked before load(): enter itself lets the cellar go and keeps the shared pictures, without
  // waiting for the new ones. The cavern's own two are left out, as they may not be ready yet.
  expect_held({"ui", "rat", "king"}, {"cellar"});
  load();
  expect_held({"ui", "rat", "king", "cavern", "revenant"}, {"cellar"});
  // Back in a region left before.
  loader_->enter(cellar_);
  load();
  expect_held({"ui", "cellar", "rat", "king"}, {"cavern", "revenant"});
  draw("cavern");
  EXPECT_TRUE(canvas_->holds(path("cavern"))) << "a picture let go loads again when drawn";
}

TEST_F(RegionLoaderTest, ARegionNotLoadedAheadStillLetsGoOfTheLast) {
  loader_->enter(cavern_);
  load();
  // With false nothing is queued, so the cellar picture is missing until something draws it; the
  // rat and the king are held only because the cavern had loaded them.
  loader_->enter(cellar_, false);
  EXPECT_FALSE(loader_->loading());
  expect_held({"rat", "king"}, {"cavern", "revenant", "cellar"});
}

TEST_F(RegionLoaderTest, ARegionEnteredWhileTheLastIsDecodingWins) {
  loader_->enter(cavern_);
  // There is no load() between the two calls, so the cavern's pictures can still be decoding and
  // must not turn up on the canvas later.
  loader_->enter(cellar_);
  // The rat is in both lists and is drawn before anything has been adopted, so the canvas may need
  // it while the loader still has it pending.
  draw("rat");
  load();
  expect_held({"cellar", "rat", "king"}, {"cavern", "revenant"});
}

}  // namespace
}  // namespace murk
