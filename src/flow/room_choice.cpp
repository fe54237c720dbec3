#include "flow/room_choice.h"

#include <string>

#include "core/records.h"
#include "core/ui_kit.h"
#include "platform/clip_player.h"

namespace murk {

namespace layout {
constexpr double TOP = 200;
constexpr double WIDTH = 360;
constexpr double HEIGHT = 480;
constexpr double GAP = 60;
constexpr double LEFT = 960 - (3 * WIDTH + 2 * GAP) / 2;
constexpr Rect PICTURE{30, 50, 300, 300};
constexpr Rect CAPTION{20, 372, 320, 60};

// What an offer card calls its room.
constexpr std::array<const char*, RoomTable::COUNT> ROOM_CAPTION{
    "Fountain", "Treasure", "Enemy", "Shrine", "Rune", "Anvil",
    "Corrupted Fountain", "Mimic", "Corrupted Shrine", "Corrupted Rune"};

// The resting look of an offer card, to which every new level puts it back.
Clip reset_clip(const Button& card) {
  return Clip{0.0, false,
              {{Property::SCALE_X, {{0.0, 1.0}}},
               {Property::SCALE_Y, {{0.0, 1.0}}},
               {Property::OPACITY, {{0.0, 1.0}}},
               {Property::X, {{0.0, card.position.x}}},
               {Property::Y, {{0.0, card.position.y}}}}};
}
}  // namespace layout

RoomChoice::RoomChoice(Audio& audio) : Element("RoomChoice") {
  for (int i = 0; i < OFFERS; ++i) {
    Button& card = ui::card(*this, "Room" + std::to_string(i + 1),
                            {layout::LEFT + i * (layout::WIDTH + layout::GAP), layout::TOP,
                             layout::WIDTH, layout::HEIGHT});
    card.pivot = {layout::WIDTH / 2, layout::HEIGHT / 2};
    Image& picture = card.add<Image>("Picture", "", Vec2{layout::PICTURE.w, layout::PICTURE.h});
    picture.position = {layout::PICTURE.x, layout::PICTURE.y};
    captions_[i] = &ui::label(card, "Caption", "", layout::CAPTION, ui::HEADING * 0.9,
                              Align::CENTER, ui::GOLD, true);
    card.clips().add("RESET", layout::reset_clip(card));
    offers_[i] = &card;
    pictures_[i] = &picture;
  }
  ParticleEmitter& boss = offers_[1]->add<ParticleEmitter>(
      "BossEffect", ParticleLook{.picture = "assets/particles/shimmer.webp",
                                 .area = {0, 0, layout::WIDTH, layout::HEIGHT}, .rate = 14,
                                 .lifetime = 1.6, .velocity_min = {-20, -70},
                                 .velocity_max = {20, -20}, .size_start = 26, .size_end = 8,
                                 .tint = ui::GOLD});
  boss.emitting = true;
  boss.hide();
  add<SoundPlayer>("Shimmering", audio, "assets/audio/shimmering.ogg").set_looping(true);
  hide();
}

void RoomChoice::init() {
  const int kinds[OFFERS] = {Room.room_1_type, Room.room_2_type, Room.room_3_type};
  for (int i = 0; i < OFFERS; ++i) {
    const bool enemy = kinds[i] == RoomTable::ENEMY;
    pictures_[i]->picture = enemy ? EnemyTable::button_image(Enemy.current)
                                  : std::string(RoomTable::image[kinds[i]]);
    captions_[i]->text = enemy ? std::string(EnemyTable::enemy_name[Enemy.current])
                               : layout::ROOM_CAPTION[kinds[i]];
  }
}

}  // namespace murk
