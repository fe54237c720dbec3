/*
 * Builds the main screen and carries a run from offers to room to descent and back to offers. The
 * constructor lays out the elements and starts start_up; after that, button presses and the
 * panels' callbacks decide what comes next, and flows that need to wait run as coroutines on the
 * world. The run's state is in the shared records Player, Global and Enemy, which the elements
 * only display, so a change to them needs a refresh, by init() or the stats panel. A flow that
 * resumes after a wait may find those records changed.
 */
#include "flow/main_screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/derived_stats.h"
#include "core/records.h"
#include "core/saturated.h"
#include "core/ui_kit.h"
#include "effects/combat_feedback.h"
#include "effects/transitions.h"
#include "platform/scene/image.h"
#include "platform/text/text_parts.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace layout {
constexpr Rect STAGE{360, 100, 1200, 675};
// Reaches 20 pixels past the stage on every side: 360 - 20 = 340, and 1200 + 2 * 20 = 1240.
constexpr Rect STAGE_FRAME{340, 80, 1240, 715};
// The y is where a rising banner starts; animate_label sets it anew at each run.
constexpr Rect ALERT{0, 752, 1920, 200};
// Just under the stage frame, which ends at 80 + 715 = 795.
constexpr Rect LAST_OUTCOME{360, 806, 1200, 40};
// The banner's heights are those of its travel; its text reads best higher, about the middle
// of the stage at its pause, and never below the stage frame. Its place is lifted so much.
constexpr double BANNER_LIFT = 200;
constexpr Rect LEVEL_LABEL{560, 22, 800, 56};
constexpr Rect FPS_LABEL{20, 20, 240, 32};
// The three round buttons stand 96 pixels apart, which leaves gaps of 16.
constexpr Rect MENU_BUTTON{1816, 12, 80, 80};
constexpr Rect FOG_TOGGLE{1720, 12, 80, 80};
constexpr Rect VIEW_SKILLS{1624, 12, 80, 80};
// The name of a round button, on a plaque under it, its right edge kept on the screen.
constexpr Vec2 BUTTON_NAME{150, 52};
constexpr double BUTTON_NAME_BELOW = 8;
constexpr double SCREEN_RIGHT = 1912;
}  // namespace layout

namespace {
constexpr double START_UP_PAUSE = 0.25;
// Levels at which a new region begins, and the region that begins there.
int region_starting_at(int level) {
  // With N levels to a region, level N + 1 gives region 2 and level N gives 0. Level 1 gives 0
  // too, because start_up announces the first region itself.
  const bool first_of_region = level > 1 && (level - 1) % GlobalState::LEVELS_PER_REGION == 0;
  return first_of_region ? (level - 1) / GlobalState::LEVELS_PER_REGION + 1 : 0;
}
}  // namespace

Main::Main(Services& services) : services_(services), root_("Main") {
  build();
  world_.start(start_up());
}

Main::~Main() = default;

// The other steps only follow what input and the flows change.
bool Main::steps_at_rest() const { return !screen_shake_->shaking(); }

