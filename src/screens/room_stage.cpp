/*
 * Builds the picture of a room on a fixed 1200 by 675 stage: backdrop and weather, the enemy with
 * its effects, the combat figures, the props of the special rooms and the music player. The
 * constructor creates it all once and keeps pointers to the parts, so that changing rooms means
 * showing, hiding or animating what exists. Enemy, props and combat figures start out of view,
 * some hidden and some at opacity 0, and have to be brought in the matching way. Movement comes
 * from named clips, built once and shared between stages, which are registered with each image's
 * own player.
 */
#include "screens/room_stage.h"

#include <cassert>
#include <memory>
#include <string>

#include "core/tables.h"
#include "core/ui_kit.h"
#include "platform/text/text_parts.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace layout {
constexpr Vec2 SIZE{1200, 675};
// Centred across the stage, 300 + 600 + 300 = 1200, with the feet on its lower edge, 75 + 600 =
// 675.
constexpr Rect ENEMY{300, 75, 600, 600};
constexpr Rect PROP{350, 150, 500, 500};
constexpr Rect DAMAGE{450, 128, 300, 96};
constexpr Rect PLAYER_DAMAGE{450, 420, 300, 80};
constexpr Rect INDICATOR{475, 180, 250, 250};
// Counted from the indicator's own corner: 400 wide over a picture of 250, it has to start at -75
// to overhang by 75 on both sides.
constexpr Rect INDICATOR_CAPTION{-75, 196, 400, 60};
constexpr Color FOG_TINT{0.85, 0.85, 0.95, 0.55};

// Each region's air: dust in the cellar, drips in the cavern, spores in the forest, snow on
// the tundra, bubbles by the sea.
ParticleLook region_air(int region) {
  switch (region) {
    case GlobalState::CELLAR:
      return {.picture = "assets/particles/dust.webp", .area = {0, 0, 1200, 675}, .rate = 6,
              .lifetime = 6, .velocity_min = {-12, -8}, .velocity_max = {12, 8},
              .size_start = 10, .size_end = 6, .tint = {1.0, 0.85, 0.6, 0.6}};
    // The area is a strip from -20 to -10, above the upper edge of the stage, so drips come into
    // being out of view and fall in.
    case GlobalState::CAVERN:
      return {.picture = "assets/particles/drip.webp", .area = {0, -20, 1200, 10}, .rate = 3,
              .lifetime = 2.5, .velocity_min = {0, 120}, .velocity_max = {0, 180},
              .gravity = {0, 220}, .size_start = 14, .size_end = 14,
              .tint = {0.6, 1.0, 0.95, 0.7}};
    case GlobalState::FOREST:
      return {.picture = "assets/particles/spore.webp", .area = {0, 300, 1200, 375}, .rate = 7,
              .lifetime = 7, .velocity_min = {-10, -30}, .velocity_max = {10, -10},
              .size_start = 12, .size_end = 18, .tint = {0.75, 1.0, 0.45, 0.7}};
    case GlobalState::FROZEN_TUNDRA:
      // The strip runs from -100 to 1300, past both sides. The flakes drift right at 10 to 50, so
      // those that start beyond the left edge fill the space the others leave there.
      return {.picture = "assets/particles/snow.webp", .area = {-100, -20, 1400, 10}, .rate = 18,
              .lifetime = 7, .velocity_min = {10, 60}, .velocity_max = {50, 110},
              .size_start = 14, .size_end = 10, .tint = {0.9, 0.95, 1.0, 0.85}};
    // The sea shares the default case, so a region number with no case of its own gets bubbles
    // too.
    default:
      return {.picture = "assets/particles/bubble.webp", .area = {0, 600, 1200, 75}, .rate = 6,
              .lifetime = 6, .velocity_min = {-8, -90}, .velocity_max = {8, -50},
              .size_start = 10, .size_end = 22, .tint = {0.6, 1.0, 0.9, 0.6}};
  }
}

