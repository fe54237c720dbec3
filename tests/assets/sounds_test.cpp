// Checks of the built sounds, decoded as the game decodes them: every sound the game plays is
// there at 44.1 kHz, effects in mono and music in stereo, under its peak ceiling and at the
// loudness of its kind (measured as broadcasters measure it, by a measure checked here against
// the standard's own test signals); one-shot sounds start and end in silence, every blow lands
// at once and with a critical hit's ring, loops and region music run on into their own start
// without a tick, and the experience bar's sound keeps its content where slowing it down turns
// it into a low hum.
#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "loudness.h"

namespace murk {
namespace {

enum class Kind { effect, loop, music };

struct Sound {
  const char* name;
  Kind kind;
};

// Names the case in test output rather than dumping its bytes.
void PrintTo(const Sound& sound, std::ostream* out) { *out << sound.name; }

constexpr Sound kSounds[] = {
    {"dagger.ogg", Kind::effect},
    {"sword.ogg", Kind::effect},
    {"claymore.ogg", Kind::effect},
    {"zweihander.ogg", Kind::effect},
    {"miss.ogg", Kind::effect},
    {"no_damage.ogg", Kind::effect},
    {"critical_hit.ogg", Kind::effect},
    {"attack_giant_rat.ogg", Kind::effect},
    {"giant_rat_death.ogg", Kind::effect},
    {"medium_hit.ogg", Kind::effect},
    {"skeleton_death.ogg", Kind::effect},
    {"attack_viper_bat.ogg", Kind::effect},
    {"death_viper_bat.ogg", Kind::effect},
    {"attack_ent.ogg", Kind::effect},
    {"death_ent.ogg", Kind::effect},
    {"attack_ice.ogg", Kind::effect},
    {"death_ice.ogg", Kind::effect},
    {"attack_kraken.ogg", Kind::effect},
    {"death_kraken.ogg", Kind::effect},
    {"button_click.ogg", Kind::effect},
    {"level_up.ogg", Kind::effect},
    {"descending_footsteps.ogg", Kind::effect},
    {"zoom_in.ogg", Kind::effect},
    {"anvil.ogg", Kind::effect},
    {"boss_defeated.ogg", Kind::effect},
    {"corruption_chord.ogg", Kind::effect},
    {"deadly_aura.ogg", Kind::effect},
    {"level_up_progress.ogg", Kind::effect},
    {"shimmering.ogg", Kind::loop},
    {"flowing_water.ogg", Kind::loop},
    {"cellar.ogg", Kind::music},
    {"jungle.ogg", Kind::music},
    {"frozen_tundra.ogg", Kind::music},
    {"endless_sea.ogg", Kind::music},
};

constexpr double kRate = 44100.0;

struct Decoded {
  bool ok = false;
  long rate = 0;
  std::vector<std::vector<float>> channels;

  std::size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
};

Decoded decode_file(const std::string& path) {
  Decoded decoded;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return decoded;
  const vorbis_info* info = ov_info(&file, -1);
  decoded.rate = info->rate;
  decoded.channels.resize(static_cast<std::size_t>(info->channels));
  float** pcm = nullptr;
  int section = 0;
  long frames = 0;
  while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
    for (std::size_t c = 0; c < decoded.channels.size(); ++c) {
      decoded.channels[c].insert(decoded.channels[c].end(), pcm[c], pcm[c] + frames);
    }
  }
  decoded.ok = frames == 0 && decoded.frames() > 0;
  ov_clear(&file);
  return decoded;
}

// Within one run of the checks each file is decoded once, however many checks read it.
const Decoded& decoded(const Sound& sound) {
  static std::map<std::string, Decoded> cache;
  auto found = cache.find(sound.name);
  if (found == cache.end()) {
    found = cache.emplace(sound.name, decode_file(std::string(MURKHOLM_ASSET_ROOT) +
                                                  "/assets/audio/" + sound.name))
                .first;
  }
  return found->second;
}

double db(double gain) { return 20.0 * std::log10(std::max(gain, 1e-10)); }

double peak_db(const Decoded& d) {
  double peak = 0.0;
  for (const auto& channel : d.channels) {
    for (const float s : channel) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  }
  return db(peak);
}

// RMS in dBFS over frames [from, to) of all channels.
double rms_db(const Decoded& d, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (const auto& channel : d.channels) {
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(channel[i]) * channel[i];
  }
  return db(std::sqrt(sum / static_cast<double>((to - from) * d.channels.size())));
}

std::vector<Sound> of_kind(std::initializer_list<Kind> kinds) {
  std::vector<Sound> sounds;
  for (const Sound& sound : kSounds) {
    if (std::find(kinds.begin(), kinds.end(), sound.kind) != kinds.end()) sounds.push_back(sound);
  }
  return sounds;
}

std::string test_name(const testing::TestParamInfo<Sound>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class EverySound : public testing::TestWithParam<Sound> {};

TEST_P(EverySound, DecodesAtTheGameRateInItsChannels) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok) << "missing or broken";
  EXPECT_EQ(d.rate, 44100);
  EXPECT_EQ(d.channels.size(), GetParam().kind == Kind::music ? 2U : 1U);
}

