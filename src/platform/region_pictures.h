#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace murk {

// The pictures that only the region a run is in draws (its background, its enemies), told
// by the game as the run enters a region, for a backend that keeps pictures loaded: it can
// let go of the region left behind and load the next one's ahead. The headless backends have
// no pictures and listen to none of it.
class RegionPictures {
 public:
  // `load_ahead`: whether the region's pictures should be loaded before they are first drawn.
  using Listener = std::function<void(const std::vector<std::string>& pictures, bool load_ahead)>;

  void listen(Listener listener) { listener_ = std::move(listener); }
  // Whether anyone listens: the game makes the list only then.
  bool listened() const { return static_cast<bool>(listener_); }
  void enter(const std::vector<std::string>& pictures, bool load_ahead) const {
    if (listener_) listener_(pictures, load_ahead);
  }

 private:
  Listener listener_;
};

}  // namespace murk