// The air around each enemy, in its region's accent: motes that drift up from the figure.
struct EnemyAir {
  const char* sprite;
  Color tint;
  double rate;
};
// Entry n becomes `EnemyEffect` n in build_enemy(), so the order has to follow the enemy numbers.
// The array's size is ENEMY_EFFECTS: raising that without adding an entry would leave a null
// sprite name at the end.
constexpr EnemyAir ENEMY_AIR[RoomStage::ENEMY_EFFECTS] = {
    {"dust", {1.0, 0.75, 0.4, 0.7}, 5},      // Giant Rat
    {"dust", {0.95, 0.92, 0.8, 0.6}, 5},     // Skeleton
    {"sparkle", {1.0, 0.8, 0.35, 0.9}, 9},   // Rat King
    {"shimmer", {0.4, 1.0, 0.9, 0.7}, 7},    // Revenant
    {"sparkle", {0.8, 0.5, 1.0, 0.9}, 10},   // Skeleton Lord
    {"shimmer", {0.75, 0.45, 1.0, 0.7}, 7},  // Viper Bat
    {"spore", {0.7, 1.0, 0.4, 0.8}, 7},      // Twisted Ent
    {"spark", {1.0, 0.7, 0.25, 0.9}, 11},    // Demonic Greatwood
    {"snow", {0.85, 0.95, 1.0, 0.8}, 8},     // Mammoth
    {"shimmer", {0.6, 0.85, 1.0, 0.8}, 8},   // Ice Golem
    {"sparkle", {0.7, 0.9, 1.0, 0.9}, 11},   // Frost Giant
    {"spark", {0.5, 1.0, 1.0, 0.85}, 9},     // Storm Giant
    {"bubble", {0.45, 1.0, 0.75, 0.7}, 8},   // Kraken
    {"sparkle", {0.5, 1.0, 0.9, 0.9}, 12},   // Sea King
};

// The emitter is a child of the enemy sprite, so the area lies in the sprite's 600 by 600 frame:
// 140 + 320 + 140 = 600 centres it, and 260 + 340 = 600 takes it down to the feet. Negative y
// velocities carry the motes up over the body from there.
ParticleLook enemy_air(const EnemyAir& air) {
  return {.picture = joined_text({"assets/particles/", air.sprite, ".webp"}),
          .area = {140, 260, 320, 340}, .rate = air.rate, .lifetime = 2.6,
          .velocity_min = {-18, -70}, .velocity_max = {18, -30}, .size_start = 16,
          .size_end = 6, .tint = air.tint, .fade_in = 0.25};
}

// The enemy's named animations. The sprite stands on its feet (the pivot), so it breathes,
// lunges and collapses from the ground. Only "RESET" puts its position back, which takes
// away the drift that jolts leave. Every enemy moves alike, so each stage shares them.
constexpr double SHOW_SECONDS = 0.8;
// Each of these constants is the length of its clip and also the time of its closing keys. The
// keys in between stand at fixed times and have to stay below it; only the middle of "idle", at
// half the length, moves along.
constexpr double IDLE_SECONDS = 2.4;
constexpr double ATTACK_SECONDS = 0.45;
constexpr double DEATH_SECONDS = 0.8;