// The effects are levelled by loudness to one another, and the music sits well under them.
TEST_P(EverySound, StaysUnderItsPeakCeilingAtTheLoudnessOfItsKind) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok);
  const bool music = GetParam().kind == Kind::music;
  EXPECT_LE(peak_db(d), music ? -4.0 : -3.0);
  const double loudness = synth::integrated_loudness(d.channels);
  if (music) {
    EXPECT_GE(loudness, -26.0);
    EXPECT_LE(loudness, -20.0);
  } else {
    EXPECT_NEAR(loudness, -16.0, 3.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, EverySound, testing::ValuesIn(kSounds), test_name);

class OneShot : public testing::TestWithParam<Sound> {};

// A sound cut off mid-wave clicks as it starts or stops.
TEST_P(OneShot, StartsAndEndsInSilence) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok);
  const std::vector<float>& s = d.channels[0];
  EXPECT_LT(std::fabs(s.front()), 0.01F);
  EXPECT_LT(std::fabs(s.back()), 0.01F);
  EXPECT_LT(d.seconds(), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Audio, OneShot, testing::ValuesIn(of_kind({Kind::effect})), test_name);

class Looping : public testing::TestWithParam<Sound> {};

// The treble of `s` at sample `i`, the sound running on from its end into its start: the
// second difference, which passes little but the top octaves, where a step is heard as a tick.
double treble_at(const std::vector<float>& s, std::ptrdiff_t i) {
  const auto n = static_cast<std::ptrdiff_t>(s.size());
  const auto at = [&](std::ptrdiff_t k) {
    return static_cast<double>(s[static_cast<std::size_t>((k % n + n) % n)]);
  };
  return std::fabs(at(i + 1) - 2.0 * at(i) + at(i - 1));
}

// The player hears the last sample followed by the first: no tick at the wrap, whose treble
// stays under the loudest treble of the 0.1 s on either side of it, and no dip or swell of
// the level across it.
TEST_P(Looping, RunsOnIntoItsStart) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok);
  const auto near = static_cast<std::ptrdiff_t>(0.1 * kRate);
  for (const std::vector<float>& s : d.channels) {
    const double at_seam = std::max(treble_at(s, -1), treble_at(s, 0));
    double loudest_near = 0.0;
    for (std::ptrdiff_t i = 4; i < near; ++i) {
      loudest_near = std::max({loudest_near, treble_at(s, i), treble_at(s, -1 - i)});
    }
    EXPECT_LE(at_seam, loudest_near);
  }
  const auto edge = static_cast<std::size_t>(0.1 * kRate);
  EXPECT_NEAR(rms_db(d, 0, edge), rms_db(d, d.frames() - edge, d.frames()), 4.0);
}

INSTANTIATE_TEST_SUITE_P(Audio, Looping, testing::ValuesIn(of_kind({Kind::loop, Kind::music})),
                         test_name);

// When a blow lands: the start of the first 3 ms of the sound within 6 dB of its loudest 3 ms.
double impact_seconds(const Decoded& d) {
  const std::vector<float>& s = d.channels[0];
  const auto window = static_cast<std::size_t>(0.003 * kRate);
  const std::size_t hop = window / 3;
  std::vector<double> levels;
  for (std::size_t start = 0; start + window <= s.size(); start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) sum += static_cast<double>(s[i]) * s[i];
    levels.push_back(sum);
  }
  const double loudest = *std::max_element(levels.begin(), levels.end());
  std::size_t first = 0;
  while (levels[first] < loudest / 4.0) ++first;
  return static_cast<double>(first * hop) / kRate;
}

constexpr Sound kCriticalHit = {"critical_hit.ogg", Kind::effect};

// The blows of the hero's weapons and of the enemies. Each plays the moment the blow is
// seen to land, a critical hit's ring together with it.
const Sound kBlows[] = {
    {"dagger.ogg", Kind::effect},        {"sword.ogg", Kind::effect},
    {"claymore.ogg", Kind::effect},      {"zweihander.ogg", Kind::effect},
    {"no_damage.ogg", Kind::effect},     {"attack_giant_rat.ogg", Kind::effect},
    {"medium_hit.ogg", Kind::effect},    {"attack_viper_bat.ogg", Kind::effect},
    {"attack_ent.ogg", Kind::effect},    {"attack_ice.ogg", Kind::effect},
    {"attack_kraken.ogg", Kind::effect}, kCriticalHit,
};

class Blow : public testing::TestWithParam<Sound> {};

// Heard late, a blow seems to miss its moment; heard apart from the critical hit's ring, the
// two sound like a double hit.
TEST_P(Blow, LandsAtOnceAndWithACriticalHit) {
  const Decoded& d = decoded(GetParam());
  const Decoded& critical = decoded(kCriticalHit);
  ASSERT_TRUE(d.ok && critical.ok);
  EXPECT_LE(impact_seconds(d), 0.035);
  EXPECT_NEAR(impact_seconds(d), impact_seconds(critical), 0.015);
}

