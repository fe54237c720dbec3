/*
 * Turns the text of a score into a Score in two stages. First the file and its includes are
 * flattened into one ordered list of statements, each carrying the file and line it came from for
 * error messages. Then a Composer runs them in that order, so a patch must be defined before it is
 * used and a seed acts on what follows it. Patches stay lists of unparsed key and value words
 * until an event is made, which is when ranges are drawn and names checked. The draws depend on
 * the seed and on the number of events made so far, so the same text gives the same score.
 */
#include "score_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "random.h"

namespace murk::synth {
namespace {

// Later pairs override earlier ones, so that a patch can start from another.
using Settings = std::vector<std::pair<std::string, std::string>>;

// `where` is "path:line" of the statement's first line, also for words from its continuation
// lines. `words` has at least one entry, because a statement starts with a character that is not
// blank; code below reads words[0] without a check.
struct Statement {
  std::string where;
  std::vector<std::string> words;
};

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw std::runtime_error(where + ": " + message);
}

// Words split at blanks; a double-quoted run is one word without its quotes.
std::vector<std::string> split_words(const std::string& text, const std::string& where) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == '"') {
      // A quote opens a quoted run only at the start of a word; inside a word it is an ordinary
      // character. The closing quote ends the word even when no blank follows, and "" gives an
      // empty word.
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string::npos) fail(where, "unclosed quote");
      words.push_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t end = i;
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
      words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// A comment runs from a `#` at the start of a line or after a blank: the # of a sharp such as
// f#3 is part of its note.
std::size_t comment_start(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return i;
  }
  return line.size();
}

// A line that starts with a blank continues the statement above it (a quoted run may go on
// over such lines).
void read_statements(const std::filesystem::path& path, std::vector<Statement>& statements,
                     std::vector<std::string>& files) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  files.push_back(path.string());
  struct Text {
    std::string where;
    std::string text;
  };
  std::vector<Text> texts;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path.string() + ":" + std::to_string(number);
    // Comments are cut line by line before quotes are looked at, so a # after a blank ends the
    // line inside a quoted run too.
    line.erase(comment_start(line));
    // Blank and comment lines are skipped without ending the statement, so a continuation may
    // follow them. The \r covers files with CRLF line ends.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (std::isspace(static_cast<unsigned char>(line[0]))) {
      if (texts.empty()) fail(where, "a continued line with nothing to continue");
      texts.back().text += " " + line;
    } else {
      texts.push_back({where, line});
    }
  }
  // Includes are expanded only once this file's lines are joined. Their statements land exactly
  // where the include stood, so patches from an included file are known to the lines below it.
  for (const Text& text : texts) {
    Statement statement{text.where, split_words(text.text, text.where)};
    if (statement.words[0] == "include") {
      if (statement.words.size() != 2) fail(statement.where, "include takes one file");
      // The name is relative to the directory of the including file, not to the working directory.
      read_statements(path.parent_path() / statement.words[1], statements, files);
    } else {
      statements.push_back(std::move(statement));
    }
  }
}

// A plain number, or a note name such as a4, f#3 or bb2 read as its frequency.
double number_of(const std::string& word, const std::string& where) {
  if (word.size() >= 2 && word[0] >= 'a' && word[0] <= 'g') {
    // Semitones above C, indexed from the letter a, because octave numbers step up at C and not at
    // A.
    static constexpr std::array<int, 7> kSemitones = {9, 11, 0, 2, 4, 5, 7};
    int semitone = kSemitones[static_cast<std::size_t>(word[0] - 'a')];
    std::size_t at = 1;
    // The increment happens as the sign is read, so the octave starts after it. In bb2 the first b
    // is the note and the second the flat: 11 - 1 = 10.
    if (word[at] == '#' || word[at] == 'b') semitone += word[at++] == '#' ? 1 : -1;
    const std::string octave = word.substr(at);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
      fail(where, "not a note: " + word);
    }
    // a4 gives 12 * 5 + 9 = 69 and so 440 Hz; f#3 gives 12 * 4 + 6 = 54, which is 15 semitones
    // lower, about 185 Hz.
    const int midi = 12 * (octave[0] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  }
  std::size_t used = 0;
  double value = 0.0;
  // stod throws invalid_argument or out_of_range, both of them logic_errors. It also stops quietly
  // at the first character it cannot use, hence the check of `used` below, which rejects a word
  // such as 3x.
  try {
    value = std::stod(word, &used);
  } catch (const std::logic_error&) {
    fail(where, "not a number: " + word);
  }
  if (used != word.size()) fail(where, "not a number: " + word);
  return value;
}

