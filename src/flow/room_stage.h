#pragma once
#include <array>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/sound_player.h"
#include "platform/viewport.h"

namespace murk {

// The framed window in which a room is played out: the region background and its particle
// effect, the fogs, the region music, the enemy with its effects, the combat labels, the
// room props, and the camera that the shake moves. Every room prop is hidden at first.
class RoomStage : public Viewport {
 public:
  static constexpr int REGIONS = 5;
  static constexpr int ENEMY_EFFECTS = 14;

  explicit RoomStage(Audio& audio);

  Image& background() { return *background_; }
  ParticleEmitter& region_effect(int region) { return *region_effects_[region - 1]; }
  ParticleEmitter& initial_fog() { return *initial_fog_; }
  Image& fog() { return *fog_; }
  Image& fog_new() { return *fog_new_; }
  SoundPlayer& music() { return *music_; }
  Image& enemy_sprite() { return *enemy_sprite_; }
  Label& damage_number() { return *damage_; }

 private:
  void build_backdrop();
  void build_enemy();
  void build_combat_labels();
  void build_props(Audio& audio);

  Image* background_ = nullptr;
  std::array<ParticleEmitter*, REGIONS> region_effects_{};
  ParticleEmitter* initial_fog_ = nullptr;
  Image* fog_ = nullptr;
  Image* fog_new_ = nullptr;
  SoundPlayer* music_ = nullptr;
  Image* enemy_sprite_ = nullptr;
  Label* damage_ = nullptr;
};

}  // namespace murk
