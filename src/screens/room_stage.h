#pragma once
#include <array>

#include "platform/audio.h"
#include "platform/scene/image.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/sound_player.h"
#include "platform/scene/viewport.h"

namespace murk {

// The framed window in which a room is played out: the region background and its particle
// effect, the fogs, the region music, the enemy with its effects, the combat labels, the
// room props, and the camera that the shake moves. Every room prop is hidden at first; the
// enemy sprite and the indicators wait transparent until their "show" brings them in.
class RoomStage : public Viewport {
 public:
  static constexpr int REGIONS = 5;
  static constexpr int ENEMY_EFFECTS = 14;
  // The "show" of an indicator (the miss, the crit, the stun).
  static constexpr double INDICATOR_SECONDS = 0.9;

  explicit RoomStage(Audio& audio);

  Image& background() { return *background_; }
  ParticleEmitter& region_effect(int region) { return *region_effects_[region - 1]; }
  ParticleEmitter& initial_fog() { return *initial_fog_; }
  Image& fog() { return *fog_; }
  Image& fog_new() { return *fog_new_; }
  SoundPlayer& music() { return *music_; }
  Image& enemy_sprite() { return *enemy_sprite_; }
  ParticleEmitter& enemy_effect(int kind) { return *enemy_effects_[kind]; }
  ParticleEmitter& blood() { return *blood_; }
  ParticleEmitter& hit_effect() { return *hit_effect_; }
  Label& damage_number() { return *damage_; }
  Label& player_damage() { return *player_damage_; }
  Image& crit_indicator() { return *crit_indicator_; }
  Image& miss_indicator() { return *miss_indicator_; }
  Image& stun_indicator() { return *stun_indicator_; }
  // The prop of a room kind other than the enemy, and its loop sound if it has one (the
  // fountain, the chest, the shrine, the rune and the anvil do).
  Image& prop(int room_kind);
  SoundPlayer* prop_sound(int room_kind);

 private:
  void build_backdrop();
  void build_enemy();
  void build_combat_labels();
  Image& build_indicator(const char* name, const char* picture, const char* caption);
  void build_props(Audio& audio);

  Image* background_ = nullptr;
  std::array<ParticleEmitter*, REGIONS> region_effects_{};
  ParticleEmitter* initial_fog_ = nullptr;
  Image* fog_ = nullptr;
  Image* fog_new_ = nullptr;
  SoundPlayer* music_ = nullptr;
  Image* enemy_sprite_ = nullptr;
  std::array<ParticleEmitter*, ENEMY_EFFECTS> enemy_effects_{};
  ParticleEmitter* blood_ = nullptr;
  ParticleEmitter* hit_effect_ = nullptr;
  Label* damage_ = nullptr;
  Label* player_damage_ = nullptr;
  Image* crit_indicator_ = nullptr;
  Image* miss_indicator_ = nullptr;
  Image* stun_indicator_ = nullptr;
  std::array<Image*, 10> props_{};
};

}  // namespace murk
