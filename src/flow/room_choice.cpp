/*
 * Draws what the offer cards hold and turns a press on one of them into the next room. The
 * constructor builds the cards once; init then draws each level's kinds into the shared Room
 * record and its enemies into offer_enemies_. A press runs choose, which plays a clip on every
 * card, sets Enemy.current for an enemy room and starts the show_room task. That task hands the
 * kind on once the clips have ended.
 */
#include "flow/room_choice.h"

#include <array>
#include <memory>
#include <string>

#include "core/records.h"
#include "core/ui_kit.h"
#include "effects/transitions.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace layout {
constexpr double TOP = 200;
constexpr double WIDTH = 360;
constexpr double HEIGHT = 480;
constexpr double GAP = 60;
// Centres the row on x 960: three widths and two gaps make 1200, so the cards start at x 360, 780
// and 1200.
constexpr double LEFT = 960 - (3 * WIDTH + 2 * GAP) / 2;
constexpr Rect PICTURE{30, 50, 300, 300};
constexpr Rect CAPTION{20, 372, 320, 60};

constexpr Rect card_area(int index) {
  return {LEFT + index * (WIDTH + GAP), TOP, WIDTH, HEIGHT};
}

// The cards' animations: the chosen one swells toward the player as it fades, the others
// sink away; both end out of view, where the cards wait until "RESET" brings them back.
constexpr double CHOICE_SECONDS = 0.8;
constexpr double CHOSEN_SCALE = 1.3;
constexpr double PASSED_OVER_SCALE = 0.92;
constexpr double PASSED_OVER_SINK = 60;

const std::shared_ptr<const Clip>& chosen_clip() {
  static const auto CHOSEN = ui::shared_clip(CHOICE_SECONDS, false, {
      {Property::SCALE_X, {{0.0, 1.0}, {CHOICE_SECONDS, CHOSEN_SCALE}}},
      {Property::SCALE_Y, {{0.0, 1.0}, {CHOICE_SECONDS, CHOSEN_SCALE}}},
      {Property::OPACITY, {{0.0, 1.0}, {0.25, 1.0}, {CHOICE_SECONDS, 0.0}}}});
  return CHOSEN;
}

// The cards stand in one row, so they all sink alike.
const std::shared_ptr<const Clip>& passed_over_clip() {
  // Y is a position, not an offset, and runs from 200 to 260. The card has faded at 0.6 seconds,
  // but the clip lasts 0.8 like the chosen one, and show_room relies on that.
  static const auto PASSED_OVER = ui::shared_clip(CHOICE_SECONDS, false, {
      {Property::SCALE_X, {{0.0, 1.0}, {CHOICE_SECONDS, PASSED_OVER_SCALE}}},
      {Property::SCALE_Y, {{0.0, 1.0}, {CHOICE_SECONDS, PASSED_OVER_SCALE}}},
      {Property::Y, {{0.0, TOP}, {CHOICE_SECONDS, TOP + PASSED_OVER_SINK}}},
      {Property::OPACITY, {{0.0, 1.0}, {0.6, 0.0}}}});
  return PASSED_OVER;
}

// The resting look of an offer card, to which every new level puts it back.
std::shared_ptr<const Clip> make_reset_clip(int index) {
  const Rect area = card_area(index);
  return ui::shared_clip(0.0, false, {
      {Property::SCALE_X, {{0.0, 1.0}}},
      {Property::SCALE_Y, {{0.0, 1.0}}},
      {Property::OPACITY, {{0.0, 1.0}}},
      {Property::X, {{0.0, area.x}}},
      {Property::Y, {{0.0, area.y}}}});
}

// Each card needs its own clip because this one holds its X. All are made on the first call; index
// must be from 0 to OFFERS - 1.
const std::shared_ptr<const Clip>& reset_clip(int index) {
  static const auto RESET = [] {
    std::array<std::shared_ptr<const Clip>, RoomChoice::OFFERS> made;
    for (int i = 0; i < RoomChoice::OFFERS; ++i) made[i] = make_reset_clip(i);
    return made;
  }();
  return RESET[index];
}
}  // namespace layout

namespace {
// The base kinds an offer draw tries, in this order; the first that wins is the offer.
constexpr int DRAW_ORDER[] = {RoomTable::FOUNTAIN, RoomTable::TREASURE, RoomTable::SHRINE,
                              RoomTable::RUNE, RoomTable::ANVIL};
// Counted from 0, so the middle card, whose kind is kept in Room.room_2_type.
constexpr int BOSS_OFFER = 1;
}  // namespace

RoomChoice::RoomChoice(Audio& audio, Random& random, World& world,
                       std::function<void(int)> show_room)
    : Element("RoomChoice"),
      audio_(audio),
      random_(random),
      world_(world),
      show_main_room_(std::move(show_room)) {
  for (int i = 0; i < OFFERS; ++i) build_card(i);
  // The emitter belongs to the middle card and covers that card's size. It is set emitting once,
  // and afterwards init and choose only show and hide it.
  boss_effect_ = &offers_[BOSS_OFFER]->add<ParticleEmitter>(
      "BossEffect", ParticleLook{.picture = "assets/particles/shimmer.webp",
                                 .area = {0, 0, layout::WIDTH, layout::HEIGHT}, .rate = 14,
                                 .lifetime = 1.6, .velocity_min = {-20, -70},
                                 .velocity_max = {20, -20}, .size_start = 26, .size_end = 8,
                                 .tint = ui::GOLD});
  boss_effect_->set_emitting(true);
  boss_effect_->hide();
  shimmering_ = &add<SoundPlayer>("Shimmering", audio, "assets/audio/shimmering.ogg");
  shimmering_->set_looping(true);
  hide();
}