// A value or a range `lo..hi` drawn afresh for every event; ranges of frequencies are drawn
// evenly in pitch rather than in Hz.
double draw(const std::string& word, bool logarithmic, Random& random, const std::string& where) {
  const std::size_t dots = word.find("..");
  // A plain value takes nothing from the generator. Turning it into a range therefore shifts the
  // draws of the settings after it in the same event.
  if (dots == std::string::npos) return number_of(word, where);
  const double lo = number_of(word.substr(0, dots), where);
  const double hi = number_of(word.substr(dots + 2), where);
  // For 100..400 a draw of 0.5 gives 200, not 250. The ratio needs both ends above zero; other
  // ranges are drawn linearly.
  if (logarithmic && lo > 0.0 && hi > 0.0) {
    return lo * std::pow(hi / lo, random.unit());
  }
  return random.between(lo, hi);
}

// One numeric setting: its name in the score, whether its ranges are drawn by ratio, and how it is
// stored. The setter is a plain function pointer, so the lambdas in the table must not capture
// anything.
struct NumberKey {
  std::string_view name;
  bool logarithmic;
  void (*set)(Patch&, double);
};

// A new numeric setting needs just a line here, as apply looks names up in this table. `unison`
// drops the fraction, so a range 1..4 yields 1, 2 or 3 but not 4.
constexpr std::array kNumberKeys = {
    NumberKey{"pitch", true, [](Patch& p, double v) { p.frequency = v; }},
    NumberKey{"bend", false, [](Patch& p, double v) { p.bend = v; }},
    NumberKey{"glide", false, [](Patch& p, double v) { p.glide = v; }},
    NumberKey{"vibrato", false, [](Patch& p, double v) { p.vibrato = v; }},
    NumberKey{"vibrato_rate", false, [](Patch& p, double v) { p.vibrato_rate = v; }},
    NumberKey{"jitter", false, [](Patch& p, double v) { p.jitter = v; }},
    NumberKey{"jitter_rate", true, [](Patch& p, double v) { p.jitter_rate = v; }},
    NumberKey{"unison", false, [](Patch& p, double v) { p.unison = static_cast<int>(v); }},
    NumberKey{"detune", false, [](Patch& p, double v) { p.detune = v; }},
    NumberKey{"tilt", false, [](Patch& p, double v) { p.tilt = v; }},
    NumberKey{"damping", false, [](Patch& p, double v) { p.damping = v; }},
    NumberKey{"fm_ratio", false, [](Patch& p, double v) { p.fm_ratio = v; }},
    NumberKey{"fm_index", false, [](Patch& p, double v) { p.fm_index = v; }},
    NumberKey{"fm_decay", false, [](Patch& p, double v) { p.fm_decay = v; }},
    NumberKey{"breath", false, [](Patch& p, double v) { p.breath = v; }},
    NumberKey{"rasp", false, [](Patch& p, double v) { p.rasp = v; }},
    NumberKey{"rasp_rate", true, [](Patch& p, double v) { p.rasp_rate = v; }},
    NumberKey{"drive", false, [](Patch& p, double v) { p.drive = v; }},
    NumberKey{"cutoff", true, [](Patch& p, double v) { p.cutoff = v; }},
    NumberKey{"cutoff_to", true, [](Patch& p, double v) { p.cutoff_to = v; }},
    NumberKey{"sweep", false, [](Patch& p, double v) { p.sweep = v; }},
    NumberKey{"q", false, [](Patch& p, double v) { p.q = v; }},
    NumberKey{"formant", true, [](Patch& p, double v) { p.formant = v; }},
    NumberKey{"formant_gain", false, [](Patch& p, double v) { p.formant_gain = v; }},
    NumberKey{"formant_q", false, [](Patch& p, double v) { p.formant_q = v; }},
    NumberKey{"tremolo", false, [](Patch& p, double v) { p.tremolo = v; }},
    NumberKey{"tremolo_rate", false, [](Patch& p, double v) { p.tremolo_rate = v; }},
    NumberKey{"attack", false, [](Patch& p, double v) { p.envelope.attack = v; }},
    NumberKey{"decay", false, [](Patch& p, double v) { p.envelope.decay = v; }},
    NumberKey{"sustain", false, [](Patch& p, double v) { p.envelope.sustain = v; }},
    NumberKey{"release", false, [](Patch& p, double v) { p.envelope.release = v; }},
    NumberKey{"length", false, [](Patch& p, double v) { p.length = v; }},
    NumberKey{"gain", false, [](Patch& p, double v) { p.gain = v; }},
    NumberKey{"pan", false, [](Patch& p, double v) { p.pan = v; }},
    NumberKey{"send", false, [](Patch& p, double v) { p.send = v; }},
};

