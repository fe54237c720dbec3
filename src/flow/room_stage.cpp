/*
 * Builds the room window once, in the constructor, as named pictures, labels, emitters and sound
 * players on an area of 1200 by 675. The region effects, enemy effects and props are all made in
 * advance, so staging a room means showing, starting and filling in what is already there. Some
 * parts are kept as pointers for the accessors, while others, such as the props, are told apart by
 * name alone. Neither the music nor the props' loops are started here.
 */
#include "flow/room_stage.h"

#include <string>

#include "core/tables.h"
#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Vec2 SIZE{1200, 675};
// Centred on x 600, and 75 + 600 = 675 puts the lower edge on the stage's own, so the enemy stands
// on the frame.
constexpr Rect ENEMY{300, 75, 600, 600};
constexpr Rect PROP{350, 150, 500, 500};
constexpr Rect DAMAGE{450, 128, 300, 96};
constexpr Rect PLAYER_DAMAGE{450, 420, 300, 80};
constexpr Rect INDICATOR{475, 180, 250, 250};
constexpr Color FOG_TINT{0.85, 0.85, 0.95, 0.55};

// Each region's air: dust in the cellar, drips in the cavern, spores in the forest, snow on
// the tundra, bubbles by the sea.
ParticleLook region_air(int region) {
  // y grows downward: drips and snow start above the top edge and fall in, while spores and
  // bubbles have negative speeds and rise. Rate times lifetime gives roughly how many live at
  // once, such as 6 * 6 = 36 for the dust.
  switch (region) {
    case GlobalState::CELLAR:
      return {.picture = "assets/particles/dust.webp", .area = {0, 0, 1200, 675}, .rate = 6,
              .lifetime = 6, .velocity_min = {-12, -8}, .velocity_max = {12, 8},
              .size_start = 10, .size_end = 6, .tint = {1.0, 0.85, 0.6, 0.6}};
    case GlobalState::CAVERN:
      // Even the slowest drip has time to cross the stage: 120 * 2.5 plus half of 220 * 2.5 * 2.5
      // is about 987, more than the height of 675.
      return {.picture = "assets/particles/drip.webp", .area = {0, -20, 1200, 10}, .rate = 3,
              .lifetime = 2.5, .velocity_min = {0, 120}, .velocity_max = {0, 180},
              .gravity = {0, 220}, .size_start = 14, .size_end = 14,
              .tint = {0.6, 1.0, 0.95, 0.7}};
    case GlobalState::FOREST:
      return {.picture = "assets/particles/spore.webp", .area = {0, 300, 1200, 375}, .rate = 7,
              .lifetime = 7, .velocity_min = {-10, -30}, .velocity_max = {10, -10},
              .size_start = 12, .size_end = 18, .tint = {0.75, 1.0, 0.45, 0.7}};
    case GlobalState::FROZEN_TUNDRA:
      // The flakes drift right, so the area begins 100 outside the left edge; without that margin
      // the left side would be thinly covered.
      return {.picture = "assets/particles/snow.webp", .area = {-100, -20, 1400, 10}, .rate = 18,
              .lifetime = 7, .velocity_min = {10, 60}, .velocity_max = {50, 110},
              .size_start = 14, .size_end = 10, .tint = {0.9, 0.95, 1.0, 0.85}};
    // Serves the sea and any number not named above, so every input gets a look.
    default:
      return {.picture = "assets/particles/bubble.webp", .area = {0, 600, 1200, 75}, .rate = 6,
              .lifetime = 6, .velocity_min = {-8, -90}, .velocity_max = {8, -50},
              .size_start = 10, .size_end = 22, .tint = {0.6, 1.0, 0.9, 0.6}};
  }
}
}  // namespace layout

RoomStage::RoomStage(Audio& audio) : Viewport("RoomStage", layout::SIZE) {
  build_backdrop();
  build_enemy();
  build_combat_labels();
  build_props(audio);
  // Made without a file: show_room_flow sets the region's stream before it plays.
  music_ = &add<SoundPlayer>("Music", audio);
  music_->set_looping(true);
}

void RoomStage::build_backdrop() {
  background_ = &add<Image>("Background", std::string(RoomTable::background_image[1]), layout::SIZE);
  // Regions count from 1 and the array from 0, hence region - 1 here and in region_effect(). Every
  // emitter is set emitting and `shown` picks the visible one; region 1 matches the background
  // loaded above.
  for (int region = 1; region <= REGIONS; ++region) {
    ParticleEmitter& effect =
        add<ParticleEmitter>("RegionEffect" + std::to_string(region), layout::region_air(region));
    effect.emitting = true;
    effect.shown = region == 1;
    region_effects_[region - 1] = &effect;
  }
  // Not set emitting here; show_room_flow does that for each room. The area reaches 100 past both
  // sides, so the fog covers the edges too.
  initial_fog_ = &add<ParticleEmitter>(
      "InitialFog", ParticleLook{.picture = "assets/particles/fog.webp",
                                 .area = {-100, 200, 1400, 475}, .lifetime = 3,
                                 .velocity_min = {-40, -10}, .velocity_max = {40, 10},
                                 .size_start = 380, .size_end = 520,
                                 .tint = {0.8, 0.8, 0.9, 0.6}, .fade_in = 0.05, .burst = 24});
  fog_ = &add<Image>("Fog", "assets/ui/fog.webp", layout::SIZE);
  fog_->color = layout::FOG_TINT;
  // A twin of fog_ with the same picture and tint. Its z of 2 ranks below the 3 of the combat
  // labels and indicators, which keeps the numbers readable.
  fog_new_ = &add<Image>("FogNew", "assets/ui/fog.webp", layout::SIZE);
  fog_new_->color = layout::FOG_TINT;
  fog_new_->hide();
  fog_new_->z = 2;
}

