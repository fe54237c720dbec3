/*
 * Runs the game by text commands. A line is split at white space, its first word is looked up in a
 * table that also bounds the number of arguments, and the member function found there checks the
 * remaining words, acts on the game and writes any answer to the given stream. A refusal goes back
 * through fail, and run_script reports it with its line number and stops. The helpers in the
 * unnamed namespaces turn words into numbers and names into fields or properties, so that commands
 * share one set of checks. Commands that act on the game directly, such as key, pad, call and
 * shake, finish with check_draws, whose outcome becomes their own.
 */
#include "app/driver.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "app/record_fields.h"
#include "bots/autoplay.h"
#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/scene/grid.h"
#include "platform/scene/image.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/progress_bar.h"
#include "platform/scene/sound_player.h"
#include "platform/scene/viewport.h"
#include "platform/text/number_text.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace {

// No word is ever empty: a blank line gives an empty vector, and extra spaces between words
// vanish. There is no quoting, so a path or value that contains a space cannot be given as one
// argument.
std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  // The braces keep this a variable; with parentheses the line would declare a function.
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The numbers of a script are read whole and checked against their command's range, so that
// nothing the game sums or loops over can be broken by them: no wrap of a whole number that
// does not fit, no infinity and no NaN (which every comparison lets through).
bool parse_real(const std::string& text, double& value) {
  // strtod stops at the first character it cannot use and leaves `end` there, so "1.5x" ends one
  // short of the size and is refused. "1e999" is read to its end but gives infinity, which
  // isfinite refuses. `value` is written even when the result is false, so callers must look at
  // the result first.
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// Accepts a decimal number with an optional sign and writes `value` only on success.
bool parse_int(const std::string& text, int& value) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
  // earlier call would make a good number look too large.
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE) return false;
  // The wider type holds numbers that an int may not: with a 32-bit int, 3000000000 parses without
  // ERANGE and is stopped here, before the cast could change its value.
  if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

// A seed is any value of its type, 0 to 2^64 - 1; strtoull alone would take "-1" as 2^64 - 1.
bool parse_seed(const std::string& text, std::uint64_t& value) {
  // The first character decides because strtoull skips leading white space and accepts a minus
  // sign. The cast is needed because isdigit is undefined for a negative char.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '+')) {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text.c_str(), &end, 10);
  // 18446744073709551616, one above the greatest seed, is read to its end but sets ERANGE and is
  // refused.
  return end == text.c_str() + text.size() && errno != ERANGE;
}

// Words a range error for commands that take numbers. The offending word is repeated as typed,
// while the limits are formatted by number_text.
std::string outside(const std::string& text, double least, double most, std::string_view of) {
  return text + " is outside the range " + number_text(least) + " to " + number_text(most) +
         " of " + std::string(of);
}

// A whole number, or the name of an enumerator of one of the game's kinds.
bool parse_kind(const std::string& text, int& value) {
  // A number too large for an int fails here and matches no name below, so it is refused as well.
  // The result is not checked against a table: a name from any kind is accepted, and the caller
  // must check the range.
  if (parse_int(text, value)) return true;
  if (auto named = enumerator_value(text)) {
    value = *named;
    return true;
  }
  return false;
}

// Keeps an element's text on one answer line. The backslash is doubled so that the two cases stay
// distinct: a real line break prints as \n, while a backslash followed by the letter n prints as
// \\n.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

const char* truth(bool value) { return value ? "true" : "false"; }

