#include "every_asset.h"

#include <filesystem>
#include <set>

#include "core/tables.h"

namespace murk {

namespace {

namespace fs = std::filesystem;

// From the second region on, each region shows five enemies whose pictures are of one size
// and a background of the same size as the others; the tundra's enemies have the longest
// sounds. The cellar shows three enemies.
constexpr int HEAVIEST_REGION = GlobalState::FROZEN_TUNDRA;

// Draws each of its pictures into one pixel of the corner.
class EveryPicture final : public Element {
 public:
  explicit EveryPicture(std::vector<std::string> pictures)
      : Element("EveryPicture"), pictures_(std::move(pictures)) {}

 protected:
  void draw(Canvas& canvas, const Transform&, Color) const override {
    for (const std::string& path : pictures_) canvas.draw_image(path, {0, 0, 1, 1}, WHITE, {});
  }

 private:
  std::vector<std::string> pictures_;
};

// The asset paths of `extension` under `root`, relative to it, without those in `skipped`.
std::vector<std::string> assets(const std::string& root, const std::string& extension,
                                const std::set<std::string>& skipped) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "assets")) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::string path = fs::relative(entry.path(), root).generic_string();
    if (!skipped.contains(path)) paths.push_back(std::move(path));
  }
  return paths;
}

// The pictures and music of every other region, but what `region` shares with them.
std::set<std::string> other_regions(int region) {
  std::set<std::string> paths;
  for (int other = GlobalState::CELLAR; other <= GlobalState::ENDLESS_SEA; ++other) {
    paths.insert(std::string(RoomTable::background_image[other]));
    paths.insert(std::string(GlobalState::region_ost[other]));
    for (const int kind : EnemyTable::met_in_region(other)) {
      paths.insert(EnemyTable::image(kind));
      paths.insert(EnemyTable::button_image(kind));
    }
  }
  paths.erase(std::string(RoomTable::background_image[region]));
  paths.erase(std::string(GlobalState::region_ost[region]));
  for (const int kind : EnemyTable::met_in_region(region)) {
    paths.erase(EnemyTable::image(kind));
    paths.erase(EnemyTable::button_image(kind));
  }
  return paths;
}

}  // namespace

EveryAssetScreen::EveryAssetScreen(Services& services, const std::string& asset_root)
    : main_(services) {
  const std::set<std::string> skipped = other_regions(HEAVIEST_REGION);
  main_.root().add<EveryPicture>(assets(asset_root, ".webp", skipped));
  for (const std::string& sound : assets(asset_root, ".ogg", skipped)) {
    // The music streams through a voice; a short sound is decoded whole as it first plays,
    // even when every source is taken by the one-shots before it.
    if (sound == GlobalState::region_ost[HEAVIEST_REGION]) {
      music_ = services.audio.open_voice(SoundChannel::MUSIC);
      music_->load(sound);
      music_->play(0.0);
    } else {
      services.audio.play_one_shot(sound);
    }
  }
}

}  // namespace murk