void RoomChoice::build_card(int index) {
  Button& card = ui::card(*this, "Room" + std::to_string(index + 1), layout::card_area(index));
  card.pivot = {layout::WIDTH / 2, layout::HEIGHT / 2};
  card.face_area = layout::PICTURE;
  card.has_details = true;
  captions_[index] = &ui::label(card, "Caption", "", layout::CAPTION, ui::HEADING * 0.9,
                                Align::CENTER, ui::GOLD, true);
  card.clips().add("fade_in", layout::chosen_clip());
  card.clips().add("fade_out", layout::passed_over_clip());
  card.clips().add("RESET", layout::reset_clip(index));
  card.pressed.connect([this, index] { choose(index); });
  offers_[index] = &card;
}

// Each kind gets its own draw, so its real chance also depends on the kinds before it having
// failed. A chance of 0 cannot win, as even a draw of 0 is not below it; if no kind wins, the room
// is an enemy's. The result overwrites Room.type, so init copies it to the offer's own slot before
// the next call.
int RoomChoice::get_room_type() {
  Room.type = -1;
  for (int kind : DRAW_ORDER) {
    if (Room.type != -1) break;
    if (random_.randi_range(0, 100) >= RoomTable::chance[kind]) continue;
    Room.type = kind;
    // The second draw is made only for a winner that has a corrupted counterpart.
    const int corrupted = RoomTable::corrupted_counterpart[kind];
    if (corrupted != RoomTable::NO_COUNTERPART &&
        random_.randi_range(0, 100) < RoomTable::region_corrupted_chance[Global.current_region]) {
      Room.type = corrupted;
    }
  }
  if (Room.type == -1) Room.type = RoomTable::ENEMY;
  return Room.type;
}

// Stores the enemy for set_current_enemy to read at the press; in other rooms `enemy` affects
// neither picture nor caption.
void RoomChoice::show_offer(int index, int kind, int enemy) {
  const bool is_enemy = kind == RoomTable::ENEMY;
  offer_enemies_[index] = enemy;
  // Over the face and the caption in the room they have: the offers change at every level.
  std::string& face = offers_[index]->face;
  if (is_enemy) {
    EnemyTable::write_button_image(face, enemy);
  } else {
    write_text(face, {RoomTable::image[kind]});
  }
  write_text(captions_[index]->text,
             {is_enemy ? EnemyTable::enemy_name[enemy] : RoomTable::caption[kind]});
}

void RoomChoice::init() {
  for (Button* card : offers_) card->enabled = true;
  // A boss level draws nothing at random and sets the middle offer alone; the kinds and enemies of
  // the hidden cards stay as they were.
  if (EnemyTable::is_boss_level(Global.current_level)) {
    Room.room_2_type = RoomTable::ENEMY;
    offers_[0]->hide();
    offers_[2]->hide();
    show_offer(BOSS_OFFER, RoomTable::ENEMY,
               EnemyTable::region_boss[Global.current_level / GlobalState::LEVELS_PER_REGION]);
    boss_effect_->show();
    shimmering_->play();
    return;
  }
  int* kinds[OFFERS] = {&Room.room_1_type, &Room.room_2_type, &Room.room_3_type};
  for (int i = 0; i < OFFERS; ++i) {
    *kinds[i] = get_room_type();
    const bool is_enemy = *kinds[i] == RoomTable::ENEMY;
    // Only an enemy offer draws an enemy. Any other gets back the value it already has, so
    // offer_enemies_ keeps it.
    show_offer(i, *kinds[i], is_enemy ? EnemyTable::get_type(random_) : offer_enemies_[i]);
  }
}

int RoomChoice::offer_kind(int index) const {
  const int kinds[OFFERS] = {Room.room_1_type, Room.room_2_type, Room.room_3_type};
  return kinds[index];
}

bool RoomChoice::offers_boss(int index) const {
  return index == BOSS_OFFER && EnemyTable::is_boss_level(Global.current_level);
}

void RoomChoice::choose(int index) {
  play_audio(audio_, "zoom_in.ogg");
  // Every card plays a clip, even on a boss level, because show_room waits on the first card
  // whichever one was pressed.
  for (int i = 0; i < OFFERS; ++i) offers_[i]->clips().play(i == index ? "fade_in" : "fade_out");
  const int kind = offer_kind(index);
  // Done before the task starts, so Enemy.current is in place when show_main_room_ is called.
  if (kind == RoomTable::ENEMY) set_current_enemy(index);
  if (offers_boss(index)) {
    boss_effect_->hide();
    shimmering_->stop();
  }
  world_.start(show_room(kind));
}

void RoomChoice::set_current_enemy(int index) { Enemy.current = offer_enemies_[index]; }

// The first card can stand for all three since both clips last CHOICE_SECONDS. last_played is the
// clip that choose gave it, so choose must play the clips before starting this task.
Task RoomChoice::show_room(int kind) {
  for (Button* card : offers_) card->enabled = false;
  ClipPlayer& first = offers_[0]->clips();
  co_await first.ended(first.last_played());
  show_main_room_(kind);
  // Brings back the outer cards that init hides on a boss level.
  offers_[0]->show();
  offers_[2]->show();
}

}  // namespace murk