// The table is static, so the first stage builds the clips and later ones register the same
// objects. This holds only while the keys are made from layout constants and take nothing from a
// particular stage.
void add_enemy_clips(ClipPlayer& clips) {
  constexpr double y = ENEMY.y;
  // The Y keys are stage positions and not offsets: "attack" goes from 75 up to 69, down to 99 and
  // back. "death" has no Y key; with the pivot at the feet, shrinking SCALE_Y to 0.25 is enough to
  // sink the body to the ground. It also lowers green and blue to 0.35, which reddens the figure.
  // "show" sets opacity and scale again but not colour, so it takes "RESET" to remove the red
  // before the next enemy.
  static const ui::SharedClip ENEMY_CLIPS[] = {
      {"show", ui::shared_clip(SHOW_SECONDS, false, {
          {Property::OPACITY, {{0.0, 0.0}, {0.35, 1.0}}},
          {Property::Y, {{0.0, y + 50}, {0.3, y + 10}, {0.55, y + 2}, {SHOW_SECONDS, y}}},
          {Property::SCALE_X, {{0.0, 0.85}, {0.3, 0.96}, {SHOW_SECONDS, 1.0}}},
          {Property::SCALE_Y, {{0.0, 0.85}, {0.3, 0.96}, {SHOW_SECONDS, 1.0}}}})},
      {"idle", ui::shared_clip(IDLE_SECONDS, true, {
          {Property::SCALE_X, {{0.0, 1.0}, {IDLE_SECONDS / 2, 0.99}, {IDLE_SECONDS, 1.0}}},
          {Property::SCALE_Y, {{0.0, 1.0}, {IDLE_SECONDS / 2, 1.025}, {IDLE_SECONDS, 1.0}}}})},
      {"attack", ui::shared_clip(ATTACK_SECONDS, false, {
          {Property::SCALE_X, {{0.0, 1.0}, {0.12, 0.95}, {0.25, 1.14}, {ATTACK_SECONDS, 1.0}}},
          {Property::SCALE_Y, {{0.0, 1.0}, {0.12, 0.95}, {0.25, 1.14}, {ATTACK_SECONDS, 1.0}}},
          {Property::Y, {{0.0, y}, {0.12, y - 6}, {0.25, y + 24}, {ATTACK_SECONDS, y}}}})},
      {"death", ui::shared_clip(DEATH_SECONDS, false, {
          {Property::SCALE_Y, {{0.0, 1.0}, {0.12, 1.06}, {DEATH_SECONDS, 0.25}}},
          {Property::SCALE_X, {{0.0, 1.0}, {0.12, 0.97}, {DEATH_SECONDS, 1.18}}},
          {Property::OPACITY, {{0.0, 1.0}, {0.3, 1.0}, {DEATH_SECONDS, 0.0}}},
          {Property::GREEN, {{0.0, 1.0}, {0.1, 0.35}, {DEATH_SECONDS, 0.35}}},
          {Property::BLUE, {{0.0, 1.0}, {0.1, 0.35}, {DEATH_SECONDS, 0.35}}}})},
      {"RESET", ui::shared_clip(0.0, false, {
          {Property::OPACITY, {{0.0, 0.0}}},
          {Property::X, {{0.0, ENEMY.x}}},
          {Property::Y, {{0.0, y}}},
          {Property::SCALE_X, {{0.0, 1.0}}},
          {Property::SCALE_Y, {{0.0, 1.0}}},
          {Property::GREEN, {{0.0, 1.0}}},
          {Property::BLUE, {{0.0, 1.0}}}})}};
  // Only the clip data is shared. Each sprite adds it to its own player, so stages can be at
  // different points of the same clip.
  for (const auto& [name, clip] : ENEMY_CLIPS) clips.add(name, clip);
}

