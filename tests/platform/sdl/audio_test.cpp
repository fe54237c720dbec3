// OpenAL sound: silence without a device or a sound, seeking to the sample, pitch that
// changes while a voice plays, loops, and one-shots that are discarded once they end.
#include "platform/sdl/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace murk {
namespace {

namespace fs = std::filesystem;

// Writes real Ogg Vorbis tones to a folder of its own for each test and plays them through
// OpenAlAudio on a loopback device. Sound moves on only when a test calls render, so places and
// loudness can be checked against exact amounts of time. The collect call stands for the
// once-a-frame upkeep: it feeds streamed sounds and discards one-shots that have ended, so a test
// renders first and collects after. One rate serves the files and the device, which makes a second
// of sound a second of rendering at pitch 1.
constexpr int RATE = 44100;

// Moves finished pages from the stream to the file until none is left. Without flush only pages
// that are full enough come out; with it, a part-filled last page does too.
void write_pages(ogg_stream_state& stream, std::FILE* file, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
  }
}

// Encodes `seconds` of a mono 440 Hz tone at 44.1 kHz as Ogg Vorbis.
void write_tone(const fs::path& path, double seconds) {
  vorbis_info info;
  vorbis_info_init(&info);
  // A failed assertion returns from this helper alone, and the calling test runs on.
  ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, RATE, 0.3f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, header_comment, header_code, packet;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  // A Vorbis stream must open with these three header packets, in this order.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);

  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // Flushed so that the sound's own packets begin on a fresh page, as the format requires.
  write_pages(stream, file, true);
  const long frames = std::lround(seconds * RATE);
  // The bound is <= so that one more pass runs with a count of 0. For 0.5 s, 22050 frames go in as
  // 21 blocks of 1024 and one of 546, and then comes the pass that ends the stream.
  for (long done = 0; done <= frames;) {
    const long count = std::min(1024L, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        // The phase is taken from the frame's place in the whole sound, so the tone runs on
        // without a click between blocks.
        buffer[0][i] = static_cast<float>(
            0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(done + i) / RATE));
      }
    }
    // A count of 0 marks the end of the stream.
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    // After the pass with a count of 0, adding 1 takes done past frames and ends the loop.
    done += count > 0 ? count : 1;
    // One write may complete no block or several, and a block may yield several packets, so both
    // are drained before more sound goes in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        write_pages(stream, file, false);
      }
    }
  }
  write_pages(stream, file, true);
  std::fclose(file);
  ogg_stream_clear(&stream);
  // Cleared in the reverse order of setting up: the block refers to the dsp state, and that to the
  // info.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// Audio on OpenAL Soft's loopback device, which mixes only when told to, so positions move
// by exactly the samples that a test renders.
class AudioTest : public testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time out of each other's
  // folders.
  AudioTest()
      : root_(fs::temp_directory_path() /
              ("murkholm-audio-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(root_ / "assets" / "audio");
  }
  ~AudioTest() override {
    // The audio goes before its folder, as a long sound plays from its file.
    audio_.reset();
    fs::remove_all(root_);
  }

  // Sets up the audio that the test uses and keeps the device, which render needs. The attributes
  // ask for stereo 16-bit samples at RATE, the layout of render's buffer, and the list must end
  // with 0.
  OpenAlAudio& loopback_audio() {
    device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    EXPECT_NE(device_, nullptr);
    static constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_SHORT_SOFT,
                                            ALC_FREQUENCY,
                                            RATE,
                                            0};
    audio_ = std::make_unique<OpenAlAudio>(root_.string() + "/", device_, ATTRIBUTES);
    EXPECT_FALSE(audio_->silent());
    return *audio_;
  }

  // Mixes that much time and so moves every playing sound on. The buffer holds two samples a frame
  // while OpenAL counts frames: 0.1 s is 4410 frames in 8820 samples.
  std::vector<ALshort> render(double seconds) {
    std::vector<ALshort> samples(static_cast<std::size_t>(std::lround(seconds * RATE)) * 2);
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    return samples;
  }
  // The mixer dithers its output: silence is within a step or two of 0.
  static constexpr int SILENCE = 2;
  // The loudest sample of the mix over 0.1 s, once a change of gain has settled.
  int loudness() {
    // Each call moves playback on by 0.15 s in all, so a sound measured several times must be long
    // enough to last.
    render(0.05);
    int peak = 0;
    // At 440 Hz one wave takes about 100 frames, so 4410 frames hold some 44 of them and the peak
    // is sure to be met.
    for (const ALshort sample : render(0.1)) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
  }

  fs::path root_;
  ALCdevice* device_ = nullptr;
  std::unique_ptr<OpenAlAudio> audio_;
};