// The order of the add calls is the drawing order, and KeyMap takes the last visible panel drawn
// as the one in front. Moving a panel therefore changes which one the keys go to as well as what
// covers what. KeyMap also finds buttons by element name, so renaming an element here can leave a
// key without its button.
void Main::build() {
  root_.add<Image>("Backdrop", "assets/ui/main-background.webp", Vec2{1920, 1080});
  Image& frame = root_.add<Image>("StageFrame", "assets/ui/stage-frame.webp",
                                  Vec2{layout::STAGE_FRAME.w, layout::STAGE_FRAME.h});
  frame.position = {layout::STAGE_FRAME.x, layout::STAGE_FRAME.y};

  room_stage_ = &root_.add<RoomStage>(services_.audio);
  room_stage_->position = {layout::STAGE.x, layout::STAGE.y};
  room_stage_->hide();
  room_choice_ = &root_.add<RoomChoice>(services_.audio, services_.random, world_,
                                        [this](int room_kind) { show_room(room_kind); });
  player_stats_ = &root_.add<PlayerStats>();
  enemy_stats_ = &root_.add<EnemyStats>();
  combat_options_ = &root_.add<CombatOptions>([this] { init_player_stats(); });
  skill_figures_ = &root_.add<SkillFigures>();
  offer_figures_ = &root_.add<OfferFigures>();
  build_top_strip();
  // Under the panels in front: a panel that opens under a resting mouse covers what it hovers.
  build_button_name();

  last_outcome_ = &ui::label(root_, "LastOutcome", "", layout::LAST_OUTCOME, ui::BODY,
                            Align::CENTER, ui::DIM_BONE);
  last_outcome_->hide();

  victory_ = &root_.add<VictoryPanel>();
  level_up_ = &root_.add<LevelUp>(services_.audio, [this] { init(); });
  skills_ = &root_.add<Skills>(services_.audio, [this] { init(); });
  loot_selection_ = &root_.add<LootSelection>(services_.random,
                                              [this] { continue_after_treasure_room(); });
  upgrade_ = &root_.add<Upgrade>(services_.audio, [this] { continue_after_anvil(); });
  death_ = &root_.add<DeathPanel>();
  // Points won in the fight are spent before the descent; without them the level-up screen is
  // skipped.
  victory_->continue_button().pressed.connect([this] {
    if (Global.level_up_points > 0) {
      show_level_up();
    } else {
      descend();
    }
  });
  victory_->quit_button().pressed.connect([this] { services_.host.request_quit(); });
  death_->continue_button().pressed.connect([this] { start_over(); });

  // The lift is put on a parent because animate_label overwrites the label's own y. With it, a
  // rising banner that pauses at y 552 is seen at 352. The parent lets input pass, so it does not
  // block what lies under it.
  Element& banner_place = root_.add<Element>("BannerPlace");
  banner_place.pass_through = true;
  banner_place.position = {0, -layout::BANNER_LIFT};
  alert_ = &ui::label(banner_place, "Alert", "", layout::ALERT, ui::BANNER, Align::CENTER, ui::GOLD,
                      true);
  alert_->hide();
  // Added last, so that the menu lies over every panel and takes the keys while it is open.
  build_menu();

  // Must come before the fight, whose scene is given a reference to it. The same holds for the
  // panels and the alert label above.
  screen_shake_ = std::make_unique<ScreenShake>(room_stage_->camera(), services_.random,
                                               services_.host.settings());
  fight_ = std::make_unique<Fight>(
      services_, world_,
      Fight::Scene{*room_stage_, *player_stats_, *enemy_stats_, *combat_options_, *victory_,
                   *death_, *screen_shake_, *alert_},
      Fight::Run{[this] { init(); }, [this](int amount) { heal(amount); }, [this] { descend(); },
                 tally_});
  world_.every_frame.push_back([this](double dt) { screen_shake_->step(dt); });
  world_.every_frame.push_back([this](double) {
    // The rate is measured anew about once a second: the text is made only then, and only
    // if it reads differently.
    const double rate = services_.frame_rate.per_second();
    // An unchanged rate means that no new measurement has come in, so nothing is rounded or
    // written.
    if (rate == rate_seen_) return;
    rate_seen_ = rate;
    // A rate is at most the frames of a second: it fits an int.
    const int fps = static_cast<int>(std::lround(rate));
    // A new rate may still round to the number on show: 59.8 and 60.2 both read 60.
    if (fps == fps_shown_) return;
    fps_shown_ = fps;
    write_text(fps_label_->text, {"FPS: ", fps});
  });
  world_.every_frame.push_back([this](double) {
    show_input_hints();
    show_details();
    if (menu_panel_->shown) menu_panel_->redraw();
  });
}

void Main::build_top_strip() {
  level_label_ = &ui::label(root_, "LevelLabel", "", layout::LEVEL_LABEL, ui::HEADING,
                            Align::CENTER, ui::GOLD, true);
  fps_label_ = &ui::label(root_, "FpsLabel", "FPS: 0", layout::FPS_LABEL, ui::SMALL, Align::LEFT,
                          ui::DIM_BONE);
  fog_toggle_ = &ui::round_button(root_, "FogToggle", "glyph-fog", layout::FOG_TOGGLE);
  fog_toggle_->pressed.connect([this] {
    Element& fog = room_stage_->fog_new();
    fog.shown = !fog.shown;
  });
  view_skills_ = &ui::round_button(root_, "ViewSkills", "glyph-skills", layout::VIEW_SKILLS);
  // The button makes way for the skills, which open here as notes, without the baselines and
  // init() that open_skills uses for spending points.
  view_skills_->pressed.connect([this] {
    view_skills_->hide();
    skills_->show_notes();
    fade_in(world_, *skills_);
  });
}

