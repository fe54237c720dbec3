// Checks of the built sounds, decoded as the game decodes them: every sound the game plays is
// there at 44.1 kHz, effects in mono and music in stereo, under its peak ceiling and at the
// loudness of its kind; one-shot sounds start and end in silence, loops and region music run
// on into their own start without a jump, and the experience bar's sound keeps its content
// where slowing it down turns it into a low hum.
#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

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

// A short effect is as loud as its loudest 0.4 s, however long its tail.
double loudness_db(const Decoded& d) {
  const std::size_t window = std::min(d.frames(), static_cast<std::size_t>(0.4 * kRate));
  double loudest = -200.0;
  for (std::size_t start = 0; start + window <= d.frames(); start += window / 8 + 1) {
    loudest = std::max(loudest, rms_db(d, start, start + window));
  }
  return std::max(loudest, rms_db(d, d.frames() - window, d.frames()));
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

TEST_P(EverySound, StaysUnderItsPeakCeilingAtTheLoudnessOfItsKind) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok);
  const bool music = GetParam().kind == Kind::music;
  EXPECT_LE(peak_db(d), music ? -4.0 : -3.0);
  const double loudness = music ? rms_db(d, 0, d.frames()) : loudness_db(d);
  EXPECT_NEAR(loudness, music ? -18.0 : -16.0, 2.5);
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

// The player hears the last sample followed by the first: that step must look like any other
// step of the sound, and the level must not dip or swell across it.
TEST_P(Looping, RunsOnIntoItsStart) {
  const Decoded& d = decoded(GetParam());
  ASSERT_TRUE(d.ok);
  for (const std::vector<float>& s : d.channels) {
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::pow(s[i] - s[i - 1], 2.0);
    const double typical = std::sqrt(sum / static_cast<double>(s.size() - 1));
    EXPECT_LE(std::fabs(s.front() - s.back()), 4.0 * typical);
  }
  const auto edge = static_cast<std::size_t>(0.1 * kRate);
  EXPECT_NEAR(rms_db(d, 0, edge), rms_db(d, d.frames() - edge, d.frames()), 4.0);
}

INSTANTIATE_TEST_SUITE_P(Audio, Looping, testing::ValuesIn(of_kind({Kind::loop, Kind::music})),
                         test_name);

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

}  // namespace
}  // namespace murk