// An indicator pops in over the enemy, holds, and floats up as it fades.
const std::shared_ptr<const Clip>& indicator_clip() {
  constexpr double y = INDICATOR.y;
  // Y runs from 180 to 172 at 0.6 and to 144 at the end, while opacity holds at 1 from 0.08 to
  // 0.6. INDICATOR_SECONDS has to stay above 0.6, the last fixed key. The clip ends at opacity 0,
  // so no hide() is needed after it.
  static const auto SHOW = ui::shared_clip(RoomStage::INDICATOR_SECONDS, false, {
      {Property::SCALE_X, {{0.0, 0.5}, {0.12, 1.15}, {0.22, 1.0}}},
      {Property::SCALE_Y, {{0.0, 0.5}, {0.12, 1.15}, {0.22, 1.0}}},
      {Property::OPACITY, {{0.0, 0.0}, {0.08, 1.0}, {0.6, 1.0}, {RoomStage::INDICATOR_SECONDS, 0.0}}},
      {Property::Y, {{0.0, y}, {0.6, y - 8}, {RoomStage::INDICATOR_SECONDS, y - 36}}}});
  return SHOW;
}
// The mimic rears up and snaps at the player; "RESET" leaves it out of view, as the other
// props are after their fade-out.
constexpr double MIMIC_ATTACK_SECONDS = 0.6;
void add_mimic_clips(Image& mimic) {
  // The middle of the lower edge, so the scale keys stretch the mimic up from the ground and not
  // around its centre.
  mimic.pivot = {PROP.w / 2, PROP.h};
  constexpr double y = PROP.y;
  // "attack" has no opacity key and plays at whatever opacity the mimic has, so the mimic has to
  // be in view already. "RESET" sets the opacity to 0 but leaves alone the hidden state that
  // build_props() gives each prop; the two have to be undone separately.
  static const ui::SharedClip MIMIC_CLIPS[] = {
      {"attack", ui::shared_clip(MIMIC_ATTACK_SECONDS, false, {
          {Property::SCALE_X,
           {{0.0, 1.0}, {0.2, 0.92}, {0.35, 1.3}, {MIMIC_ATTACK_SECONDS, 1.0}}},
          {Property::SCALE_Y,
           {{0.0, 1.0}, {0.2, 1.08}, {0.35, 1.3}, {MIMIC_ATTACK_SECONDS, 1.0}}},
          {Property::Y, {{0.0, y}, {0.2, y - 12}, {0.35, y + 30}, {MIMIC_ATTACK_SECONDS, y}}}})},
      {"RESET", ui::shared_clip(0.0, false, {
          {Property::OPACITY, {{0.0, 0.0}}},
          {Property::SCALE_X, {{0.0, 1.0}}},
          {Property::SCALE_Y, {{0.0, 1.0}}},
          {Property::X, {{0.0, PROP.x}}},
          {Property::Y, {{0.0, y}}}})}};
  for (const auto& [name, clip] : MIMIC_CLIPS) mimic.clips().add(name, clip);
}
}  // namespace layout

RoomStage::RoomStage(Audio& audio) : Viewport("RoomStage", layout::SIZE) {
  build_backdrop();
  build_enemy();
  build_combat_labels();
  build_props(audio);
  // Put on the MUSIC channel by name, while the loops of the props pass no channel and take the
  // default.
  music_ = &add<SoundPlayer>("Music", audio, "", SoundChannel::MUSIC);
  music_->set_looping(true);
}

void RoomStage::build_backdrop() {
  background_ = &add<Image>("Background", std::string(RoomTable::background_image[1]), layout::SIZE);
  // Regions count from 1 and the array from 0: region 3 is named `RegionEffect3` and sits in
  // region_effects_[2].
  for (int region = 1; region <= REGIONS; ++region) {
    ParticleEmitter& effect =
        add<ParticleEmitter>("RegionEffect" + std::to_string(region), layout::region_air(region));
    // The emitters of all regions are switched on here and only the first is shown, so a change of
    // region has just to move `shown` from one to another.
    effect.set_emitting(true);
    effect.shown = region == 1;
    region_effects_[region - 1] = &effect;
  }
  // Has a burst of 24 and no rate, unlike the regions' air: a single cloud and not a steady
  // stream. Its area runs from -100 to 1300, past both sides of the stage.
  initial_fog_ = &add<ParticleEmitter>(
      "InitialFog", ParticleLook{.picture = "assets/particles/fog.webp",
                                 .area = {-100, 200, 1400, 475}, .lifetime = 3,
                                 .velocity_min = {-40, -10}, .velocity_max = {40, 10},
                                 .size_start = 380, .size_end = 520,
                                 .tint = {0.8, 0.8, 0.9, 0.6}, .fade_in = 0.05, .burst = 24});
  fog_ = &add<Image>("Fog", "assets/ui/fog.webp", layout::SIZE);
  fog_->color = layout::FOG_TINT;
  fog_new_ = &add<Image>("FogNew", "assets/ui/fog.webp", layout::SIZE);
  fog_new_->color = layout::FOG_TINT;
  fog_new_->hide();
  // Lies above the parts that keep the default depth but below the hit effect, damage figures and
  // indicators, which are at 3 and stay readable through it.
  fog_new_->set_z(2);
}