// The word must match a name exactly, so these settings take no ranges. No return is needed at the
// end because fail does not return.
template <typename Value, std::size_t N>
Value choice(const std::array<std::pair<std::string_view, Value>, N>& names,
             const std::string& word, const std::string& where) {
  for (const auto& [name, value] : names) {
    if (name == word) return value;
  }
  fail(where, "not a choice here: " + word);
}

constexpr std::array<std::pair<std::string_view, Source>, 5> kSources = {{
    {"sine", Source::sine}, {"saw", Source::saw}, {"square", Source::square},
    {"triangle", Source::triangle}, {"noise", Source::noise}}};
constexpr std::array<std::pair<std::string_view, NoiseColour>, 3> kColours = {{
    {"white", NoiseColour::white}, {"pink", NoiseColour::pink}, {"brown", NoiseColour::brown}}};
constexpr std::array<std::pair<std::string_view, FilterMode>, 4> kFilters = {{
    {"none", FilterMode::none}, {"lowpass", FilterMode::lowpass},
    {"highpass", FilterMode::highpass}, {"bandpass", FilterMode::bandpass}}};

// Writes one setting into the patch. Names are checked here and not where a patch is defined, so a
// misspelt key is reported at the statement that plays the patch, and not at all if nothing plays
// it.
void apply(Patch& patch, const std::string& key, const std::string& value, Random& random,
           const std::string& where) {
  if (key == "source") {
    patch.source = choice(kSources, value, where);
  } else if (key == "colour") {
    patch.colour = choice(kColours, value, where);
  } else if (key == "filter") {
    patch.filter = choice(kFilters, value, where);
  } else if (key == "partials") {
    // A later list replaces an earlier one instead of adding to it, as with other settings. Its
    // ratios are read as plain numbers, without ranges.
    patch.partials.clear();
    std::stringstream list(value);
    std::string ratio;
    while (std::getline(list, ratio, ',')) patch.partials.push_back(number_of(ratio, where));
  } else {
    const auto* found = std::find_if(kNumberKeys.begin(), kNumberKeys.end(),
                                     [&](const NumberKey& k) { return k.name == key; });
    if (found == kNumberKeys.end()) fail(where, "unknown setting: " + key);
    found->set(patch, draw(value, found->logarithmic, random, where));
  }
}

// Pairs of key and value from `words[first]` on.
Settings settings_of(const Statement& statement, std::size_t first) {
  const std::vector<std::string>& words = statement.words;
  // The subtraction is unsigned, so callers must make sure that there are at least `first` words.
  if ((words.size() - first) % 2 != 0) fail(statement.where, "a setting without its value");
  Settings settings;
  for (std::size_t i = first; i < words.size(); i += 2) settings.emplace_back(words[i], words[i + 1]);
  return settings;
}

// Removes `key` from the settings and gives its last value.
std::optional<std::string> take(Settings& settings, const std::string& key) {
  std::optional<std::string> value;
  // Every pair with this key is removed, not just the last, or the remaining ones would reach
  // apply as unknown settings.
  std::erase_if(settings, [&](const auto& pair) {
    if (pair.first != key) return false;
    value = pair.second;
    return true;
  });
  return value;
}

// Carries out statements one after another and gathers the result in `score`. What passes from one
// statement to the next is the score so far, the patches by name, the seed and the count of
// events.
class Composer {
 public:
  void run(const Statement& statement);
  Score score;

 private:
  void add_event(const Settings& settings, double start, double accent, const std::string& where);
  void settle(Settings& settings, std::initializer_list<std::pair<std::string_view, double*>> keys,
              const std::string& where);
  void play(const Statement& statement, Settings settings);
  void scatter(const Statement& statement, Settings settings);
  void melody(const Statement& statement, Settings settings);
  Settings patch_settings(const Statement& statement) const;

