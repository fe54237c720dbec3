#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace murk {

// The pictures and sounds that only the region a run is in draws and plays (its background,
// its enemies and their blows and deaths), told by the game as the run enters a region, for a
// backend that keeps them loaded: it can let go of the region left behind and load the next
// one's ahead. The headless backends have no pictures and keep no sounds, and listen to none
// of it.
class RegionAssets {
 public:
  struct Region {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
  };
  // `load_ahead`: whether the region's pictures should be loaded before they are first drawn.
  using Listener = std::function<void(const Region& region, bool load_ahead)>;

  void listen(Listener listener) { listener_ = std::move(listener); }
  // Whether anyone listens: the game makes the lists only then.
  bool listened() const { return static_cast<bool>(listener_); }
  void enter(const Region& region, bool load_ahead) const {
    if (listener_) listener_(region, load_ahead);
  }

 private:
  Listener listener_;
};

}  // namespace murk
