/*
 * Moves an element's properties along keyframe tracks, one clip at a time. `play` finds a clip by
 * name, restarts the time and puts the clip's first frame on the element; `advance` then adds to
 * that time and sets the tracks to their interpolated values. Notices go out only once the
 * player's own state is settled, because a handler or a resumed flow may call `play` from inside
 * them.
 */
#include "platform/time/clip_player.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/time/clock.h"

namespace murk {

namespace {
auto named_as(std::string_view name) {
  return [name](const auto& named) { return named.name == name; };
}

// The value of a track at `time`: the first key's before it, the last key's after it.
double value_at(const std::vector<Clip::Key>& keys, double time) {
  // Needs at least one key, in order of time. Keys (0, 10) and (2, 20) at time 0.5 give 10 + 10 *
  // 0.5 / 2 = 12.5.
  const auto after = std::find_if(keys.begin() + 1, keys.end(),
                                  [time](const Clip::Key& key) { return key.time > time; });
  const Clip::Key& before = after[-1];
  if (after == keys.end() || time <= before.time) return before.value;
  // Here before.time < time < after->time, so the span is above zero even where two keys share a
  // time.
  const double span = after->time - before.time;
  return before.value + (after->value - before.value) * (time - before.time) / span;
}
}  // namespace

void ClipPlayer::add(std::string name, Clip clip) {
  add(std::move(name), std::make_shared<const Clip>(std::move(clip)));
}

void ClipPlayer::add(std::string name, std::shared_ptr<const Clip> clip) {
  if (Named* named = find(name)) {
    // The entry keeps its place, which `last_played_` may hold; only the next `play` picks up the
    // new clip.
    named->clip = std::move(clip);
    return;
  }
  if (clips_.empty()) clips_.reserve(FIRST_CLIPS_ROOM);
  clips_.push_back({std::move(name), std::move(clip)});
}

ClipPlayer::Named* ClipPlayer::find(std::string_view name) {
  const auto found = std::find_if(clips_.begin(), clips_.end(), named_as(name));
  return found == clips_.end() ? nullptr : &*found;
}

bool ClipPlayer::has(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(), named_as(name));
}

void ClipPlayer::play(std::string_view name) {
  Named* found = find(name);
  assert(found && "no clip of this name: add it to the element's clips first");
  Named& named = *found;
  const bool replacing = playing_ != nullptr;
  if (!named.ended) named.ended = &ended(named.name);
  playing_ = named.clip;
  fresh_ = owner_.moves_later_this_frame();
  owner_.join_walk();
  last_played_ = static_cast<std::size_t>(found - clips_.data());
  last_played_ended_ = named.ended;
  time_ = 0.0;
  apply(*playing_, 0.0);
  if (replacing) changed.emit();
}

const std::string& ClipPlayer::last_played() const {
  static const std::string NONE;
  return last_played_ ? clips_[*last_played_].name : NONE;
}

std::optional<double> ClipPlayer::time_left_if_awaited() const {
  if (!changed.watched() && !last_played_ended_->watched()) return std::nullopt;
  return std::max(0.0, playing_->length - time_);
}

Notice& ClipPlayer::ended(std::string_view name) {
  auto found = ended_.find(name);
  if (found == ended_.end()) found = ended_.try_emplace(std::string(name)).first;
  return found->second;
}

void ClipPlayer::advance_playing(double dt) {
  // The first advance after such a `play` is swallowed whole, leaving the clip on its first frame.
  if (std::exchange(fresh_, false)) return;
  time_ += dt;
  const Clip& clip = *playing_;
  if (clip.loops) {
    // With length 2, time 5 shows the frame at 1. A zero length would make fmod return NaN.
    apply(clip, clip.length > 0.0 ? std::fmod(time_, clip.length) : 0.0);
    return;
  }
  if (time_ < clip.length - Clock::EPSILON) {
    apply(clip, time_);
    return;
  }
  apply(clip, clip.length);
  // Cleared before the notices: a clip played from them must not be wiped here, nor count as a
  // replacement. `clip` may die with this line.
  playing_ = nullptr;
  // A flow that `changed` resumes may play another clip at once: the end belongs to this one.
  Notice& clip_ended = *last_played_ended_;
  changed.emit();
  clip_ended.emit();
}

void ClipPlayer::apply(const Clip& clip, double time) {
  for (const Clip::Track& track : clip.tracks) {
    // `value_at` reads the first key unchecked, so a track without keys is skipped.
    if (!track.keys.empty()) owner_.set(track.property, value_at(track.keys, time));
  }
}

}  // namespace murk
