#pragma once
#include <array>
#include <functional>

#include "platform/audio.h"
#include "platform/random.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/sound_player.h"
#include "platform/world.h"

namespace murk {

// The offer screen: three offer cards, each showing the picture of the room it offers (an
// enemy offer shows the enemy that will be fought). On a boss level only the middle card is
// shown, with the boss effect and a shimmering sound. A press plays the cards' animations and
// hands the chosen room kind to the main screen, which stages it.
class RoomChoice : public Element {
 public:
  static constexpr int OFFERS = 3;
  // `show_room` is the main screen's staging of a room kind; the flows run in `world`.
  RoomChoice(Audio& audio, Random& random, World& world, std::function<void(int)> show_room);

  // Draws the offers of the current level and enables the cards.
  void init();
  // Draws one room kind and leaves it in `type` of `Room`.
  int get_room_type();
  Button& offer(int index) { return *offers_[index]; }
  // The enemy kind pictured on an offer; meaningful for an enemy room only.
  int offer_enemy(int index) const { return offer_enemies_[index]; }
  // The room kind of an offer, as the draws of its level left it.
  int offer_kind(int index) const;
  // Whether the offer is the region's boss.
  bool offers_boss(int index) const;

 private:
  void build_card(int index);
  void show_offer(int index, int kind, int enemy);
  void choose(int index);
  void set_current_enemy(int index);
  Task show_room(int kind);

  Audio& audio_;
  Random& random_;
  World& world_;
  std::function<void(int)> show_main_room_;
  std::array<Button*, OFFERS> offers_{};
  std::array<Label*, OFFERS> captions_{};
  std::array<int, OFFERS> offer_enemies_{};
  ParticleEmitter* boss_effect_ = nullptr;
  SoundPlayer* shimmering_ = nullptr;
};

}  // namespace murk