void Main::build_button_name() {
  button_name_ = &root_.add<Element>("ButtonName");
  button_name_->size = layout::BUTTON_NAME;
  ui::front_panel(*button_name_, "Panel", {0, 0, layout::BUTTON_NAME.x, layout::BUTTON_NAME.y});
  button_name_text_ = &ui::label(*button_name_, "Text", "",
                                 {0, 8, layout::BUTTON_NAME.x, layout::BUTTON_NAME.y - 12},
                                 ui::SMALL, Align::CENTER, ui::GOLD, true);
  button_name_->hide();
}

void Main::build_menu() {
  menu_button_ = &ui::round_button(root_, "MenuButton", "glyph-menu", layout::MENU_BUTTON);
  menu_panel_ = &root_.add<MenuPanel>(services_.host.settings(), services_.audio);
  // Panel and button take turns: one is hidden whenever the other is shown. The Start Over handler
  // holds its own copy of this lambda, since the local one ends with build_menu.
  auto close_menu = [this] {
    menu_panel_->hide();
    menu_button_->show();
  };
  menu_button_->pressed.connect([this] {
    menu_button_->hide();
    // Redrawn before it is shown, so that it opens up to date; the per-frame step does it from
    // then on.
    menu_panel_->redraw();
    menu_panel_->show();
  });
  menu_panel_->continue_button().pressed.connect(close_menu);
  menu_panel_->start_over_button().pressed.connect([this, close_menu] {
    close_menu();
    start_over();
  });
  menu_panel_->quit_button().pressed.connect([this] { services_.host.request_quit(); });
}

// Called once, from start_up, when build() has already made the fight and the panels that the
// handlers use.
void Main::wire_buttons() {
  for (int skill = 0; skill < SkillTable::ACTIVE_COUNT; ++skill) {
    Button& button = combat_options_->skill_button(skill);
    // The skill is captured by value, because the loop variable is gone when the button is
    // pressed.
    button.pressed.connect([this, skill] { fight_->attack(skill); });
    button.has_details = true;
  }
  level_up_->continue_button().pressed.connect([this] { continue_after_level_up(); });
  skills_->continue_button().pressed.connect([this] { continue_after_skills(); });
}

// Wires the buttons, fills the screen, and after a short pause announces the region. The offers
// come only after the banner, so no room can be chosen under it.
Task Main::start_up() {
  wire_buttons();
  room_choice_->init();
  init();
  co_await world_.clock.seconds(START_UP_PAUSE);
  // The game's first offers hold only what they show (the start-up's memory is theirs): the
  // first stage's pictures load as its first room draws them. A run started over has just
  // let go of the region it was in, and has the first one loaded ahead.
  tell_region_assets(services_.host.builds() > 1);
  write_text(alert_->text, {"Entering\n", GlobalState::region_name[Global.current_region]});
  co_await animate_label(GlobalState::UP);
  show_room_choice();
}

void Main::show_input_hints() {
  const ScreenHost& host = services_.host;
  // With the pointer in use there is nothing to show, and the focus need not be followed.
  Button* focused = host.last_input() == InputDevice::POINTER ? nullptr : focus_.button();
  // The ring shows only while the focus is being moved, but a caption can sit on the focused
  // button before that.
  focus_.show_ring(host.navigating());
  key_map_.caption_buttons(host.last_input(), host.controller_family(), host.navigating(), focused);
}

void Main::show_details() {
  const Button* inspected = services_.host.inspected_button();
  show_skill_figures(inspected);
  show_offer_figures(inspected);
  show_button_name(inspected);
  level_up_->show_preview(inspected);
}

// Runs every frame: the figures are shown for the offer under inspection and hidden as soon as the
// loop finds none. A null inspected ends the loop at once and goes straight to the hide.
void Main::show_offer_figures(const Button* inspected) {
  for (int i = 0; inspected && i < RoomChoice::OFFERS; ++i) {
    const Button& card = room_choice_->offer(i);
    // Not while the cards play out a choice: they are disabled until the next level's offers.
    if (&card != inspected || !card.pressable()) continue;
    offer_figures_->show_for(card, room_choice_->offer_kind(i), room_choice_->offer_enemy(i),
                             room_choice_->offers_boss(i));
    return;
  }
  offer_figures_->hide();
}

