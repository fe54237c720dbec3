#pragma once
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bots/played_game.h"
#include "core/tables.h"
#include "platform/headless/queued_random.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/frame_meter.h"
#include "platform/sdl/openal_audio.h"
#ifndef __EMSCRIPTEN__
#include "platform/sdl/region_loader.h"
#endif
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window.h"
#include "tapped_audio.h"

namespace murk {

// The game as its players have it, in the SDL window (or the page's canvas) with OpenAL
// sound and the desktop's frame loop, for the bots to play: each press is SDL's mouse events
// down and up at the button's middle, handled by the loop's next tick, and each tick draws
// and presents what changed. Only the draws of the rules and the length of a frame are the
// test's: the draws come from a seeded generator, so that a run repeats, and a frame lasts
// what the bot says (a press takes none), so that game time runs as fast as the machine.
class WindowGame final : public PlayedGame {
 public:
  // Opens the window, finding the assets under `asset_root`; when it cannot, `is_open()` is
  // false and `window_error()` says why. The game starts with `restart`.
  explicit WindowGame(const std::string& asset_root);

  bool is_open() const { return window_.is_open(); }
  const std::string& window_error() const { return window_.error(); }

  void restart(std::uint64_t seed) override;
  Outcome run_frame(double dt) override;
  Outcome press_button(Button& button) override;
  std::span<const std::string> take_started() override { return audio_.take_started(); }
  const std::string& error() const override { return error_; }
  Main& main() override;
  ScreenHost& host() override { return *host_; }
  double time() const override { return time_; }

  // What the runs have gone through so far: the kinds of room entered, by RoomTable's kinds,
  // and the regions reached, 1 to 5.
  const std::bitset<RoomTable::COUNT>& rooms_entered() const { return rooms_entered_; }
  const std::bitset<6>& regions_reached() const { return regions_reached_; }
  long effects_started() const { return audio_.effects_started(); }

 private:
  Outcome tick(double step);
#ifndef __EMSCRIPTEN__
  // A picture that only another region than the one last told draws, should the canvas still
  // hold one; empty when it holds none.
  std::string picture_of_a_region_left() const;
#endif
  void note_room_entered(const Button& button);

  std::string asset_root_;
  DesktopWindow window_;
  bool in_parts_;
  FrameMeter meter_{nullptr};
  SdlCanvas canvas_;
  OpenAlAudio sound_;
  TappedAudio audio_{sound_};
  QueuedRandom random_;
#ifndef __EMSCRIPTEN__
  // As the desktop game keeps its pictures: one region's at a time.
  RegionLoader region_{canvas_, asset_root_};
#endif
  // Declared after the audio: the screen's voices go before the audio does.
  std::unique_ptr<ScreenHost> host_;
  std::unique_ptr<FrameLoop> loop_;
  double time_ = 0.0;
  std::string error_;
  std::bitset<RoomTable::COUNT> rooms_entered_;
  std::bitset<6> regions_reached_;
};

}  // namespace murk