// Each message ends its line, so the number of line breaks is the number of messages.
int lines_in(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilent) {
  write_tone(root_ / "assets/audio/tone.ogg", 0.5);
  testing::internal::CaptureStderr();
  OpenAlAudio audio(root_.string() + "/", nullptr, nullptr);
  audio.play_one_shot("assets/audio/tone.ogg");
  audio.play_one_shot("assets/audio/missing.ogg");
  const auto voice = audio.open_voice();
  voice->load("assets/audio/tone.ogg");
  voice->set_pitch(0.5);
  voice->play(0.25);
  audio.collect();
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(audio.silent());
  // The one line is about the device. Neither the missing file nor the voice adds another.
  EXPECT_EQ(lines_in(messages), 1) << messages;
  EXPECT_NE(messages.find("runs silent"), std::string::npos) << messages;
  EXPECT_FALSE(voice->playing());
  // The voice keeps the place that play was given, even though nothing sounds.
  EXPECT_EQ(voice->position(), 0.25);
  EXPECT_EQ(audio.one_shots_playing(), 0u);
}

TEST_F(AudioTest, SoundThatCannotBeLoadedIsNamedOnceAndStaysSilent) {
  std::ofstream(root_ / "assets/audio/broken.ogg") << "not a sound at all";
  std::ofstream(root_ / "assets/audio/empty.ogg");
  const fs::path cut = root_ / "assets/audio/cut.ogg";
  write_tone(cut, 2.0);
  // Half the file still begins with valid headers, so this case is told apart from one that is not
  // Ogg Vorbis at all.
  fs::resize_file(cut, fs::file_size(cut) / 2);
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {{"assets/audio/missing.ogg", "No such file"},
                        {"assets/audio/broken.ogg", "not Ogg Vorbis"},
                        {"assets/audio/empty.ogg", "the file is empty"},
                        {"assets/audio/cut.ogg", "cut short"}};
  OpenAlAudio& audio = loopback_audio();
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    // Two one-shots and a voice ask for the same path, and together they may report it only once.
    audio.play_one_shot(c.path);
    audio.play_one_shot(c.path);
    const auto voice = audio.open_voice();
    voice->load(c.path);
    voice->play(0.0);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines_in(messages), 1) << messages;
    // Finding the text at place 0 means that the message begins with it.
    EXPECT_EQ(messages.rfind(std::string("murkholm: cannot load ") + c.path + ": ", 0), 0u)
        << messages;
    EXPECT_NE(messages.find(c.reason), std::string::npos) << messages;
    EXPECT_FALSE(voice->playing()) << c.path;
    EXPECT_EQ(audio.one_shots_playing(), 0u) << c.path;
  }
}

TEST_F(AudioTest, VoicePlaysAndSeeksToTheSample) {
  write_tone(root_ / "assets/audio/music.ogg", 3.0);
  OpenAlAudio& audio = loopback_audio();
  const auto voice = audio.open_voice();
  voice->load("assets/audio/music.ogg");
  voice->play(1.25);
  EXPECT_TRUE(voice->playing());
  EXPECT_DOUBLE_EQ(voice->position(), 1.25);
  render(0.1);
  // The steps are whole numbers of samples: 1.25 s is 55125, and 4410 more make 59535, which is
  // 1.35 s. That is why the places can be compared without a tolerance.
  EXPECT_DOUBLE_EQ(voice->position(), 1.35);
  voice->seek(2.5);
  EXPECT_DOUBLE_EQ(voice->position(), 2.5);
  render(0.25);
  EXPECT_DOUBLE_EQ(voice->position(), 2.75);

  voice->stop();
  EXPECT_FALSE(voice->playing());
  EXPECT_DOUBLE_EQ(voice->position(), 2.75);
  voice->seek(0.5);
  EXPECT_DOUBLE_EQ(voice->position(), 0.5);
  render(0.1);
  EXPECT_DOUBLE_EQ(voice->position(), 0.5) << "a stopped voice stays put";
  voice->play(0.75);
  render(0.05);
  EXPECT_DOUBLE_EQ(voice->position(), 0.8);
}