// The whole-number fields that the main screen and its child screens hold.
int* main_field(Main& main, std::string_view name) {
  LevelUp& level_up = main.level_up();
  Skills& skills = main.skills();
  LootSelection& loot = main.loot_selection();
  // The table is built anew on each call because its addresses belong to the Main passed in; a
  // static table would keep pointing into the first one.
  const std::pair<std::string_view, int*> fields[] = {
      {"Main.double_strike_attacks_left", &main.fight().double_strike_attacks_left},
      {"Main.whirlwind_attacks_left", &main.fight().whirlwind_attacks_left},
      {"LevelUp.current_level_strength", &level_up.current_level_strength},
      {"LevelUp.current_level_dexterity", &level_up.current_level_dexterity},
      {"LevelUp.current_level_vitality", &level_up.current_level_vitality},
      {"LevelUp.current_level_endurance", &level_up.current_level_endurance},
      {"Skills.current_level_quick_strike", &skills.current_level_quick_strike},
      {"Skills.current_level_bash", &skills.current_level_bash},
      {"Skills.current_level_double_strike", &skills.current_level_double_strike},
      {"Skills.current_level_critical_strike", &skills.current_level_critical_strike},
      {"Skills.current_level_whirlwind", &skills.current_level_whirlwind},
      {"Skills.current_level_focus", &skills.current_level_focus},
      {"Skills.current_level_critical_eye", &skills.current_level_critical_eye},
      {"Skills.current_level_iron_skin", &skills.current_level_iron_skin},
      {"Skills.current_level_deadly_aura", &skills.current_level_deadly_aura},
      {"Skills.current_level_regenerator", &skills.current_level_regenerator},
      {"LootSelection.new_weapon_type", &loot.new_weapon_type},
      {"LootSelection.new_weapon_ore_type", &loot.new_weapon_ore_type},
      {"LootSelection.new_armor_type", &loot.new_armor_type},
      {"LootSelection.new_armor_ore_type", &loot.new_armor_ore_type},
      {"LootSelection.item_type", &loot.item_type},
  };
  for (const auto& [field, value] : fields) {
    if (field == name) return value;
  }
  // Null tells `get` to try the shake fields next, and `set` to refuse the name.
  return nullptr;
}

// The only screen fields a script may write: the multi-strike counters.
bool writable_main_field(std::string_view name) { return name.substr(0, 5) == "Main."; }

// Gives a copy of the value, so shake fields can be read by a script but not written. The optional
// keeps a field that is 0 apart from an unknown name.
std::optional<double> shake_field(const ScreenShake& shake, std::string_view name) {
  const std::pair<std::string_view, double> fields[] = {
      {"ScreenShake._duration", shake._duration},
      {"ScreenShake._period_in_ms", shake._period_in_ms},
      {"ScreenShake._amplitude", shake._amplitude},
      {"ScreenShake._timer", shake._timer},
      {"ScreenShake._last_shook_timer", shake._last_shook_timer},
      {"ScreenShake._previous_x", shake._previous_x},
      {"ScreenShake._previous_y", shake._previous_y},
      {"ScreenShake._last_offset.x", shake._last_offset.x},
      {"ScreenShake._last_offset.y", shake._last_offset.y},
  };
  for (const auto& [field, value] : fields) {
    if (field == name) return value;
  }
  return std::nullopt;
}

const RecordField* record_field(std::string_view name) {
  for (const RecordField& field : record_fields()) {
    // Compares "record.field" without building a string. The length is tested first, which makes
    // the index of the dot valid: for "Player.hp_max" the sizes are 6 + 1 + 6 = 13, and the dot is
    // looked for at index 6.
    if (name.size() == field.record.size() + 1 + field.field.size() &&
        name.substr(0, field.record.size()) == field.record && name[field.record.size()] == '.' &&
        name.substr(field.record.size() + 1) == field.field) {
      return &field;
    }
  }
  return nullptr;
}

// Why an operation refuses its argument, as the driver words it; empty when it takes it.
using Refusal = std::string (*)(const std::string& word, int value, std::string_view operation);

// Only the number is judged, so the name of another kind passes when its value happens to lie
// within 0 to COUNT - 1.
std::string room_kind(const std::string& word, int value, std::string_view) {
  return value < 0 || value >= RoomTable::COUNT ? "not a room kind: " + word : std::string();
}

// Both limits are themselves allowed. Negative amounts pass too, down to -FIELD_LIMIT.
std::string within_field_limit(const std::string& word, int value, std::string_view operation) {
  return value < -FIELD_LIMIT || value > FIELD_LIMIT
             ? outside(word, -FIELD_LIMIT, FIELD_LIMIT, operation)
             : std::string();
}

// The operations that `call` runs: each takes no argument or one whole number.
struct Operation {
  std::string_view name;
  // Must equal the number of words after the operation's name; `call` compares it exactly.
  std::size_t arguments;
  Refusal refuse;  // of the argument; none takes any
  // A plain function pointer, which the lambdas of the table convert to because they capture
  // nothing. An operation without an argument is handed 0 and ignores it.
  void (*run)(Main& main, int argument);
};