void RoomStage::build_enemy() {
  enemy_sprite_ = &add<Image>("EnemySprite", EnemyTable::image(EnemyTable::GIANT_RAT),
                              Vec2{layout::ENEMY.w, layout::ENEMY.h});
  enemy_sprite_->position = {layout::ENEMY.x, layout::ENEMY.y};
  enemy_sprite_->pivot = {layout::ENEMY.w / 2, layout::ENEMY.h};
  // Starts transparent, as "RESET" leaves it, so the first picture is not seen until "show" raises
  // the opacity.
  enemy_sprite_->set_opacity(0.0);
  // The sprite's own effects are named from the stage.
  enemy_sprite_->pass_through = true;
  layout::add_enemy_clips(enemy_sprite_->clips());
  // Makes one emitter for each enemy up front and hides them all. They hang on the sprite and not
  // on the stage, which is why enemy_air() gives its area in the sprite's frame.
  for (int kind = 0; kind < ENEMY_EFFECTS; ++kind) {
    ParticleEmitter& effect = enemy_sprite_->add<ParticleEmitter>(
        "EnemyEffect" + std::to_string(kind), layout::enemy_air(layout::ENEMY_AIR[kind]));
    effect.set_emitting(true);
    effect.hide();
    enemy_effects_[kind] = &effect;
  }
  // Centred on the stage, 540 + 120 + 540 = 1200. The gravity of 700 turns the spray into an arc:
  // the fastest drops, at -260, rise for about 260 / 700 = 0.37 of their 0.9 lifetime and then
  // fall.
  blood_ = &add<ParticleEmitter>("Blood", ParticleLook{.picture = "assets/particles/blood.webp",
                                                       .area = {540, 280, 120, 120},
                                                       .lifetime = 0.9,
                                                       .velocity_min = {-220, -260},
                                                       .velocity_max = {220, -20},
                                                       .gravity = {0, 700}, .size_start = 22,
                                                       .size_end = 10, .fade_in = 0.02,
                                                       .burst = 30});
  // Starts within a small area, 80 by 60, because the two particles are 240 to 320 in size and
  // cover the enemy's middle by themselves.
  hit_effect_ = &add<ParticleEmitter>(
      "HitEffect", ParticleLook{.picture = "assets/ui/hit-effect.webp",
                                .area = {560, 320, 80, 60}, .lifetime = 0.35,
                                .velocity_min = {-30, -20}, .velocity_max = {30, 20},
                                .size_start = 240, .size_end = 320, .fade_in = 0.15,
                                .burst = 2});
  hit_effect_->set_z(3);
}

Image& RoomStage::build_indicator(const char* name, const char* picture, const char* caption) {
  Image& indicator = add<Image>(name, picture, Vec2{layout::INDICATOR.w, layout::INDICATOR.h});
  indicator.position = {layout::INDICATOR.x, layout::INDICATOR.y};
  // Pivots on its centre, unlike the enemy and the mimic, so it pops evenly in all directions.
  indicator.pivot = {layout::INDICATOR.w / 2, layout::INDICATOR.h / 2};
  // Made transparent and not hidden: "show" drives the opacity itself, so playing the clip is
  // enough to bring the indicator up and take it away.
  indicator.set_opacity(0.0);
  indicator.set_z(3);
  ui::label(indicator, "Caption", caption, layout::INDICATOR_CAPTION, ui::HEADING * 1.3,
            Align::CENTER, ui::GOLD, true);
  indicator.clips().add("show", layout::indicator_clip());
  return indicator;
}