// A sound longer than ten seconds plays from its file through a few queued buffers, kept
// fed once a frame: its place moves sample for sample across them, and it seeks, loops and
// ends as a decoded one does. A frame that comes too late leaves a gap, not a jump.
TEST_F(AudioTest, LongSoundStreamsFromItsFile) {
  write_tone(root_ / "assets/audio/long.ogg", 12.0);
  OpenAlAudio& audio = loopback_audio();
  const auto voice = audio.open_voice(SoundChannel::MUSIC);
  voice->load("assets/audio/long.ogg");
  const auto frames_for = [&](double seconds) {
    // Sixty frames make 3 s. Rounding keeps a quotient that falls just short of a whole number
    // from costing a frame, and collect follows each render to refill the queued buffers.
    for (int frame = 0; frame < std::lround(seconds / 0.05); ++frame) {
      render(0.05);
      audio.collect();
    }
  };
  voice->play(2.0);
  frames_for(3.0);
  EXPECT_TRUE(voice->playing());
  EXPECT_DOUBLE_EQ(voice->position(), 5.0);
  voice->seek(11.5);
  frames_for(0.25);
  EXPECT_DOUBLE_EQ(voice->position(), 11.75);
  // Starts at 11.75 with only 0.25 s left, so the sound ends halfway through these frames.
  frames_for(0.5);
  EXPECT_FALSE(voice->playing());
  EXPECT_DOUBLE_EQ(voice->position(), 12.0) << "an ended sound stands at its end";

  voice->set_looping(true);
  voice->play(11.8);
  frames_for(0.5);
  EXPECT_TRUE(voice->playing());
  // From 11.8, half a second reaches 12.3, which is 0.3 into the second round.
  EXPECT_NEAR(voice->position(), 0.3, 1.0 / RATE) << "a loop reads on from its start";
  voice->play(25.0);
  // 25 is two rounds of 12 and 1 more.
  EXPECT_NEAR(voice->position(), 1.0, 1.0 / RATE) << "a loop starts within itself";

  // Three seconds pass without a collect, more than the queued buffers hold, so the voice runs dry
  // until the collect below feeds it.
  render(3.0);
  audio.collect();
  EXPECT_TRUE(voice->playing()) << "a stream that ran dry starts again";
  const double after_the_gap = voice->position();
  EXPECT_GT(after_the_gap, 1.0);
  // A place below 3.0 shows that the time spent dry was not counted as played. Where exactly it
  // stands depends on the buffers, so the checks that follow are relative to it.
  EXPECT_LT(after_the_gap, 3.0);
  frames_for(0.5);
  EXPECT_NEAR(voice->position(), after_the_gap + 0.5, 1.0 / RATE);

  voice->stop();
  render(0.2);
  // A collect restarts a stream that ran dry, but it must not restart one that was stopped.
  audio.collect();
  EXPECT_FALSE(voice->playing());
  EXPECT_NEAR(voice->position(), after_the_gap + 0.5, 1.0 / RATE) << "a stopped voice stays put";
}

// A short sound is decoded when it first plays, and every voice that loaded it before plays
// that one buffer.
TEST_F(AudioTest, VoicesOfAShortSoundPlayItOnceItIsDecoded) {
  write_tone(root_ / "assets/audio/short.ogg", 0.5);
  OpenAlAudio& audio = loopback_audio();
  const auto first = audio.open_voice();
  const auto second = audio.open_voice();
  // Both voices load the sound before either plays it, so the second is already waiting when the
  // first play decodes it.
  for (const auto* voice : {&first, &second}) (*voice)->load("assets/audio/short.ogg");
  EXPECT_DOUBLE_EQ(second->position(), 0.0);
  first->play(0.1);
  render(0.1);
  second->play(0.25);
  EXPECT_TRUE(first->playing());
  EXPECT_TRUE(second->playing());
  render(0.1);
  // The first voice has played for 0.2 s from 0.1, the second for 0.1 s from 0.25: one shared
  // buffer, two places.
  EXPECT_DOUBLE_EQ(first->position(), 0.3);
  EXPECT_DOUBLE_EQ(second->position(), 0.35);
  audio.play_one_shot("assets/audio/short.ogg");
  audio.collect();
  EXPECT_EQ(audio.one_shots_playing(), 1u);
}

TEST_F(AudioTest, PitchChangesWhileTheVoicePlays) {
  write_tone(root_ / "assets/audio/rising.ogg", 3.0);
  OpenAlAudio& audio = loopback_audio();
  const auto voice = audio.open_voice();
  voice->load("assets/audio/rising.ogg");
  voice->play(0.0);
  render(0.5);
  EXPECT_NEAR(voice->position(), 0.5, 1.0 / RATE);
  voice->set_pitch(0.04);
  render(1.0);
  // A second at pitch 0.04 moves the place by 0.04 s, and half a second at 2.0 then moves it by 1
  // s, to 1.54. Fractional steps may be off by a sample, hence the wider tolerance.
  EXPECT_NEAR(voice->position(), 0.54, 2.0 / RATE);
  voice->set_pitch(2.0);
  render(0.5);
  EXPECT_NEAR(voice->position(), 1.54, 2.0 / RATE);
}