// Only the first argument reaches `run`, so an entry with two or more would lose the others. A
// refusal function belongs only on entries with one argument, since `call` reads that word before
// asking it.
constexpr Operation OPERATIONS[] = {
    {"Main.init", 0, nullptr, [](Main& main, int) { main.init(); }},
    {"Main.descend", 0, nullptr, [](Main& main, int) { main.descend(); }},
    {"Main.start_over", 0, nullptr, [](Main& main, int) { main.start_over(); }},
    {"Main.show_room_choice", 0, nullptr, [](Main& main, int) { main.show_room_choice(); }},
    {"Main.show_room", 1, room_kind, [](Main& main, int kind) { main.show_room(kind); }},
    {"Main.heal", 1, within_field_limit, [](Main& main, int amount) { main.heal(amount); }},
    {"Main.replenish_stamina", 1, within_field_limit,
     [](Main& main, int amount) { main.replenish_stamina(amount); }},
    {"Main.show_level_up", 0, nullptr, [](Main& main, int) { main.show_level_up(); }},
    {"PlayerStats.init", 0, nullptr, [](Main& main, int) { main.player_stats().init(); }},
};

// How `prop` reads each property; a reader gives nothing for an element without it.
struct PropertyReader {
  std::string_view name;
  // A std::function rather than a plain pointer, because the readers built below capture what they
  // read with.
  std::function<std::optional<std::string>(Element&)> read;
};

// Builds a reader that answers only for elements of type Kind, as found by dynamic_cast. With Kind
// as Element it answers for every element. Giving nothing otherwise lets several kinds share a
// property name.
template <class Kind, class Read>
PropertyReader of_kind(std::string_view name, Read read) {
  return {name, [read](Element& element) -> std::optional<std::string> {
            if (auto* kind = dynamic_cast<Kind*>(&element)) return read(*kind);
            return std::nullopt;
          }};
}

// A viewport stands in for the camera it holds, so the offset can be asked for by the path of
// either. Other elements give null.
Camera* camera_of(Element& element) {
  if (auto* camera = dynamic_cast<Camera*>(&element)) return camera;
  if (auto* viewport = dynamic_cast<Viewport*>(&element)) return &viewport->camera();
  return nullptr;
}

// The pointer to member picks the axis, so one reader serves both x and y.
PropertyReader camera_offset(std::string_view name, double Vec2::*axis) {
  return {name, [axis](Element& element) -> std::optional<std::string> {
            if (Camera* camera = camera_of(element)) return number_text(camera->offset.*axis);
            return std::nullopt;
          }};
}

// Built once, on first use. Names may repeat: "value" and "image" are listed for two kinds each,
// and `prop` takes the first reader that answers, so order matters for an element that fits both.
const std::vector<PropertyReader>& property_readers() {
  static const std::vector<PropertyReader> readers{
      of_kind<Element>("x", [](Element& e) { return number_text(e.position.x); }),
      of_kind<Element>("y", [](Element& e) { return number_text(e.position.y); }),
      of_kind<Element>("scale_x", [](Element& e) { return number_text(e.scale.x); }),
      of_kind<Element>("scale_y", [](Element& e) { return number_text(e.scale.y); }),
      of_kind<Element>("opacity", [](Element& e) { return number_text(e.opacity()); }),
      of_kind<Element>("width", [](Element& e) { return number_text(e.size.x); }),
      of_kind<ProgressBar>("value", [](ProgressBar& b) { return number_text(b.value); }),
      of_kind<ToggleButton>("value", [](ToggleButton& t) { return number_text(t.value_property()); }),
      of_kind<ProgressBar>("max", [](ProgressBar& b) { return number_text(b.max); }),
      of_kind<Grid>("columns", [](Grid& g) { return std::to_string(g.columns); }),
      of_kind<Image>("image", [](Image& i) { return i.picture; }),
      of_kind<Button>("image", [](Button& b) { return b.face.empty() ? b.looks->normal : b.face; }),
      of_kind<ParticleEmitter>("emitting",
                               [](ParticleEmitter& p) { return std::string(truth(p.emitting())); }),
      of_kind<Element>("animation",
                       [](Element& e) {
                         // An element without clips answers with an empty line and is not refused.
                         return e.clips_if_any() ? e.clips_if_any()->last_played() : std::string();
                       }),
      of_kind<SoundPlayer>("playing", [](SoundPlayer& s) { return std::string(truth(s.playing())); }),
      of_kind<SoundPlayer>("position", [](SoundPlayer& s) { return number_text(s.position()); }),
      of_kind<SoundPlayer>("stream", [](SoundPlayer& s) { return s.stream(); }),
      of_kind<SoundPlayer>("pitch", [](SoundPlayer& s) { return number_text(s.pitch()); }),
      camera_offset("offset_x", &Vec2::x),
      camera_offset("offset_y", &Vec2::y),
  };
  return readers;
}

}  // namespace