  // Each patch is stored with the settings of its base already copied in, so redefining the base
  // later does not change it.
  std::map<std::string, Settings> patches_;
  std::uint64_t seed_ = 1;
  // Runs on through the whole score, also across a new seed, so that repeated statements draw
  // different values. Inserting an event renumbers those after it and so changes their draws.
  std::uint64_t events_made_ = 0;
};

// The patch's settings followed by the statement's own, which win because they are applied later.
// The stored patch is copied and stays as it was.
Settings Composer::patch_settings(const Statement& statement) const {
  if (statement.words.size() < 2) fail(statement.where, statement.words[0] + " names a patch");
  const auto found = patches_.find(statement.words[1]);
  if (found == patches_.end()) fail(statement.where, "no patch " + statement.words[1]);
  Settings settings = found->second;
  const Settings more = settings_of(statement, 2);
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

// Takes the statement's own keys out of the settings, drawing each once for the statement.
void Composer::settle(Settings& settings,
                      std::initializer_list<std::pair<std::string_view, double*>> keys,
                      const std::string& where) {
  // Seeded without advancing the event count, so these draws leave those of the events alone.
  // Values are drawn in the order of `keys`, not in the order written, and a key that is missing
  // keeps the caller's default.
  Random random(seed_ * 7919 + events_made_);
  for (const auto& [key, target] : keys) {
    if (const auto value = take(settings, std::string(key))) *target = draw(*value, false, random, where);
  }
}

void Composer::add_event(const Settings& settings, double start, double accent,
                         const std::string& where) {
  if (start < 0.0) fail(where, "a voice cannot start before the sound does");
  // The count is raised first, so numbering starts at 1. The multiplier is odd, so under one seed
  // different event numbers give different generator states.
  Random random(Random(seed_).next() ^ (0x9E3779B97F4A7C15ULL * ++events_made_));
  Event event;
  for (const auto& [key, value] : settings) apply(event.patch, key, value, random, where);
  // Added after the settings, so an accent in dB shifts whatever gain the patch or the statement
  // gave.
  event.patch.gain += accent;
  event.start = start;
  // Drawn last, so the voice's seed also depends on how many ranges the settings held.
  event.seed = random.next();
  score.events.push_back(std::move(event));
}

// Places copies at a fixed spacing: at 1, repeat 3, every 0.5 starts them at 1, 1.5 and 2. Timing
// is drawn once for the statement, while ranges in the patch are drawn anew for each copy. A
// fraction in `repeat` is dropped.
void Composer::play(const Statement& statement, Settings settings) {
  double at = 0.0, repeat = 1.0, every = 0.0;
  settle(settings, {{"at", &at}, {"repeat", &repeat}, {"every", &every}}, statement.where);
  for (int k = 0; k < static_cast<int>(repeat); ++k) {
    add_event(settings, at + k * every, 0.0, statement.where);
  }
}

void Composer::scatter(const Statement& statement, Settings settings) {
  double from = 0.0, to = 0.0, count = 0.0;
  settle(settings, {{"from", &from}, {"to", &to}, {"count", &count}}, statement.where);
  // One generator supplies all the start times, apart from those that add_event makes for the
  // settings. Without a `count` the statement adds nothing.
  Random random(seed_ ^ (0xD1B54A32D192ED03ULL * (events_made_ + 1)));
  for (int k = 0; k < static_cast<int>(count); ++k) {
    add_event(settings, random.between(from, to), 0.0, statement.where);
  }
}

// Notes such as "d4:2 f4 - a3+e4:4@-6": each a note or a chord joined by +, then how many
// steps it lasts and an accent in dB; `-` rests.
void Composer::melody(const Statement& statement, Settings settings) {
  // The notes leave the settings first, because what remains after settle is applied to each
  // event, where `notes` would be an unknown setting.
  const std::optional<std::string> notes = take(settings, "notes");
  if (!notes) fail(statement.where, "a melody needs its notes");
  double at = 0.0, step = 0.5, legato = 1.0, repeat = 1.0, every = 0.0;
  settle(settings,
         {{"at", &at}, {"step", &step}, {"legato", &legato}, {"repeat", &repeat}, {"every", &every}},
         statement.where);
  const std::vector<std::string> tokens = split_words(*notes, statement.where);
  for (int k = 0; k < static_cast<int>(repeat); ++k) {
    // `every` is the distance between the starts of two passes and is not derived from the notes;
    // left at 0, all passes sound together.
    double time = at + k * every;
    for (const std::string& token : tokens) {
      std::string body = token;
      double accent = 0.0;
      double steps = 1.0;
      // The accent is cut off before the step count, or the number after the colon would still
      // carry it. With step 0.5, a3+e4:4@-6 leaves accent -6, then 4 steps, then the chord a3+e4:
      // two events at the same time, each 2 long at legato 1.
      if (const std::size_t sign = body.find('@'); sign != std::string::npos) {
        accent = number_of(body.substr(sign + 1), statement.where);
        body.erase(sign);
      }
      if (const std::size_t colon = body.find(':'); colon != std::string::npos) {
        steps = number_of(body.substr(colon + 1), statement.where);
        body.erase(colon);
      }
      // A rest makes no event but still moves the time on, so -:2 leaves a gap of two steps.
      if (body != "-") {
        std::stringstream chord(body);
        std::string note;
        while (std::getline(chord, note, '+')) {
          Settings voiced = settings;
          // Appended last, so the note's pitch and length override those of the patch. The note
          // passes through draw like other values, so a range such as d4..f4 works here as well.
          voiced.emplace_back("pitch", note);
          voiced.emplace_back("length", std::to_string(steps * step * legato));
          add_event(voiced, time, accent, statement.where);
        }
      }
      // Legato is left out on purpose of the timing: at 0.5 the notes sound for half their steps
      // while the rhythm stays the same.
      time += steps * step;
    }
  }
}

// Word counts are part of the conditions for `length`, `seed` and `loop`, so one of these with the
// wrong number of words ends in the last branch as not a statement.
void Composer::run(const Statement& statement) {
  const std::string& verb = statement.words[0];
  const std::string& where = statement.where;
  if (verb == "effect" || verb == "music") {
    score.kind = verb == "effect" ? Kind::effect : Kind::music;
  } else if (verb == "length" && statement.words.size() == 2) {
    score.length = number_of(statement.words[1], where);
  } else if (verb == "seed" && statement.words.size() == 2) {
    // The fraction is dropped. Events already made keep the draws they got from the earlier seed.
    seed_ = static_cast<std::uint64_t>(number_of(statement.words[1], where));
  } else if (verb == "loop" && statement.words.size() == 1) {
    score.loop = true;
  } else if (verb == "reverb" || verb == "echo") {
    Settings settings = settings_of(statement, 1);
    if (verb == "reverb") {
      ReverbSettings& r = score.reverb;
      // The targets are the score's own fields, so keys left out keep their value and a second
      // statement changes just what it names.
      settle(settings, {{"room", &r.room}, {"damp", &r.damp}, {"width", &r.width}, {"level", &r.level}},
             where);
    } else {
      EchoSettings& e = score.echo;
      settle(settings, {{"time", &e.time}, {"feedback", &e.feedback}, {"level", &e.level}}, where);
    }
    // Unlike the playing statements, these have no patch to take the remaining settings, so
    // anything left over is an error.
    if (!settings.empty()) fail(where, "unknown setting of the " + verb + ": " + settings[0].first);
  } else if (verb == "patch") {
    if (statement.words.size() < 2) fail(where, "a patch needs a name");
    Settings settings;
    std::size_t first = 2;
    // Here `from` is a base patch only as the third word with a name after it. The base's settings
    // are copied before the new patch is stored, so a patch may also be redefined from itself.
    if (statement.words.size() >= 4 && statement.words[2] == "from") {
      const auto base = patches_.find(statement.words[3]);
      if (base == patches_.end()) fail(where, "no patch " + statement.words[3]);
      settings = base->second;
      first = 4;
    }
    const Settings own = settings_of(statement, first);
    settings.insert(settings.end(), own.begin(), own.end());
    patches_[statement.words[1]] = std::move(settings);
  } else if (verb == "play") {
    play(statement, patch_settings(statement));
  } else if (verb == "scatter") {
    scatter(statement, patch_settings(statement));
  } else if (verb == "melody") {
    melody(statement, patch_settings(statement));
  } else {
    fail(where, "not a statement: " + verb);
  }
}

}  // namespace

// Reads all files before the first statement runs, so `files` is complete by then. It names the
// score first and an including file before what it includes. A new Composer for each call keeps
// patches, seed and count from leaking between scores.
ReadScore read_score(const std::string& path) {
  std::vector<Statement> statements;
  ReadScore read;
  read_statements(path, statements, read.files);
  Composer composer;
  for (const Statement& statement : statements) composer.run(statement);
  read.score = std::move(composer.score);
  return read;
}

}  // namespace murk::synth