INSTANTIATE_TEST_SUITE_P(Audio, Blow, testing::ValuesIn(kBlows), test_name);

class Music : public testing::TestWithParam<Sound> {};

// The game starts a region's music anywhere in its first minute.
TEST_P(Music, OutlastsItsLatestStart) {
  EXPECT_GE(decoded(GetParam()).seconds(), 90.0);
}

INSTANTIATE_TEST_SUITE_P(Audio, Music, testing::ValuesIn(of_kind({Kind::music})), test_name);

// The energy of `s` in [from, from + length) at `frequency`, by Goertzel's recurrence.
double energy_at(const std::vector<float>& s, std::size_t from, std::size_t length,
                 double frequency) {
  const double coefficient = 2.0 * std::cos(2.0 * 3.14159265358979 * frequency / kRate);
  double a = 0.0;
  double b = 0.0;
  for (std::size_t i = from; i < from + length; ++i) {
    const double next = s[i] + coefficient * a - b;
    b = a;
    a = next;
  }
  return a * a + b * b - coefficient * a * b;
}

struct Spectrum {
  double strongest = 0.0;  // Hz
  double share_in_band = 0.0;
};

Spectrum spectrum_of(const std::vector<float>& s, std::size_t from, std::size_t length,
                     double band_lo, double band_hi) {
  Spectrum spectrum;
  double total = 0.0;
  double in_band = 0.0;
  double best = -1.0;
  for (double f = 50.0; f < 20000.0; f += 50.0) {
    const double e = energy_at(s, from, length, f);
    total += e;
    if (f >= band_lo && f <= band_hi) in_band += e;
    if (e > best) {
      best = e;
      spectrum.strongest = f;
    }
  }
  spectrum.share_in_band = in_band / total;
  return spectrum;
}

// The experience bar plays this sound at 0.04 to 0.05 of its speed, so what is heard is its
// first sixtieth of a second or so, twenty to twenty-five times lower: content between 4 and
// 10 kHz becomes a hum between 200 and 500 Hz, and a rise in it is heard as the bar fills.
TEST(ProgressSound, LiesWhereSlowingItMakesALowRisingHum) {
  const Decoded& d = decoded({"level_up_progress.ogg", Kind::effect});
  ASSERT_TRUE(d.ok);
  ASSERT_GE(d.seconds(), 2.0);
  const std::vector<float>& s = d.channels[0];
  const std::size_t frame = 1024;
  const Spectrum heard_first = spectrum_of(s, 0, frame, 4000.0, 10000.0);
  const Spectrum heard_last = spectrum_of(s, static_cast<std::size_t>(0.045 * kRate), frame,
                                          4000.0, 10000.0);
  EXPECT_GT(heard_first.share_in_band, 0.9);
  EXPECT_GT(heard_last.share_in_band, 0.9);
  EXPECT_GT(heard_last.strongest, heard_first.strongest);
  for (double at = 0.5; at + 0.1 < d.seconds(); at += 0.5) {
    const Spectrum later =
        spectrum_of(s, static_cast<std::size_t>(at * kRate), frame, 4000.0, 10000.0);
    EXPECT_GT(later.share_in_band, 0.9) << "at " << at << " s";
  }
}

// A 1 kHz tone at `db` dBFS (of its peak) for `seconds`, in every channel.
void add_tone(std::vector<std::vector<float>>& channels, double db, double seconds) {
  const double amplitude = std::pow(10.0, db / 20.0);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  for (std::vector<float>& channel : channels) {
    for (std::size_t i = 0; i < count; ++i) {
      channel.push_back(static_cast<float>(amplitude * std::sin(2.0 * 3.14159265358979 * 1000.0 *
                                                                static_cast<double>(i) / kRate)));
    }
  }
}

struct LoudnessCase {
  const char* what;
  int channels;
  std::vector<std::pair<double, double>> tones;  // dBFS, seconds
  double lufs;
};

// The measure of the checks above, against the test signals of EBU Tech 3341 (a stereo tone
// at -23 dBFS reads -23 LUFS, and the gates leave out the quiet stretches around it), and a
// mono sound reading as one channel.
TEST(LoudnessMeasure, ReadsTheStandardsTestSignals) {
  const LoudnessCase cases[] = {
      {"a steady tone", 2, {{-23.0, 20.0}}, -23.0},
      {"a quieter tone", 2, {{-33.0, 20.0}}, -33.0},
      {"quiet stretches under the relative gate", 2, {{-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}},
       -23.0},
      {"near-silence under the absolute gate", 2,
       {{-72.0, 10.0}, {-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}, {-72.0, 10.0}}, -23.0},
      {"louder and quieter halves", 2, {{-26.0, 20.0}, {-20.0, 20.1}, {-26.0, 20.0}}, -23.0},
      {"one channel", 1, {{-23.0, 20.0}}, -26.0},
  };
  for (const LoudnessCase& c : cases) {
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(c.channels));
    for (const auto& [db, seconds] : c.tones) add_tone(channels, db, seconds);
    EXPECT_NEAR(synth::integrated_loudness(channels), c.lufs, 0.1) << c.what;
  }
}

}  // namespace
}  // namespace murk