void Main::show_button_name(const Button* inspected) {
  const std::pair<const Button*, const char*> named[] = {
      {view_skills_, "Skills"}, {fog_toggle_, "Fog"}, {menu_button_, "Menu"}};
  for (const auto& [button, name] : named) {
    if (button != inspected || !button->visible()) continue;
    write_text(button_name_text_->text, {name});
    const Vec2 at = button->position;
    // Centered under the button unless that would pass SCREEN_RIGHT. The menu button at 1816 would
    // put the plaque at 1816 + (80 - 150) / 2 = 1781, so it is held at 1912 - 150 = 1762.
    button_name_->position = {
        std::min(at.x + (button->size.x - layout::BUTTON_NAME.x) / 2,
                 layout::SCREEN_RIGHT - layout::BUTTON_NAME.x),
        at.y + button->size.y + layout::BUTTON_NAME_BELOW};
    button_name_->show();
    return;
  }
  button_name_->hide();
}

void Main::show_skill_figures(const Button* inspected) {
  // Mostly nothing is inspected, and there is no skill button to look for.
  for (int skill = 0; inspected && skill < SkillTable::ACTIVE_COUNT; ++skill) {
    const Button& button = combat_options_->skill_button(skill);
    if (&button != inspected || !button.visible()) continue;
    // Double Strike and Whirlwind pass the attacks they have left, so the figures follow the
    // sequence as it runs; -1 stands for a skill without one.
    const int sequence = skill == SkillTable::DOUBLE_STRIKE ? fight_->double_strike_attacks_left
                         : skill == SkillTable::WHIRLWIND   ? fight_->whirlwind_attacks_left
                                                            : -1;
    skill_figures_->show_for(button, skill,
                             blow_figures(Player, skill, sequence, EnemyTable::defense[Enemy.current],
                                          Global.crit_modifier));
    return;
  }
  skill_figures_->hide();
}

Task Main::animate_label(int direction) { return murk::animate_label(world_, *alert_, direction); }

Motion Main::motion() const { return services_.host.settings().motion(); }

void Main::update_level_label() {
  // Every refresh of the main screen comes here, and the label changes once a level.
  const std::pair shown_now{Global.current_region, Global.current_level};
  // Both numbers are compared, because a descent raises the level before its first banner and the
  // region only after it. A refresh in between must not keep the label from changing again.
  if (level_label_shows_ == shown_now) return;
  level_label_shows_ = shown_now;
  // The second number is the level's place in its ten: level 13 shows 3, and level 20 shows 10
  // rather than 0.
  const int last_digit = Global.current_level % 10;
  write_text(level_label_->text, {GlobalState::region_name[Global.current_region], " - Level ",
                                  Global.current_region, "-", last_digit == 0 ? 10 : last_digit});
}

// The general refresh, not a new start: it redraws from the records and can be repeated at will.
// The level-up and skill screens, the fight and both healing methods call it.
void Main::init() {
  update_level_label();
  // Derived from the level each time, so whoever raises the level need not set it.
  Player.xp_to_next_level = experience_requirement(Player.level);
  player_stats_->init();
  room_stage_->background().scale = {1.0, 1.0};
}

// The narrower refresh: the stats panel alone, leaving the XP requirement, the level label and the
// background's scale as they are.
void Main::init_player_stats() { player_stats_->init(); }

void Main::show_room_choice() {
  victory_->hide();
  room_choice_->init();
  room_choice_->show();
  // The cards have played out the last choice, so their clips are set back for the new offers.
  for (int i = 0; i < RoomChoice::OFFERS; ++i) room_choice_->offer(i).clips().play("RESET");
}

// Returns at once; the descent goes on in its own flow, and what the caller does next happens
// before the banners are over.
void Main::descend() { world_.start(descend_flow()); }

Task Main::descend_flow() {
  // Counted before the check for the last level, so the descent that ends the run is included in
  // the turns of the final message.
  Global.total_turns += 1;
  room_stage_->music().stop();
  // Leaves before the level is raised, so current_level never passes LAST_LEVEL here and the
  // numeral below is looked up for LAST_LEVEL at most.
  if (Global.current_level >= GlobalState::LAST_LEVEL) {
    show_final_victory();
    co_return;
  }
  play_audio(services_.audio, "descending_footsteps.ogg");
  victory_->hide();
  Global.current_level += 1;
  // The region belongs to the level this descent reached: another descent may have gone on
  // down while this one's banner played.
  const int reached = Global.current_level;
  write_text(alert_->text, {"Descending to\nLevel ", GlobalState::roman_numeral[reached]});
  co_await animate_label(GlobalState::DOWN);

  if (const int region = region_starting_at(reached)) {
    Global.current_region = region;
    // The stage of the region left behind is gone; the banner gives the new one's time to load.
    tell_region_assets(true);
    write_text(alert_->text, {"Entering\n", GlobalState::region_name[region]});
    co_await animate_label(GlobalState::UP);
  }

  // Rest on the way down gives up to the vitality but stops at the maximum: 95 of 100 HP with a
  // vitality of 10 gains 5. HP above the maximum is skipped and so kept. Stamina follows the same
  // rule with the endurance.
  if (Player.hp_current < Player.hp_max) {
    heal(std::min(Player.vitality, saturated(wide(Player.hp_max) - Player.hp_current)));
  }
  if (Player.stamina_current < Player.stamina_max) {
    replenish_stamina(
        std::min(Player.endurance, saturated(wide(Player.stamina_max) - Player.stamina_current)));
  }
  init();
  show_room_choice();
}

