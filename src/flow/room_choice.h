#pragma once
#include <array>

#include "platform/audio.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/sound_player.h"

namespace murk {

// The offer screen: three offer cards, each showing the picture of the room it offers; the
// middle one carries the boss effect, and the screen a shimmering sound for boss levels.
class RoomChoice : public Element {
 public:
  static constexpr int OFFERS = 3;
  explicit RoomChoice(Audio& audio);

  // Redraws the offers from the room fields of the level.
  void init();
  Button& offer(int index) { return *offers_[index]; }

 private:
  std::array<Button*, OFFERS> offers_{};
  std::array<Image*, OFFERS> pictures_{};
  std::array<Label*, OFFERS> captions_{};
};

}  // namespace murk