TEST_F(AudioTest, LoopingVoiceWrapsAndOtherVoicesEnd) {
  write_tone(root_ / "assets/audio/short.ogg", 0.5);
  OpenAlAudio& audio = loopback_audio();
  const auto looping = audio.open_voice();
  const auto once = audio.open_voice();
  for (const auto* voice : {&looping, &once}) (*voice)->load("assets/audio/short.ogg");
  looping->set_looping(true);
  looping->play(0.4);
  once->play(0.4);
  render(0.2);
  EXPECT_TRUE(looping->playing());
  // 0.4 + 0.2 passes the end of the 0.5 s sound by 0.1. The loop carries that over, while the
  // other voice stops at 0.5.
  EXPECT_NEAR(looping->position(), 0.1, 1.0 / RATE);
  EXPECT_FALSE(once->playing());
  EXPECT_DOUBLE_EQ(once->position(), 0.5) << "an ended sound stands at its end";
  looping->play(1.2);
  // 1.2 is two rounds of 0.5 and 0.2 more.
  EXPECT_NEAR(looping->position(), 0.2, 1.0 / RATE) << "a loop starts within itself";
}

TEST_F(AudioTest, OneShotsOverlapAndAreDiscardedOnceTheyEnd) {
  write_tone(root_ / "assets/audio/hit.ogg", 0.2);
  OpenAlAudio& audio = loopback_audio();
  for (int i = 0; i < 3; ++i) audio.play_one_shot("assets/audio/hit.ogg");
  audio.collect();
  EXPECT_EQ(audio.one_shots_playing(), 3u);
  render(0.1);
  audio.play_one_shot("assets/audio/hit.ogg");
  render(0.15);
  audio.collect();
  // The first three have had 0.25 s, past their 0.2 s length, and the fourth only 0.15 s. Another
  // 0.1 s ends that one too.
  EXPECT_EQ(audio.one_shots_playing(), 1u);
  render(0.1);
  audio.collect();
  EXPECT_EQ(audio.one_shots_playing(), 0u);
}