// Looks the path up from the root of the current screen. Null means there is no such element, and
// callers turn it into a refusal that names the path.
Element* Driver::element(const std::string& path) { return host().screen().root().find(path); }

// The checks run from the most basic to the most specific, so the message names the first
// obstacle: a button that is both hidden and disabled is reported as not visible.
Driver::Outcome Driver::press(const Words& words, std::ostream& out) {
  const std::string& path = words[1];
  Element* target = element(path);
  if (!target) return fail("no element at " + path);
  Button* button = target->as_button();
  if (!button) return fail(path + " is not a button");
  if (!button->visible()) return fail(path + " is not visible");
  if (!button->enabled) return fail(path + " is disabled");
  Outcome outcome = press_button(*button);
  // The answer is printed here because run_script stops silently on QUIT; without it a script's
  // output would not show that the press ended the game.
  if (outcome == Outcome::QUIT) out << "quit\n";
  return outcome;
}

// A key as the keyboard gives it: the press of the button it stands for, if any.
Driver::Outcome Driver::key(const Words& words, std::ostream&) {
  // The word is passed on unchecked, unlike a controller button in `pad`, so this command has no
  // refusal of its own for an unknown key.
  host().key(words[1]);
  return check_draws();
}

namespace {
// SDL's names of a game controller's buttons.
bool is_controller_button(std::string_view name) {
  constexpr std::string_view NAMES[] = {
      "a",          "b",           "x",            "y",       "back",    "guide",   "start",
      "leftstick",  "rightstick",  "leftshoulder", "rightshoulder",      "dpup",    "dpdown",
      "dpleft",     "dpright",     "misc1",        "paddle1", "paddle2", "paddle3", "paddle4",
      "touchpad"};
  for (std::string_view known : NAMES) {
    if (known == name) return true;
  }
  return false;
}

// The path of an element as the driver's paths name it: each panel of the main screen by its
// name, and within a panel the layout containers left out (`CombatOptions/QuickStrike`,
// `Skills/Bash/Increase`).
void append_panel_path(const Element& element, std::string& path) {
  // Walks up to the root first and appends names on the way back, so the path reads from the
  // outside in. For a root holding Skills, a pass-through box, Bash and Increase, the box adds
  // nothing and the result is "Skills/Bash/Increase".
  const Element* parent = element.parent();
  if (!parent) return;
  // A panel is a direct child of the root. It keeps its name even when it is pass-through, since
  // its path would otherwise lose its first part.
  const bool panel = !parent->parent();
  if (!panel) append_panel_path(*parent, path);
  if (element.pass_through && !panel) return;
  if (!path.empty()) path += '/';
  path += element.name();
}
}  // namespace

// A button of a connected controller, as the controller gives it.
Driver::Outcome Driver::pad(const Words& words, std::ostream&) {
  // Refused before it reaches the host, so a misspelled name shows up as a failure of its line.
  if (!is_controller_button(words[1])) return fail("no controller button " + words[1]);
  host().pad(words[1]);
  return check_draws();
}