// The two damage figures are hidden and get no clip here, so they need an explicit show(), unlike
// the indicators. One spans 128 to 224 in height and the other 420 to 500, so both can be up at
// once without touching.
void RoomStage::build_combat_labels() {
  damage_ = &ui::label(*this, "Damage", "", layout::DAMAGE, 84, Align::CENTER, ui::BONE, true);
  damage_->hide();
  damage_->set_z(3);
  player_damage_ =
      &ui::label(*this, "PlayerDamage", "", layout::PLAYER_DAMAGE, 64, Align::CENTER, ui::BLOOD, true);
  player_damage_->hide();
  player_damage_->set_z(3);
  crit_indicator_ = &build_indicator("CritIndicator", "assets/ui/indicator-crit.webp", "Critical!");
  miss_indicator_ = &build_indicator("MissIndicator", "assets/ui/indicator-miss.webp", "Miss");
  stun_indicator_ = &build_indicator("StunIndicator", "assets/ui/indicator-stun.webp", "Stunned");
}

void RoomStage::build_props(Audio& audio) {
  // `room` serves as the index into both the picture table and `props_`. `loop` names the child
  // sound player and `sound` its file; only `loop` is tested below, so the two have to be null
  // together.
  struct Prop {
    const char* name;
    int room;
    const char* loop;
    const char* sound;
  };
  constexpr const char* WATER = "assets/audio/flowing_water.ogg";
  constexpr const char* SHIMMER = "assets/audio/shimmering.ogg";
  // The enemy room has no entry, and prop() relies on its slot in `props_` being null.
  constexpr Prop PROPS[] = {
      {"Fountain", RoomTable::FOUNTAIN, "FlowingWater", WATER},
      {"FountainCorrupted", RoomTable::FOUNTAIN_CORRUPTED, nullptr, nullptr},
      {"Shrine", RoomTable::SHRINE, "Shimmering", SHIMMER},
      {"ShrineCorrupted", RoomTable::SHRINE_CORRUPTED, nullptr, nullptr},
      {"Treasure", RoomTable::TREASURE, "Shimmering", SHIMMER},
      {"Mimic", RoomTable::TREASURE_CORRUPTED, nullptr, nullptr},
      {"Rune", RoomTable::RUNE, "Shimmering", SHIMMER},
      {"RuneCorrupted", RoomTable::RUNE_CORRUPTED, nullptr, nullptr},
      {"Anvil", RoomTable::ANVIL, "Shimmering", SHIMMER},
  };
  for (const Prop& prop : PROPS) {
    Image& picture = add<Image>(prop.name, std::string(RoomTable::image[prop.room]),
                                Vec2{layout::PROP.w, layout::PROP.h});
    // All props stand in the same place, so a new one should be shown only once the last is gone.
    picture.position = {layout::PROP.x, layout::PROP.y};
    picture.hide();
    props_[prop.room] = &picture;
    if (prop.room == RoomTable::TREASURE_CORRUPTED) layout::add_mimic_clips(picture);
    if (!prop.loop) continue;
    // Sets the sound to repeat but does not start it; prop_sound() is the way to reach it for
    // that.
    picture.add<SoundPlayer>(prop.loop, audio, prop.sound).set_looping(true);
  }
}

// Searches the prop's direct children by type and returns the first sound player. build_props()
// adds at most one to a prop, so the order of the children does not matter. The result is null for
// silent props such as the mimic, so callers have to check it, and the sound still belongs to the
// prop.
SoundPlayer* RoomStage::prop_sound(int room_kind) {
  for (const auto& child : prop(room_kind).children()) {
    if (auto* sound = dynamic_cast<SoundPlayer*>(child.get())) return sound;
  }
  return nullptr;
}

// The index is not range-checked, so `room_kind` has to be one of the room table's kinds. assert()
// disappears when NDEBUG is defined, so keeping the enemy room out of here, and out of
// prop_sound(), is up to the caller.
Image& RoomStage::prop(int room_kind) {
  Image* found = props_[room_kind];
  assert(found && "the enemy room has no prop: it stages the enemy sprite");
  return *found;
}

}  // namespace murk
