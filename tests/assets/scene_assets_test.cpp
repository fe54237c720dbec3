// Every picture and sound that the main screen's elements name is a file the build made, so
// a misspelt path shows up here rather than as a placeholder on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/driver.h"
#include "core/records.h"
#include "platform/scene/sound_player.h"

namespace murk {
namespace {

void collect(const Element& element, std::set<std::string>& paths) {
  std::vector<std::string> pictures;
  element.list_pictures(pictures);
  paths.insert(pictures.begin(), pictures.end());
  if (const auto* sound = dynamic_cast<const SoundPlayer*>(&element)) {
    if (!sound->stream().empty()) paths.insert(sound->stream());
  }
  for (const auto& child : element.children()) collect(*child, paths);
}

TEST(SceneAssets, EveryPathTheMainScreenNamesWasBuilt) {
  Driver driver;
  std::set<std::string> paths;
  collect(driver.host().screen().root(), paths);
  EXPECT_GT(paths.size(), 40u) << "the walk found the screen's pictures";
  for (const std::string& path : paths) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(MURKHOLM_ASSET_ROOT) / path))
        << path;
  }
  reset_records();
}

}  // namespace
}  // namespace murk