// A flood of one-shots past the device's sources is skipped quietly and leaves sources for
// the voices a screen opens after it: eight mono ones, and the stereo ones.
TEST_F(AudioTest, AFloodOfOneShotsLeavesSourcesForTheVoices) {
  write_tone(root_ / "assets/audio/hit.ogg", 0.5);
  write_tone(root_ / "assets/audio/loop.ogg", 0.5);
  OpenAlAudio& audio = loopback_audio();
  // The device is asked for its own numbers of sources, so the test does not depend on how it is
  // set up.
  ALCint mono = 0;
  ALCint stereo = 0;
  alcGetIntegerv(device_, ALC_MONO_SOURCES, 1, &mono);
  alcGetIntegerv(device_, ALC_STEREO_SOURCES, 1, &stereo);
  // Must hold before the count below, where mono - 8 is turned into an unsigned number.
  ASSERT_GT(mono, 8);
  testing::internal::CaptureStderr();
  for (int i = 0; i < mono + stereo + 10; ++i) audio.play_one_shot("assets/audio/hit.ogg");
  EXPECT_EQ(audio.one_shots_playing(), static_cast<std::size_t>(mono - 8));
  std::vector<std::unique_ptr<Voice>> voices;
  // With the one-shots still holding mono - 8 sources, the voices take the eight mono ones left
  // and all the stereo ones.
  for (int i = 0; i < 8 + stereo; ++i) {
    voices.push_back(audio.open_voice());
    voices.back()->load("assets/audio/loop.ogg");
    voices.back()->play(0.0);
    EXPECT_TRUE(voices.back()->playing()) << "voice " << i;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Longer than the 0.5 s sound, so the flood has ended and collect can give its sources back.
  render(0.6);
  audio.collect();
  EXPECT_EQ(audio.one_shots_playing(), 0u);
  audio.play_one_shot("assets/audio/hit.ogg");
  EXPECT_EQ(audio.one_shots_playing(), 1u) << "the limit counts those playing";
}

// A region's sounds are let go at the next region unless it shares them; one still playing
// is let go at the region after; one let go plays again as it did.
TEST_F(AudioTest, TheNextRegionLetsGoOfTheSoundsOnlyTheLastPlayed) {
  for (const char* name : {"bite", "howl", "roar"}) {
    write_tone(root_ / (std::string("assets/audio/") + name + ".ogg"), 0.2);
  }
  const std::string bite = "assets/audio/bite.ogg";
  const std::string howl = "assets/audio/howl.ogg";
  const std::string roar = "assets/audio/roar.ogg";
  OpenAlAudio& audio = loopback_audio();
  const auto voice = audio.open_voice();
  voice->load(howl);
  voice->play(0.0);
  audio.keep_region_sounds({bite, howl});
  audio.play_one_shot(bite);
  // Longer than the 0.2 s sounds, so neither bite nor howl is playing when the region changes.
  render(0.3);
  audio.keep_region_sounds({howl, roar});
  EXPECT_FALSE(audio.holds_decoded(bite));
  EXPECT_TRUE(audio.holds_decoded(howl)) << "shared with the next region";
  audio.play_one_shot(roar);
  voice->play(0.0);
  // Neither roar nor howl belongs to this region, but both have just started and cannot be let go
  // yet.
  audio.keep_region_sounds({bite});
  EXPECT_TRUE(audio.holds_decoded(roar)) << "still playing";
  EXPECT_TRUE(audio.holds_decoded(howl)) << "still playing on its voice";
  render(0.3);
  // The same list again: now that both have ended, this call lets go of what the one before had to
  // keep.
  audio.keep_region_sounds({bite});
  EXPECT_FALSE(audio.holds_decoded(roar));
  EXPECT_FALSE(audio.holds_decoded(howl));
  // The voice was not given its sound again: it still knows what it loaded, and playing decodes it
  // anew.
  voice->play(0.1);
  audio.play_one_shot(roar);
  EXPECT_TRUE(voice->playing());
  EXPECT_NEAR(voice->position(), 0.1, 1.0 / RATE);
  EXPECT_EQ(audio.one_shots_playing(), 1u);
  render(0.05);
  // By the time the peak is taken, 0.1 s has passed and howl, started at 0.1, is over. What is
  // heard is roar.
  EXPECT_GT(loudness(), SILENCE);
  EXPECT_TRUE(audio.holds_decoded(roar) && audio.holds_decoded(howl));
}

TEST_F(AudioTest, EachChannelsVolumeScalesItsSoundsAndThoseAlreadyPlaying) {
  write_tone(root_ / "assets/audio/music.ogg", 3.0);
  write_tone(root_ / "assets/audio/hit.ogg", 3.0);
  OpenAlAudio& audio = loopback_audio();
  const auto music = audio.open_voice(SoundChannel::MUSIC);
  music->load("assets/audio/music.ogg");
  music->play(0.0);
  // The loudness of one tone at full volume is the measure for all that follows. Both files hold
  // the same tone, so an effect alone should match it within a twentieth.
  const int music_alone = loudness();
  ASSERT_GT(music_alone, 1000);

  audio.set_volume(SoundChannel::MUSIC, 0.0);
  EXPECT_LE(loudness(), SILENCE) << "playing music falls silent";
  audio.play_one_shot("assets/audio/hit.ogg");
  EXPECT_NEAR(loudness(), music_alone, music_alone / 20) << "effects keep their volume";
  audio.set_volume(SoundChannel::EFFECTS, 0.5);
  EXPECT_NEAR(loudness(), music_alone / 2, music_alone / 20);

  audio.set_volume(SoundChannel::EFFECTS, 0.0);
  const auto loop = audio.open_voice(SoundChannel::EFFECTS);
  loop->load("assets/audio/hit.ogg");
  // A voice's own volume of 1.0 must not override its channel: the two are multiplied, and the
  // channel stands at 0.
  loop->set_volume(1.0);
  loop->play(0.0);
  audio.play_one_shot("assets/audio/hit.ogg");
  EXPECT_LE(loudness(), SILENCE) << "new effects start at the channel's volume";

  audio.set_volume(SoundChannel::MUSIC, 1.0);
  // The effects are still at 0, so the music is heard alone again. Its own 0.5 then halves the
  // channel's 1.0.
  EXPECT_NEAR(loudness(), music_alone, music_alone / 20);
  music->set_volume(0.5);
  EXPECT_NEAR(loudness(), music_alone / 2, music_alone / 20) << "a voice's own volume on top";
}

}  // namespace
}  // namespace murk
