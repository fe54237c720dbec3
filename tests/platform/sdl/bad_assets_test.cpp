// The desktop game over an asset tree with broken files in it: truncated, empty and garbage
// pictures and sounds, a picture that declares a huge canvas, and a missing font. Each broken
// file is named once on standard error with what is wrong with it, and the opening plays
// through to the offers as ever, hover and press included, and down to the next level, under
// SDL's dummy drivers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/sdl/desktop.h"

namespace murk {
namespace {

namespace fs = std::filesystem;

enum class Damage { TRUNCATED, EMPTY, GARBAGE, MISSING, OVERSIZED };

// A WebP of 44 bytes whose header declares a canvas of 30000 x 30000: a decoder would reserve
// gigabytes for it before it found nothing to decode.
void write_oversized_webp(const fs::path& file) {
  const unsigned char header[] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'E', 'B', 'P',
                                  'V', 'P', '8', 'X', 10, 0, 0, 0, 0, 0, 0, 0,
                                  0x2f, 0x75, 0, 0x2f, 0x75, 0,  // 30000 - 1, twice
                                  'V', 'P', '8', 'L', 6, 0, 0, 0, 0x2f, 0, 0, 0, 0, 0};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
}

struct Broken {
  const char* path;
  Damage damage;
  const char* reason;  // what the message must say is wrong
};

void damage(const fs::path& file, Damage how) {
  switch (how) {
    case Damage::TRUNCATED: fs::resize_file(file, fs::file_size(file) / 2); break;
    case Damage::EMPTY: fs::resize_file(file, 0); break;
    case Damage::GARBAGE: {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919) % 251));
      break;
    }
    case Damage::MISSING: fs::remove(file); break;
    case Damage::OVERSIZED: write_oversized_webp(file); break;
  }
}

std::vector<std::string> lines_naming(const std::string& messages, const std::string& path) {
  std::vector<std::string> found;
  std::istringstream in(messages);
  for (std::string line; std::getline(in, line);) {
    if (line.find(path) != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(BadAssets, EachBrokenFileIsNamedOnceAndTheOpeningPlaysOn) {
  // Only pictures that every opening draws: the offers are drawn at random, so a broken
  // enemy card would go unseen in the runs that offer no such enemy.
  const Broken broken[] = {
      {"assets/ui/main-background.webp", Damage::GARBAGE, "Unsupported image format"},
      {"assets/ui/stage-frame.webp", Damage::TRUNCATED, "Failed to decode WEBP"},
      {"assets/ui/card.webp", Damage::EMPTY, "the file is empty"},
      {"assets/ui/card-hover.webp", Damage::GARBAGE, "Unsupported image format"},
      {"assets/ui/card-pressed.webp", Damage::MISSING, "No such file"},
      {"assets/ui/glyph-fog.webp", Damage::TRUNCATED, "Failed to decode WEBP"},
      {"assets/ui/bar-hp.webp", Damage::OVERSIZED, "declares 30000 x 30000 pixels"},
      {"assets/audio/shimmering.ogg", Damage::TRUNCATED, "cut short"},
      {"assets/audio/flowing_water.ogg", Damage::EMPTY, "the file is empty"},
      {"assets/audio/descending_footsteps.ogg", Damage::GARBAGE, "not Ogg Vorbis"},
      {"assets/fonts/EBGaramond-Bold.otf", Damage::MISSING, "No such file"},
  };
  const fs::path root =
      fs::temp_directory_path() / ("murkholm-bad-assets-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(fs::path(MURKHOLM_ASSET_ROOT) / "assets", root / "assets", fs::copy_options::recursive);
  for (const Broken& file : broken) damage(root / file.path, file.damage);

  // Over the middle offer once it is up: a hover, a press and a release; then down a level,
  // to its offers again.
  double before = -1.0;
  bool offered = false;
  auto play = [&](ScreenHost& host) {
    auto& main = static_cast<Main&>(host.screen());
    const double now = main.world().clock.now();
    const auto reached = [&](double moment) { return before < moment && now >= moment; };
    const Vec2 middle_offer{960, 440};
    if (reached(3.6)) host.pointer_move(middle_offer);
    if (reached(3.7)) host.pointer_down(middle_offer);
    if (reached(3.8)) host.pointer_up(middle_offer);
    if (reached(4.0)) main.descend();
    offered = main.root().at("RoomChoice").visible();
    before = now;
  };
  testing::internal::CaptureStderr();
  const int status =
      run_desktop([](Services& services) { return std::make_unique<Main>(services); },
                  {.frame_limit = 480,
                   .asset_root = root.string() + "/",
                   .fixed_step = 1.0 / 60,
                   .before_frame = play});
  const std::string messages = testing::internal::GetCapturedStderr();
  fs::remove_all(root);

  EXPECT_EQ(status, 0) << messages;
  EXPECT_TRUE(offered);
  EXPECT_EQ(Global.current_level, 2);
  for (const Broken& file : broken) {
    const auto named = lines_naming(messages, file.path);
    ASSERT_EQ(named.size(), 1u) << file.path << " in:\n" << messages;
    EXPECT_EQ(named[0].rfind(std::string("murkholm: cannot load ") + file.path + ": ", 0), 0u)
        << named[0];
    EXPECT_NE(named[0].find(file.reason), std::string::npos) << named[0];
  }
  reset_records();
}

}  // namespace
}  // namespace murk
