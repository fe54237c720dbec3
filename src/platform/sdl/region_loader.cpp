/*
 * Holds the canvas to one region's pictures, decoding them on a worker thread and making them
 * textures one call at a time. `enter` starts a decoding or, while one is under way, leaves a
 * flag; `adopt_decoded` collects the result and then starts the one the flag asked for. The canvas
 * is touched only from the calling thread.
 */
#include "platform/sdl/region_loader.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <utility>

namespace murk {

namespace {

bool contains(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

RegionLoader::RegionLoader(SdlCanvas& canvas, std::string asset_root)
    : canvas_(canvas), asset_root_(std::move(asset_root)) {}

void RegionLoader::enter(const std::vector<std::string>& pictures, bool load_ahead) {
  for (const std::string& left : region_) {
    if (!contains(pictures, left)) canvas_.let_go(left);
  }
  region_ = pictures;
  if (!load_ahead) return;
  // One decoding at a time: the new region's starts once the one under way is adopted.
  if (decoding_.valid()) {
    // A flag is enough for several regions entered meanwhile, as `decode_missing` reads `region_`
    // when it runs and so takes the last.
    entered_while_decoding_ = true;
    return;
  }
  decode_missing();
}

void RegionLoader::adopt_decoded() {
  // A wait of zero seconds only polls. The earlier batch must be used up first, as the next one
  // replaces it.
  if (decoded_.empty() && decoding_.valid() &&
      decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    decoded_ = decoding_.get();
    // Reversed so that taking from the back, which moves no other element, gives the pictures in
    // their listed order.
    std::reverse(decoded_.begin(), decoded_.end());
    if (std::exchange(entered_while_decoding_, false)) decode_missing();
  }
  if (decoded_.empty()) return;
  // A region entered meanwhile may not want it any more; drawn meanwhile, it is kept already.
  std::vector<DecodedPicture> one;
  one.push_back(std::move(decoded_.back()));
  decoded_.pop_back();
  if (contains(region_, one.front().path)) canvas_.adopt(one);
}

void RegionLoader::decode_missing() {
  std::vector<std::string> missing;
  for (const std::string& path : region_) {
    if (!canvas_.holds(path)) missing.push_back(path);
  }
  if (missing.empty()) return;
  // `std::async` stores its own copies of the arguments, so the worker does not see later changes
  // of `region_`. `decoding_` must hold no running task here: assigning over one would block until
  // it ended.
  decoding_ = std::async(std::launch::async, decode_pictures, asset_root_, std::move(missing),
                         std::numeric_limits<std::size_t>::max());
}

void follow_regions(ScreenHost& host, RegionLoader& pictures, OpenAlAudio& sounds) {
  host.region_assets().listen(
      [&pictures, &sounds](const RegionAssets::Region& entered, bool load_ahead) {
        pictures.enter(entered.pictures, load_ahead);
        sounds.keep_region_sounds(entered.sounds);
      });
}

}  // namespace murk
