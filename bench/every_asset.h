// The main screen with every picture and sound of one region loaded, for the peak memory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "flow/main_screen.h"
#include "platform/audio.h"

namespace murk {

// Every built picture and sound under `asset_root`, but the room backgrounds and music of
// the other regions than the cellar: the interface, the particles, every enemy and prop, and
// the fonts at the sizes the screen draws. Sounds load into voices that stay open and play
// (a short one is decoded when it first plays, the music streams); pictures load as a
// corner element draws each of them once a frame, a pixel in size.
class EveryAssetScreen final : public Screen {
 public:
  EveryAssetScreen(Services& services, const std::string& asset_root);

  Element& root() override { return main_.root(); }
  World& world() override { return main_.world(); }

 private:
  Main main_;
  std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace murk