RegionAssets::Region Main::assets_of_region(int region) {
  RegionAssets::Region assets{{std::string(RoomTable::background_image[region])}, {}};
  // Enemy kinds may share a sound, so a path is listed only once. It is built from the same folder
  // as in play_audio, so that both name the same file.
  const auto add_sound = [&assets](std::string_view name) {
    std::string path = joined_text({SOUND_FOLDER, name});
    if (std::find(assets.sounds.begin(), assets.sounds.end(), path) == assets.sounds.end()) {
      assets.sounds.push_back(std::move(path));
    }
  };
  for (const int kind : EnemyTable::met_in_region(region)) {
    assets.pictures.push_back(EnemyTable::image(kind));
    assets.pictures.push_back(EnemyTable::button_image(kind));
    add_sound(EnemyTable::attack_audio[kind]);
    add_sound(EnemyTable::death_audio[kind]);
  }
  return assets;
}

void Main::tell_region_assets(bool load_ahead) const {
  const RegionAssets& told = services_.host.region_assets();
  // The list is put together only if somebody listens.
  if (told.listened()) told.enter(assets_of_region(Global.current_region), load_ahead);
}

void Main::show_final_victory() {
  play_audio(services_.audio, "boss_defeated.ogg");
  // Continue would start another descent and count another turn, so Quit takes its place.
  victory_->continue_button().hide();
  victory_->quit_button().show();
  fade_in(world_, *victory_);
  victory_->title().text = "You Won!";
  victory_->loot_xp().text = "Thank you for playing Murkholm 0.3.\nWon in " +
                             std::to_string(Global.total_turns) + " turns, with " +
                             std::to_string(Player.deaths) + " deaths.";
  victory_->show_run_summary(tally_);
}

// Adds the amount without stopping at the maximum, which lets the fountain overcharge. A caller
// that wants the limit works it out first, as descend_flow does.
void Main::heal(int amount) {
  player_stats_->hp_heal_effect().set_emitting(true);
  Player.hp_current = saturated(wide(Player.hp_current) + amount);
  init();
}

void Main::replenish_stamina(int amount) {
  player_stats_->stamina_heal_effect().set_emitting(true);
  Player.stamina_current = saturated(wide(Player.stamina_current) + amount);
  init();
}

// The victory panel fades out while the level-up screen fades in over it.
void Main::show_level_up() {
  world_.start(fade_out(world_, *victory_));
  open_level_up();
}

void Main::open_level_up() {
  fade_in(world_, *level_up_);
  // Baselines are taken at each opening, before init(), so they hold the stats as they were before
  // any point is spent on this visit.
  level_up_->set_stat_baselines();
  level_up_->init();
}

void Main::open_skills() {
  fade_in(world_, *skills_);
  skills_->set_stat_baselines();
  skills_->init();
}

void Main::continue_after_level_up() {
  level_up_->hide();
  // Points left from a fight or a rune are spent here before going down; continue_after_skills
  // then descends, so either way there is one descent.
  if (Global.skill_points > 0) {
    open_skills();
  } else {
    descend();
  }
}

void Main::continue_after_skills() {
  skills_->hide();
  descend();
}

void Main::continue_after_treasure_room() {
  // Loot may have changed the character, so the panel is redrawn before the descent, whose own
  // refresh comes only after its banners.
  player_stats_->init();
  loot_selection_->hide();
  descend();
}

void Main::continue_after_anvil() {
  player_stats_->init();
  upgrade_->hide();
  descend();
}

void Main::start_over() {
  // The new values come first, because the screen that is then built reads its level, region and
  // stats from these records.
  write_new_run_values();
  services_.host.request_rebuild();
}

}  // namespace murk
