// The main screen with every picture and sound of one region loaded, for the peak memory.
#pragma once
#include <memory>
#include <string>

#include "flow/main_screen.h"
#include "platform/audio.h"

namespace murk {

// Every picture and sound one region of a run can hold, in the region whose own pictures and
// sounds weigh most (the Frozen Tundra): its background and music, its four enemies and its
// boss (their pictures on the stage and on the offer buttons), every room prop and corrupted
// twin, the interface, the particles, the items, every short sound, and the fonts at the sizes
// the screen draws. The music streams through a voice that stays open, every short sound plays
// once as a one-shot (decoded whole, and kept); pictures load as a corner element draws each of
// them once a frame, a pixel in size.
class EveryAssetScreen final : public Screen {
 public:
  EveryAssetScreen(Services& services, const std::string& asset_root);

  Element& root() override { return main_.root(); }
  World& world() override { return main_.world(); }

 private:
  Main main_;
  std::unique_ptr<Voice> music_;
};

}  // namespace murk
