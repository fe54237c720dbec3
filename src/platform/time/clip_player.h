#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/element.h"
#include "platform/time/notice.h"

namespace murk {

// A named animation of an element: keyframe tracks on its properties, interpolated linearly
// between keys and held at the last key.
struct Clip {
  struct Key {
    double time;
    double value;
  };
  struct Track {
    Property property;
    std::vector<Key> keys;
  };
  double length = 0.0;
  bool loops = false;  // a looping clip never ends
  std::vector<Track> tracks;
};

// The named animations of one element ("show", "idle", "attack", "death", "RESET", ...).
// Playing a clip replaces the running one at once; the end of a clip that plays to its end
// emits `ended(name)`, which flows await. `changed` tells of every end and every
// replacement, before the `ended` of that clip, so a flow can follow whatever the element
// plays until it comes to rest.
class ClipPlayer {
 public:
  explicit ClipPlayer(Element& owner) : owner_(owner) {}

  // Adds a clip of its own, or replaces the one of that name.
  void add(std::string name, Clip clip);
  // Adds a clip that many elements play alike, made once for all of them.
  void add(std::string name, std::shared_ptr<const Clip> clip);
  bool has(std::string_view name) const;
  // Applies the clip's first frame at once; asserts that the clip exists.
  void play(std::string_view name);
  void stop() { playing_ = nullptr; }
  bool playing() const { return playing_ != nullptr; }
  // Playing a clip that never ends: the element is at rest in it.
  bool looping() const { return playing_ && playing_->loops; }
  // Seconds until the running clip ends, or nothing while none runs, it loops or nothing
  // waits for its end.
  std::optional<double> time_left() const {
    if (!playing_ || playing_->loops) return std::nullopt;
    return time_left_if_awaited();
  }
  // The last clip played, whether or not it still runs.
  const std::string& last_played() const;
  Notice& ended(std::string_view name);
  Notice changed;

  // A clip played during a frame (by a flow that the frame resumed) before the frame's walk
  // came to its element first moves in the next.
  void advance(double dt) {
    if (playing_) advance_playing(dt);
  }

 private:
  void apply(const Clip& clip, double time);
  std::optional<double> time_left_if_awaited() const;
  void advance_playing(double dt);

  // A clip, and its `ended` once it has been played: the notices never go, so it stays.
  struct Named {
    std::string name;
    std::shared_ptr<const Clip> clip;
    Notice* ended = nullptr;
  };
  Named* find(std::string_view name);

  Element& owner_;
  // An element has a handful of clips: looked through in turn, they need no tree, and the
  // room made for the first holds most elements' all.
  static constexpr std::size_t FIRST_CLIPS_ROOM = 4;
  std::vector<Named> clips_;
  std::map<std::string, Notice, std::less<>> ended_;
  // Held while it plays, so that replacing it under its name leaves the running clip whole.
  std::shared_ptr<const Clip> playing_;
  // The last clip played, by its place among `clips_`: names stay where they were added.
  std::optional<std::size_t> last_played_;
  Notice* last_played_ended_ = nullptr;  // its `ended`
  double time_ = 0.0;
  bool fresh_ = false;  // played in a frame that was still to move it
};

}  // namespace murk
