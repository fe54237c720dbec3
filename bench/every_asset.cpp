#include "every_asset.h"

#include <filesystem>
#include <set>

#include "core/tables.h"

namespace murk {

namespace {

namespace fs = std::filesystem;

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

// The asset paths of `extension` under `root`, relative to it, without those in `other_regions`.
std::vector<std::string> assets(const std::string& root, const std::string& extension,
                                const std::set<std::string>& other_regions) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "assets")) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::string path = fs::relative(entry.path(), root).generic_string();
    if (!other_regions.contains(path)) paths.push_back(std::move(path));
  }
  return paths;
}

// The backgrounds and music of every region but the cellar that are not the cellar's too.
std::set<std::string> other_regions() {
  std::set<std::string> paths;
  for (int region = GlobalState::CAVERN; region <= GlobalState::ENDLESS_SEA; ++region) {
    paths.insert(std::string(RoomTable::background_image[region]));
    paths.insert(std::string(GlobalState::region_ost[region]));
  }
  paths.erase(std::string(RoomTable::background_image[GlobalState::CELLAR]));
  paths.erase(std::string(GlobalState::region_ost[GlobalState::CELLAR]));
  return paths;
}

}  // namespace

EveryAssetScreen::EveryAssetScreen(Services& services, const std::string& asset_root)
    : main_(services) {
  const std::set<std::string> skipped = other_regions();
  main_.root().add<EveryPicture>(assets(asset_root, ".webp", skipped));
  for (const std::string& sound : assets(asset_root, ".ogg", skipped)) {
    voices_.push_back(services.audio.open_voice());
    voices_.back()->load(sound);
    // Played, as a sound is decoded only once it first plays.
    voices_.back()->play(0.0);
  }
}

}  // namespace murk