Driver::Outcome Driver::focused(const Words&, std::ostream& out) {
  std::string path;
  if (const Button* button = host().screen().focused_button()) append_panel_path(*button, path);
  // With no button in focus the path stays empty, and "none" still gives the reader a line to
  // read.
  out << (path.empty() ? "none" : path) << '\n';
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::call(const Words& words, std::ostream&) {
  const std::string& op = words[1];
  // Taken out first because a shake needs three real numbers, while the operations of the table
  // take at most one whole number or kind.
  if (op == "ScreenShake.shake") return shake(words);
  std::vector<int> args;
  for (std::size_t i = 2; i < words.size(); ++i) {
    int value = 0;
    // All arguments are parsed before the operation is looked up, so a bad argument is reported
    // even when the operation is unknown too.
    if (!parse_kind(words[i], value)) return fail("not a whole number or kind: " + words[i]);
    args.push_back(value);
  }
  for (const Operation& operation : OPERATIONS) {
    // Name and count must both match. A known operation with the wrong count therefore runs
    // through the table and gets the message after the loop.
    if (operation.name != op || operation.arguments != args.size()) continue;
    const int argument = args.empty() ? 0 : args[0];
    if (operation.refuse) {
      if (std::string refusal = operation.refuse(words[2], argument, op); !refusal.empty()) {
        return fail(refusal);
      }
    }
    operation.run(main(), argument);
    // The rebuild is applied after the operation has returned, not in the midst of it, and before
    // check_draws decides the outcome.
    host().apply_rebuild();
    return check_draws();
  }
  return fail("unknown operation or wrong arguments: " + op);
}

Driver::Outcome Driver::shake(const Words& words) {
  double figures[3] = {};
  // Five words: the command, the operation and its three numbers. The table in `dispatch` sets no
  // upper limit for `call`, so the count has to be checked here.
  if (words.size() != 5) return fail("ScreenShake.shake takes a duration, a frequency and an amplitude");
  for (int i = 0; i < 3; ++i) {
    if (!parse_real(words[2 + i], figures[i])) return fail("not a number: " + words[2 + i]);
  }
  // Zero has to be refused here, because the range check below has 0 as its lower limit and would
  // let it through.
  if (!(figures[0] > 0.0) || !(figures[1] > 0.0)) {
    return fail("a shake needs a duration and a frequency above 0");
  }
  const double most[] = {LONGEST_SHAKE, FASTEST_SHAKE, STRONGEST_SHAKE};
  const char* const what[] = {"a shake's duration", "a shake's frequency", "a shake's amplitude"};
  for (int i = 0; i < 3; ++i) {
    // Only the amplitude may be negative. An amplitude of -5 is compared with -STRONGEST_SHAKE and
    // passes, while a frequency of 2000 exceeds FASTEST_SHAKE, 1000, and is refused.
    const double least = i == 2 ? -most[i] : 0.0;
    if (figures[i] > most[i] || figures[i] < least) {
      return fail(outside(words[2 + i], least, most[i], what[i]));
    }
  }
  main().screen_shake().shake(figures[0], figures[1], figures[2]);
  return check_draws();
}

Driver::Outcome Driver::get(const Words& words, std::ostream& out) {
  const std::string& name = words[1];
  // Record fields are tried first, then those of the screens, then those of the shake. The first
  // two print as plain integers, the last through number_text.
  if (const RecordField* field = record_field(name)) {
    out << *field->value << '\n';
  } else if (int* counter = main_field(main(), name)) {
    out << *counter << '\n';
  } else if (std::optional<double> shake = shake_field(main().screen_shake(), name)) {
    out << number_text(*shake) << '\n';
  } else {
    return fail("unknown field " + name);
  }
  return Outcome::GOING_ON;
}

// Writes the one field and nothing else: values that depend on it are not recalculated here. The
// value is parsed before the field is looked up, so a bad value is reported first.
Driver::Outcome Driver::set(const Words& words, std::ostream&) {
  const std::string& name = words[1];
  const std::string& text = words[2];
  int value = 0;
  if (!parse_kind(text, value)) return fail("not a whole number or kind: " + text);
  if (const RecordField* field = record_field(name)) {
    // A kind, tier or level out of its table would have the game read past the table's end.
    if (value < field->lowest || value > field->highest) {
      return fail(outside(text, field->lowest, field->highest, name));
    }
    *field->value = value;
    return Outcome::GOING_ON;
  }
  // The fields of LevelUp, Skills and LootSelection can be read by `get` but stop here, as do
  // those of the shake, which main_field does not know.
  int* counter = writable_main_field(name) ? main_field(main(), name) : nullptr;
  if (!counter) return fail("unknown or read-only field " + name);
  if (value < -FIELD_LIMIT || value > FIELD_LIMIT) {
    return fail(outside(text, -FIELD_LIMIT, FIELD_LIMIT, name));
  }
  *counter = value;
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::prop(const Words& words, std::ostream& out) {
  const std::string& path = words[1];
  const std::string& name = words[2];
  Element* target = element(path);
  if (!target) return fail("no element at " + path);
  for (const PropertyReader& reader : property_readers()) {
    if (reader.name != name) continue;
    // A matching name is not enough. For "value" on a toggle button, the progress bar's reader
    // gives nothing and the loop goes on to the next reader of that name.
    if (std::optional<std::string> value = reader.read(*target)) {
      out << *value << '\n';
      return Outcome::GOING_ON;
    }
  }
  return fail(path + " has no property " + name);
}

Driver::Outcome Driver::move_time(const Words& words, std::ostream&) {
  double seconds = 0.0;
  if (!parse_real(words[1], seconds)) return fail("not a time: " + words[1]);
  // Serves both `advance` and `frame`. The command word picks the limit as well as the action: 61
  // seconds are fine for `advance` but exceed the 60 of a single `frame`.
  const bool whole_frames = words[0] == "advance";
  const double longest = whole_frames ? LONGEST_ADVANCE : LONGEST_FRAME;
  if (seconds < 0.0) return fail("not a time: " + words[1]);
  if (seconds > longest) return fail(outside(words[1], 0.0, longest, words[0]));
  return whole_frames ? advance(seconds) : run_frame(seconds);
}

Driver::Outcome Driver::queue_draws(const Words& words, std::ostream&) {
  // `draw` takes whole numbers and `drawf` real ones; they go to different queue functions of the
  // random source.
  const bool whole = words[0] == "draw";
  // A line with one bad number queues none of its numbers.
  std::vector<double> numbers;
  for (std::size_t i = 1; i < words.size(); ++i) {
    double real = 0.0;
    int integer = 0;
    if (whole ? !parse_int(words[i], integer) : !parse_real(words[i], real)) {
      return fail("not a number: " + words[i]);
    }
    // Both sorts share one vector. A double holds every 32-bit integer exactly, so the cast back
    // below restores the same number.
    numbers.push_back(whole ? integer : real);
  }
  for (const double number : numbers) {
    if (whole) {
      random().queue_int(static_cast<int>(number));
    } else {
      random().queue_real(number);
    }
  }
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::seed(const Words& words, std::ostream&) {
  std::uint64_t seed = 0;
  if (!parse_seed(words[1], seed)) return fail("not a whole number: " + words[1]);
  random().seed(seed);
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::sounds(const Words&, std::ostream& out) {
  for (const std::string& path : audio().take_started()) out << path << '\n';
  // The number of paths is not known beforehand, so this line closes the list; with no sounds it
  // is the whole answer.
  out << "end\n";
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::print_time(const Words&, std::ostream& out) {
  out << number_text(time()) << '\n';
  return Outcome::GOING_ON;
}

// Writes the record fields as one line of JSON, an object for each record with its fields inside.
// It relies on record_fields listing the fields of a record next to each other; a record that came
// back later would be written as a second object under the same key.
Driver::Outcome Driver::state(const Words&, std::ostream& out) {
  std::string_view record;
  out << '{';
  for (const RecordField& field : record_fields()) {
    if (field.record != record) {
      // At the first field `record` is empty, so nothing is closed. At a later change of record,
      // from Player to Global for example, "}," ends the previous object first.
      out << (record.empty() ? "" : "},") << '"' << field.record << "\":{";
      record = field.record;
    } else {
      out << ',';
    }
    out << '"' << field.field << "\":" << *field.value;
  }
  // Closes the last record and then the whole object, which is balanced only because the list of
  // fields is not empty.
  out << "}}\n";
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::autoplay(const Words& words, std::ostream& out) {
  int runs = 0;
  // Zero and negative counts are refused with the same message as a word that is no number.
  if (!parse_int(words[1], runs) || runs < 1) return fail("not a number of runs: " + words[1]);
  if (runs > MOST_RUNS) return fail(outside(words[1], 1, MOST_RUNS, "autoplay's runs"));
  std::uint64_t seed = 0;
  if (!parse_seed(words[2], seed)) return fail("not a seed: " + words[2]);
  const std::optional<Autoplay::Policy> policy = Autoplay::policy_named(words[3]);
  if (!policy) return fail("no policy " + words[3] + ": random, player or hasty");
  Autoplay bots(*this, seed, *policy);
  // The report is written only when all goes well; after a failure the bots' own error becomes
  // that of the line.
  if (!bots.play(runs)) return fail(bots.error());
  bots.report(out);
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::query(const Words& words, std::ostream& out) {
  const std::string& command = words[0];
  const std::string& path = words[1];
  Element* target = element(path);
  if (!target) return fail("no element at " + path);
  // Null for an element that is no button. `pressable` then answers false, while `enabled`
  // refuses.
  Button* button = target->as_button();
  if (command == "pressable") {
    out << truth(button && button->pressable());
  } else if (command == "visible") {
    out << truth(target->visible());
  } else if (command == "shown") {
    out << truth(target->shown);
  } else if (command == "enabled") {
    if (!button) return fail(path + " is not a button");
    out << truth(button->enabled);
  } else if (auto* label = dynamic_cast<Label*>(target)) {
    // Text is what remains once the other command names are ruled out; the name itself is not
    // compared. A further command sent to this function needs a branch above, or it would print
    // the text.
    out << escaped(label->text);
  } else if (button) {
    out << escaped(button->text);
  } else {
    return fail(path + " has no text");
  }
  out << '\n';
  return Outcome::GOING_ON;
}

Driver::Outcome Driver::dispatch(const Words& words, std::ostream& out) {
  struct Command {
    std::string_view name;
    std::size_t least;  // arguments
    std::size_t most;
    Outcome (Driver::*run)(const Words&, std::ostream&);
  };
  // The complement of 0 is the greatest std::size_t, so no count of arguments exceeds it.
  constexpr std::size_t ANY = ~std::size_t{0};
  static constexpr Command COMMANDS[] = {
      {"advance", 1, 1, &Driver::move_time},  {"frame", 1, 1, &Driver::move_time},
      {"press", 1, 1, &Driver::press},        {"pressable", 1, 1, &Driver::query},
      {"key", 1, 1, &Driver::key},          {"pad", 1, 1, &Driver::pad},
      {"focused", 0, 0, &Driver::focused},
      {"draw", 1, ANY, &Driver::queue_draws}, {"drawf", 1, ANY, &Driver::queue_draws},
      {"seed", 1, 1, &Driver::seed},          {"get", 1, 1, &Driver::get},
      {"set", 2, 2, &Driver::set},            {"call", 1, ANY, &Driver::call},
      {"text", 1, 1, &Driver::query},         {"visible", 1, 1, &Driver::query},
      {"shown", 1, 1, &Driver::query},        {"enabled", 1, 1, &Driver::query},
      {"prop", 2, 2, &Driver::prop},          {"sounds", 0, 0, &Driver::sounds},
      {"time", 0, 0, &Driver::print_time},    {"state", 0, 0, &Driver::state},
      {"autoplay", 3, 3, &Driver::autoplay},
  };
  // Needs at least one word, which run_line makes sure of; with none, the subtraction would wrap
  // around.
  const std::size_t arguments = words.size() - 1;
  for (const Command& command : COMMANDS) {
    if (command.name != words[0]) continue;
    // The commands index their words without checking, so the limits in the table are what makes
    // words[1] to words[3] valid.
    if (arguments < command.least || arguments > command.most) {
      return fail("wrong number of arguments for " + words[0]);
    }
    return (this->*command.run)(words, out);
  }
  return fail("unknown command " + words[0]);
}

Driver::Outcome Driver::run_line(std::string_view line, std::ostream& out) {
  const auto words = split_words(line);
  // The test for emptiness must come first, as words[0] would not exist. A # starts a comment only
  // at the beginning of the first word; later in a line it is part of an ordinary argument.
  if (words.empty() || words[0][0] == '#') return Outcome::GOING_ON;
  return dispatch(words, out);
}

int Driver::run_script(std::istream& script, std::ostream& out, std::ostream& err) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number in an error matches the line in the
    // script.
    ++number;
    switch (run_line(line, out)) {
      case Outcome::GOING_ON: break;
      // A quit ends the script as a success, and the lines after it are not read.
      case Outcome::QUIT: return 0;
      case Outcome::FAILED:
        // Puts the answers given so far ahead of the error when both streams lead to the same
        // place.
        out.flush();
        err << "error: line " << number << ": " << error() << '\n';
        return 1;
    }
  }
  return 0;
}

}  // namespace murk