void RoomStage::build_enemy() {
  enemy_sprite_ = &add<Image>("EnemySprite", EnemyTable::image(EnemyTable::GIANT_RAT),
                              Vec2{layout::ENEMY.w, layout::ENEMY.h});
  enemy_sprite_->position = {layout::ENEMY.x, layout::ENEMY.y};
  // The pivot is the middle of the lower edge, so scaling keeps the feet at (600, 675).
  enemy_sprite_->pivot = {layout::ENEMY.w / 2, layout::ENEMY.h};
  enemy_sprite_->hide();
  // One burst of the enemy's own colour per enemy kind, for its death and its blows.
  for (int kind = 0; kind < ENEMY_EFFECTS; ++kind) {
    // The number in the name is the enemy kind itself, counted from 0, unlike the RegionEffect
    // names. No pointer is kept, so the name must keep this form.
    add<ParticleEmitter>("EnemyEffect" + std::to_string(kind),
                         ParticleLook{.picture = "assets/particles/spark.webp",
                                      .area = {500, 250, 200, 250}, .lifetime = 1.2,
                                      .velocity_min = {-160, -220}, .velocity_max = {160, -40},
                                      .gravity = {0, 260}, .size_start = 20, .size_end = 6,
                                      .fade_in = 0.05, .burst = 40});
  }
  // Strong gravity bends the spray into an arc: a drop thrown up at 260 stops after 260 / 700,
  // about 0.37 seconds, then falls for the rest of its 0.9.
  add<ParticleEmitter>("Blood", ParticleLook{.picture = "assets/particles/blood.webp",
                                             .area = {540, 280, 120, 120}, .lifetime = 0.9,
                                             .velocity_min = {-220, -260},
                                             .velocity_max = {220, -20}, .gravity = {0, 700},
                                             .size_start = 22, .size_end = 10, .fade_in = 0.02,
                                             .burst = 30});
  Image& hit = add<Image>("HitEffect", "assets/ui/hit-effect.webp", Vec2{256, 256});
  // 472 + 128 = 600, so the effect is centred across the stage and scales about its own middle.
  hit.position = {472, 220};
  hit.pivot = {128, 128};
  hit.hide();
}

void RoomStage::build_combat_labels() {
  damage_ = &ui::label(*this, "Damage", "", layout::DAMAGE, 84, Align::CENTER, ui::BONE, true);
  damage_->hide();
  damage_->z = 3;
  Label& player_damage =
      ui::label(*this, "PlayerDamage", "", layout::PLAYER_DAMAGE, 64, Align::CENTER, ui::BLOOD, true);
  player_damage.hide();
  player_damage.z = 3;
  struct Indicator {
    const char* name;
    const char* picture;
  };
  constexpr Indicator INDICATORS[] = {{"CritIndicator", "assets/ui/indicator-crit.webp"},
                                      {"MissIndicator", "assets/ui/indicator-miss.webp"},
                                      {"StunIndicator", "assets/ui/indicator-stun.webp"}};
  // The indicators share one place, centred on (600, 305), so two shown together would overlap.
  for (const Indicator& kind : INDICATORS) {
    Image& indicator =
        add<Image>(kind.name, kind.picture, Vec2{layout::INDICATOR.w, layout::INDICATOR.h});
    indicator.position = {layout::INDICATOR.x, layout::INDICATOR.y};
    indicator.pivot = {layout::INDICATOR.w / 2, layout::INDICATOR.h / 2};
    indicator.hide();
    indicator.z = 3;
  }
}

void RoomStage::build_props(Audio& audio) {
  // `room` is the kind that indexes RoomTable::image; `loop` and `sound` are the name and file of
  // the looping sound, both null for a silent prop.
  struct Prop {
    const char* name;
    int room;
    const char* loop;
    const char* sound;
  };
  constexpr const char* WATER = "assets/audio/flowing_water.ogg";
  constexpr const char* SHIMMER = "assets/audio/shimmering.ogg";
  constexpr Prop PROPS[] = {
      {"Fountain", RoomTable::FOUNTAIN, "FlowingWater", WATER},
      {"FountainCorrupted", RoomTable::FOUNTAIN_CORRUPTED, "FlowingWater", WATER},
      {"Shrine", RoomTable::SHRINE, "Shimmering", SHIMMER},
      {"ShrineCorrupted", RoomTable::SHRINE_CORRUPTED, "Shimmering", SHIMMER},
      {"Treasure", RoomTable::TREASURE, "Shimmering", SHIMMER},
      {"Mimic", RoomTable::TREASURE_CORRUPTED, nullptr, nullptr},
      {"Rune", RoomTable::RUNE, "Shimmering", SHIMMER},
      {"RuneCorrupted", RoomTable::RUNE_CORRUPTED, "Shimmering", SHIMMER},
      {"Anvil", RoomTable::ANVIL, nullptr, nullptr},
  };
  for (const Prop& prop : PROPS) {
    // The same table entry that RoomChoice puts on the card, so the prop matches the offer.
    Image& picture = add<Image>(prop.name, std::string(RoomTable::image[prop.room]),
                                Vec2{layout::PROP.w, layout::PROP.h});
    picture.position = {layout::PROP.x, layout::PROP.y};
    picture.hide();
    if (!prop.loop) continue;
    // The player is a child of its prop. Names such as Shimmering repeat between props, so a
    // lookup has to go through the prop.
    picture.add<SoundPlayer>(prop.loop, audio, prop.sound).set_looping(true);
  }
}

}  // namespace murk
