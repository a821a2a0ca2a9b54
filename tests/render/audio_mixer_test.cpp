// The SDL audio mixer: source voices and one-shots, loops, volume and distance, clamping, the
// device (dummy and disk drivers) and the silent fallback when no driver works. Most cases mix
// through Pull() without a device, so they advance sample by sample, never by the clock.
#include "platform/sdl/AudioMixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Components.h"
#include "support/CaseNames.h"
#include "support/ScopedEnv.h"
#include "support/TestWorld.h"

namespace hh {
namespace {

using test::ScopedEnv;

std::string SoundsDir() {
  return test::SourceDir() + "/assets/sounds";
}

// A generated clip's samples as -1..1 (our WAVs have the plain 44-byte header).
std::vector<float> ClipSamples(const std::string& clip) {
  // A clip that can't be opened leaves `bytes` empty, so the result is an empty vector, not an
  // error.
  std::ifstream in(SoundsDir() + "/" + clip + ".wav", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out;
  // Starts just past the header and takes two bytes per sample; the `i + 1` bound drops an odd
  // byte at the end.
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    // Low byte first. Going through uint8_t stops a negative char from sign-extending over the
    // high byte: 0x00, 0xC0 gives 0xC000, which is -16384, or -0.5 after the division.
    const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                           (static_cast<uint8_t>(bytes[i + 1]) << 8));
    out.push_back(v / 32768.0f);
  }
  return out;
}

// A world whose audio goes through a mixer without a device: a listener camera at the origin.
struct MixerRig {
  test::TestWorld w;
  AudioMixer* mixer = nullptr;

  explicit MixerRig(const std::string& soundsDir = SoundsDir()) {
    // With no device open, nothing consumes samples on its own, so the clip position moves only as
    // far as a test pulls it.
    auto m = std::make_unique<AudioMixer>(w.engine(), soundsDir,
                                          AudioMixer::Options{.openDevice = false});
    // Taken before the move below empties `m`. The world owns the mixer from then on; this pointer
    // only borrows it.
    mixer = m.get();
    w->SetAudioBackend(std::move(m));
  }
  // A scene with the listener and one source "Speaker" at `x` metres from it.
  AudioSource* Make(const std::string& clip, bool loop, bool playOnAwake, float x = 0,
                    float spatialBlend = 0, float maxDistance = 20, float volume = 1) {
    // All settings are in the scene text, so a source with `playOnAwake` already starts with its
    // volume and distance in force. Returns null when the scene doesn't load, which is why callers
    // assert on the result.
    const std::string scene = R"({"scene": "t", "objects": [
        {"name": "Ears", "components": {"camera": {}}},
        {"name": "Speaker", "position": [)" +
                              std::to_string(x) + R"(, 0, 0],
         "components": {"audio": {"clip": ")" +
                              clip + R"(", "loop": )" + (loop ? "true" : "false") +
                              R"(, "playOnAwake": )" + (playOnAwake ? "true" : "false") +
                              R"(, "spatialBlend": )" + std::to_string(spatialBlend) +
                              R"(, "maxDistance": )" + std::to_string(maxDistance) +
                              R"(, "volume": )" + std::to_string(volume) + "}}}]}";
    if (!w.Load(scene)) return nullptr;
    return w.Find("Speaker")->Get<AudioSource>();
  }
  // Mixes exactly `frames` mono samples and moves every voice on by as many, so successive calls
  // return adjoining stretches of the sound.
  std::vector<float> Pull(size_t frames) {
    std::vector<float> out(frames);
    mixer->Pull(out.data(), static_cast<int>(frames));
    return out;
  }
};
// The rig is a separate base so that tests needing another sounds folder, or a new world per table
// row, can build one without the fixture.
struct MixerWorld : ::testing::Test, MixerRig {};

// The gain by which `out` is `clip` scaled (least squares over the first samples).
float GainOf(const std::vector<float>& out, const std::vector<float>& clip) {
  // The gain is sum(out * clip) / sum(clip * clip). For out {0.1, -0.2} and clip {0.2, -0.4} that
  // is 0.10 / 0.20 = 0.5. Both must start at the same clip position, and the clip needs a non-zero
  // sample in the compared range, since `norm` is the divisor.
  double dot = 0, norm = 0;
  for (size_t i = 0; i < out.size() && i < clip.size(); ++i) {
    dot += out[i] * clip[i];
    norm += clip[i] * clip[i];
  }
  return static_cast<float>(dot / norm);
}

TEST_F(MixerWorld, ANonLoopingSourceStopsPlayingWhenItsLastSampleIsMixed) {
  const std::vector<float> clip = ClipSamples("Sound/SoundPut");
  AudioSource* src = Make("Sound/SoundPut", false, true);
  ASSERT_TRUE(src);
  EXPECT_TRUE(src->isPlaying());
  // Stops one sample short of the end, so the next Pull(1) is the one that must finish the clip.
  const std::vector<float> out = Pull(clip.size() - 1);
  w.Step(1);
  EXPECT_TRUE(src->isPlaying()) << "one sample left";
  for (size_t i = 0; i < out.size(); i += 97) ASSERT_FLOAT_EQ(out[i], clip[i]) << i;
  Pull(1);
  w.Step(1);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(mixer->activeVoices(), 0);
  for (float v : Pull(256)) ASSERT_EQ(v, 0.0f);
}

TEST_F(MixerWorld, ALoopWrapsToItsStartAndPlaysUntilStopped) {
  const std::vector<float> clip = ClipSamples("clips/stepsLoop");
  AudioSource* src = Make("clips/stepsLoop", true, true);
  ASSERT_TRUE(src);
  // Three lengths in a single call put both wraps inside one mix. The second and third passes are
  // then compared with the clip's start; one sample lost or doubled at a wrap would shift them.
  const std::vector<float> out = Pull(clip.size() * 3);
  w.Step(1);
  EXPECT_TRUE(src->isPlaying());
  for (size_t i = 0; i < clip.size(); i += 31) {
    ASSERT_FLOAT_EQ(out[i + clip.size()], clip[i]) << i;
    ASSERT_FLOAT_EQ(out[i + 2 * clip.size()], clip[i]) << i;
  }
  // Stopping takes effect at once: the checks below run without a frame step in between.
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(mixer->activeVoices(), 0);
  for (float v : Pull(256)) ASSERT_EQ(v, 0.0f);
}

TEST_F(MixerWorld, PlayRestartsTheSourcesClipInsteadOfStackingIt) {
  AudioSource* src = Make("clips/stepsLoop", true, true);
  ASSERT_TRUE(src);
  // Moves the clip 1000 samples in, so a restart can be told from a continuation. After Play() the
  // output must match the clip from sample 0, and a stacked second voice would show both in the
  // count and in the sum.
  Pull(1000);
  src->Play();
  EXPECT_EQ(mixer->activeVoices(), 1);
  const std::vector<float> clip = ClipSamples("clips/stepsLoop");
  const std::vector<float> out = Pull(500);
  for (size_t i = 0; i < out.size(); i += 7) ASSERT_FLOAT_EQ(out[i], clip[i]) << i;
}

TEST_F(MixerWorld, OneShotsPlayOverTheSourceAtTheirVolumeAndEndOnTheirOwn) {
  const std::vector<float> beep = ClipSamples("Sound/soundBeep");
  // The source's own loop is not started, so only the one-shots are heard and can be compared with
  // the beep directly.
  AudioSource* src = Make("clips/stepsLoop", true, false);
  ASSERT_TRUE(src);
  src->PlayOneShot("Sound/soundBeep", 0.5f);
  EXPECT_FALSE(src->isPlaying()) << "a one-shot is not the source's own clip";
  EXPECT_EQ(src->oneShots_, 1);
  const std::vector<float> out = Pull(beep.size());
  for (size_t i = 0; i < out.size(); i += 13) ASSERT_NEAR(out[i], beep[i] * 0.5f, 1e-6f) << i;
  w.Step(1);
  EXPECT_EQ(mixer->activeVoices(), 0);
  // Two at once add up.
  src->PlayOneShot("Sound/soundBeep", 0.5f);
  src->PlayOneShot("Sound/soundBeep", 0.5f);
  // 0.5 + 0.5 gives a gain of 1.0 against a single beep at full volume.
  EXPECT_NEAR(GainOf(Pull(beep.size()), beep), 1.0f, 1e-4f);
}

TEST_F(MixerWorld, TheMixIsClampedToFullScale) {
  AudioSource* src = Make("Sound/SoundPut", false, false);
  ASSERT_TRUE(src);
  for (int i = 0; i < 3; ++i) src->PlayOneShot("Sound/SoundPut");  // peak 0.85 each
  float hi = 0, lo = 0;
  for (float v : Pull(ClipSamples("Sound/SoundPut").size())) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  // The three peaks line up and sum to 3 x 0.85 = 2.55, so the high side must sit exactly on the
  // limit. The low side is only checked not to pass its own.
  EXPECT_EQ(hi, 1.0f);
  EXPECT_GE(lo, -1.0f);
}

// A clip written in another WAV format than ours is mixed as the same sound, mono at the
// mixer's rate; one in our own format comes out sample for sample.
struct ClipFormatCase {
  std::string name;
  int channels;
  int bits;  // 8 and 16: integer PCM; 32: float
  int rate;
  // Zero asks for exact equality instead of a near match.
  float tolerance;  // against the written sound, as a fraction of full scale
};

class MixerClipFormats : public ::testing::TestWithParam<ClipFormatCase> {};

// The written sound at frame `i` (of `rate` frames a second): a 220 Hz tone at half scale.
float Tone(size_t i, int rate) {
  return 0.5f * std::sin(2.0f * 3.14159265f * 220.0f * static_cast<float>(i) / rate);
}

// Frame `i` as the file holds it, read back as -1..1.
float Stored(size_t i, const ClipFormatCase& c) {
  const float v = Tone(i, c.rate);
  // The written byte is offset by 128, and reading takes the offset off again. A value of 0.5
  // becomes lround(63.5) = 64, is stored as 192 and reads back as 64 / 128 = 0.5.
  if (c.bits == 8) return (std::lround(v * 127) + 128 - 128) / 128.0f;
  if (c.bits == 16) return static_cast<int16_t>(std::lround(v * 32767)) / 32768.0f;
  return v;
}

void WriteWav(const std::string& path, const ClipFormatCase& c, size_t frames) {
  std::vector<uint8_t> data;
  for (size_t i = 0; i < frames; ++i) {
    const float v = Tone(i, c.rate);
    // Every channel gets the same value, so averaging the channels down to mono gives back the
    // same tone.
    for (int ch = 0; ch < c.channels; ++ch) {
      if (c.bits == 8) {
        // 8-bit WAV samples are unsigned with silence at 128, unlike the signed 16-bit ones.
        data.push_back(static_cast<uint8_t>(std::lround(v * 127) + 128));
      } else if (c.bits == 16) {
        // Rounded as signed, then viewed as unsigned so that the shift below works on plain bits:
        // -2 becomes 0xFFFE and is written as FE, FF.
        const auto s = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767)));
        data.push_back(static_cast<uint8_t>(s & 0xff));
        data.push_back(static_cast<uint8_t>(s >> 8));
      } else {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        data.insert(data.end(), b, b + 4);
      }
    }
  }
  std::vector<uint8_t> out;
  // WAV numbers are stored low byte first: 44100 is 0xAC44 and goes out as 44, AC, 00, 00.
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto u16 = [&](uint32_t v) {
    for (int k = 0; k < 2; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  // Bytes per frame over all channels; 16-bit stereo gives 2 * 16 / 8 = 4.
  const uint32_t block = static_cast<uint32_t>(c.channels * c.bits / 8);
  tag("RIFF");
  // The RIFF size leaves out its own field and the tag before it: 44 header bytes less 8 is 36,
  // plus the samples.
  u32(static_cast<uint32_t>(36 + data.size()));
  tag("WAVE");
  tag("fmt ");
  u32(16);
  // Format tag 3 marks IEEE float samples, 1 integer PCM.
  u16(c.bits == 32 ? 3 : 1);
  u16(static_cast<uint32_t>(c.channels));
  u32(static_cast<uint32_t>(c.rate));
  u32(static_cast<uint32_t>(c.rate) * block);
  u16(block);
  u16(static_cast<uint32_t>(c.bits));
  tag("data");
  u32(static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // the function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

TEST_P(MixerClipFormats, PlaysTheWrittenSoundMonoAtTheMixersRate) {
  const ClipFormatCase& c = GetParam();
  const std::string dir = test::MakeTempDir();
  const size_t frames = static_cast<size_t>(c.rate) / 4;  // 0.25 s
  WriteWav(dir + "/tone.wav", c, frames);
  {
    // The inner scope ends the world and its mixer before the folder they read from is removed.
    MixerRig rig(dir);
    AudioSource* src = rig.Make("tone", false, true);
    ASSERT_TRUE(src);
    // Length in mixer samples. With a mixer rate of 22050, the 44100 Hz case has 11025 frames and
    // gives 5512, the half being cut off. The 64 samples pulled beyond that are there to check for
    // silence after the end.
    const size_t expected = frames * AudioMixer::kRate / c.rate;
    const std::vector<float> out = rig.Pull(expected + 64);
    rig.w.Step(1);
    EXPECT_FALSE(src->isPlaying()) << "the clip lasts its 0.25 s";
    // Skip the resampler's run-in and run-out at the ends.
    const size_t edge = c.rate == AudioMixer::kRate ? 0 : 32;
    for (size_t i = edge; i + edge < expected; ++i) {
      // At the mixer's own rate each output sample is one stored frame, so the file's rounding is
      // part of the expected value. After resampling the frames no longer match one to one, and
      // the ideal tone is the reference.
      const float want = c.rate == AudioMixer::kRate ? Stored(i, c) : Tone(i, AudioMixer::kRate);
      if (c.tolerance == 0)
        ASSERT_EQ(out[i], want) << i;
      else
        ASSERT_NEAR(out[i], want, c.tolerance) << i;
    }
    for (size_t i = expected + edge; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
  }
  std::filesystem::remove_all(dir);
}

// Tolerances of 2 / 32768 are two 16-bit steps. They suit even the coarse 8-bit case because its
// rounding is already in the expected value; only the resampled case needs the wider 0.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerClipFormats,
    ::testing::Values(ClipFormatCase{"ours, 16-bit mono at 22050 Hz", 1, 16, 22050, 0},
                      ClipFormatCase{"8-bit mono", 1, 8, 22050, 2.0f / 32768},
                      ClipFormatCase{"16-bit stereo", 2, 16, 22050, 2.0f / 32768},
                      ClipFormatCase{"float mono", 1, 32, 22050, 2.0f / 32768},
                      ClipFormatCase{"16-bit mono at 44100 Hz", 1, 16, 44100, 0.01f}),
    test::CaseName());

TEST(MixerGain, FollowsVolumeAndDistanceFromTheListener) {
  const struct {
    // The rows follow volume * ((1 - blend) + blend * max(0, 1 - distance / maxDistance)). Blend 1
    // at 5 m of 10 with volume 0.5 gives 0.5 * 0.5 = 0.25.
    float spatialBlend, distance, maxDistance, volume, gain;
  } cases[] = {
      {0.0f, 15, 10, 1.0f, 1.0f},  // 2D: the same everywhere
      {1.0f, 0, 10, 1.0f, 1.0f},   // at the listener
      {1.0f, 5, 10, 1.0f, 0.5f},   // linear in between
      {1.0f, 15, 10, 1.0f, 0.0f},  // beyond the range: silent
      {0.5f, 10, 10, 1.0f, 0.5f},  // half 2D, half 3D
      {1.0f, 5, 10, 0.5f, 0.25f},  // the source's volume on top
      {0.0f, 0, 10, 0.0f, 0.0f},   // muted
  };
  const std::vector<float> clip = ClipSamples("clips/radio");
  for (const auto& c : cases) {
    // A new world per row starts the clip at its first sample again, which GainOf needs to line
    // the two up.
    MixerRig m;
    ASSERT_TRUE(
        m.Make("clips/radio", true, true, c.distance, c.spatialBlend, c.maxDistance, c.volume));
    EXPECT_NEAR(GainOf(m.Pull(4000), clip), c.gain, 1e-3f)
        << "blend " << c.spatialBlend << " at " << c.distance << " m of " << c.maxDistance;
  }
}

TEST_F(MixerWorld, VolumeAndPositionChangesApplyAtTheNextUpdate) {
  const std::vector<float> clip = ClipSamples("clips/radio");
  AudioSource* src = Make("clips/radio", true, true, 0, 1.0f, 10, 0.0f);  // the radio, silent
  ASSERT_TRUE(src);
  // A muted voice still advances, so the clip is at sample 2000 when the volume comes up; that is
  // why the comparison below uses the tail from there.
  for (float v : Pull(2000)) ASSERT_EQ(v, 0.0f);
  src->volume = 1.0f;
  w.Find("Speaker")->SetPosition({8, 0, 0});
  w.Step(1);
  std::vector<float> out = Pull(clip.size() - 2000);
  const std::vector<float> tail(clip.begin() + 2000, clip.end());
  // 8 m of a 10 m range leaves 1 - 0.8 = 0.2. The short glide up to that gain is small enough
  // against the whole tail to stay within the tolerance.
  EXPECT_NEAR(GainOf(out, tail), 0.2f, 1e-3f);
}

// A fade is one volume step a frame; each step glides over 10 ms, so it cannot click.
TEST_F(MixerWorld, AVolumeChangeGlidesOverTenMillisecondsInsteadOfJumping) {
  const std::vector<float> clip = ClipSamples("clips/chase");
  AudioSource* src = Make("clips/chase", true, true, 0, 0, 20, 0.0f);
  ASSERT_TRUE(src);
  // The silent stretch moves the clip on to sample 3000, the offset used in the checks below. They
  // index the clip without wrapping, so it must be longer than the 5000 samples reached before the
  // fade down.
  constexpr size_t kBefore = 3000;
  for (float v : Pull(kBefore)) ASSERT_EQ(v, 0.0f);
  src->volume = 1.0f;
  w.Step(1);
  const std::vector<float> out = Pull(2000);
  for (size_t i = 0; i < out.size(); ++i) {
    // The first sample after the change already has one step of gain, 1 / kGainGlide, and full
    // gain is reached at index kGainGlide - 1.
    const float ramp = std::min(1.0f, (i + 1) / static_cast<float>(AudioMixer::kGainGlide));
    ASSERT_NEAR(out[i], clip[kBefore + i] * ramp, 1e-5f) << i;
  }
  // Down again: the same glide the other way, then silence.
  src->volume = 0.0f;
  w.Step(1);
  const std::vector<float> down = Pull(AudioMixer::kGainGlide + 100);
  EXPECT_NEAR(down[0], clip[kBefore + 2000] * (1.0f - 1.0f / AudioMixer::kGainGlide), 1e-5f);
  for (size_t i = AudioMixer::kGainGlide; i < down.size(); ++i) ASSERT_EQ(down[i], 0.0f) << i;
}

TEST_F(MixerWorld, AMissingClipIsReportedOnceAndPlaysSilentlyForOneSecond) {
  AudioSource* src = Make("clips/noSuchClip", false, true);
  ASSERT_TRUE(src);
  // The source already tried the clip on awake; this second attempt must not add a second report.
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  for (float v : Pull(512)) ASSERT_EQ(v, 0.0f);
  // The silent second runs on stepped game time: still playing at 0.9 s, over at 1.1 s.
  w.StepSeconds(0.9f);
  EXPECT_TRUE(src->isPlaying());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(src->isPlaying());
  int reports = 0;
  for (const auto& line : w.log) reports += line.find("noSuchClip") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(MixerWorld, ASourceLeavingTheWorldTakesItsVoicesWithIt) {
  AudioSource* src = Make("clips/stepsLoop", true, true);
  ASSERT_TRUE(src);
  src->PlayOneShot("Sound/SoundPut");
  // One voice for the loop and one for the one-shot; both must go with their object.
  EXPECT_EQ(mixer->activeVoices(), 2);
  w->Destroy(w.Find("Speaker"));
  w.Step(1);
  EXPECT_EQ(mixer->activeVoices(), 0);
  for (float v : Pull(512)) ASSERT_EQ(v, 0.0f);
}

TEST_F(MixerWorld, SwitchingTheObjectOffStopsItsClip) {
  AudioSource* src = Make("clips/stepsLoop", true, true);
  ASSERT_TRUE(src);
  w.Find("Speaker")->SetActive(false);
  // No frame step comes first: switching off must drop the voice immediately.
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(mixer->activeVoices(), 0);
}

// ---------------------------------------------------------------------------------------------
// Devices

// Steps frames until the source stops, giving the audio thread real time to mix; false if it
// is still playing after `limitSeconds` of wall time (a generous cap, not a timing check).
bool WaitUntilStopped(test::TestWorld& w, AudioSource& src, double limitSeconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (src.isPlaying() && std::chrono::steady_clock::now() < end) {
    // The sleep lets the device consume samples in real time; the step after it lets the source
    // notice that its clip has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    w.Step(1);
  }
  return !src.isPlaying();
}

TEST(MixerDevice, TheDummyDriverPlaysClipsToTheirEndAndPauses) {
  // Must be set before the mixer is built, because SDL picks its driver from this variable when
  // audio is initialised.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  test::TestWorld w;
  auto m = std::make_unique<AudioMixer>(w.engine(), SoundsDir());
  AudioMixer* mixer = m.get();
  w->SetAudioBackend(std::move(m));
  ASSERT_TRUE(mixer->deviceOpen());
  EXPECT_TRUE(mixer->devicePlaying());
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [{"name": "Beeper",
      "components": {"audio": {"clip": "Sound/soundBeep", "playOnAwake": true}}}]})"));
  AudioSource* src = w.Find("Beeper")->Get<AudioSource>();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_TRUE(WaitUntilStopped(w, *src));
  w->SetPaused(true);
  EXPECT_FALSE(mixer->devicePlaying());
  w->SetPaused(false);
  EXPECT_TRUE(mixer->devicePlaying());
}

TEST(MixerDevice, TheDiskDriverCapturesTheMixedSamples) {
  const std::string dir = test::MakeTempDir();
  const std::string capture = dir + "/capture.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  // Names the file into which SDL's disk driver writes the raw samples it would have played.
  ScopedEnv file("SDL_DISKAUDIOFILE", capture.c_str());
  {
    test::TestWorld w;
    auto m = std::make_unique<AudioMixer>(w.engine(), SoundsDir());
    AudioMixer* mixer = m.get();
    w->SetAudioBackend(std::move(m));
    ASSERT_TRUE(mixer->deviceOpen());
    ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [{"name": "Beeper",
        "components": {"audio": {"clip": "Sound/soundBeep", "playOnAwake": true}}}]})"));
    EXPECT_TRUE(WaitUntilStopped(w, *w.Find("Beeper")->Get<AudioSource>()));
  }  // closing the device flushes the file
  std::ifstream in(capture, std::ios::binary);
  // The capture has no header and is read as plain mono floats, the form in which the mixer
  // produces them.
  std::vector<float> samples;
  float v;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
  const std::vector<float> beep = ClipSamples("Sound/soundBeep");
  ASSERT_GE(samples.size(), beep.size());
  // The beep is in there, sample for sample, after however much silence came first.
  auto firstSound = [](const std::vector<float>& v) {
    size_t i = 0;
    while (i < v.size() && v[i] == 0.0f) ++i;
    return i;
  };
  // Zeros at the beep's own start can't be told from the silence before it, so both sides are
  // lined up at their first non-zero sample. If the beep opens with 3 zeros after 1000 silent
  // samples, `from` is 1003 and `beepFrom` 3, and beep[i] is matched with samples[1000 + i].
  const size_t from = firstSound(samples), beepFrom = firstSound(beep);
  // Keeps the largest index used in the loop below inside the capture.
  ASSERT_LE(from + beep.size() - beepFrom, samples.size());
  for (size_t i = beepFrom; i < beep.size(); i += 11)
    ASSERT_FLOAT_EQ(samples[from + i - beepFrom], beep[i]) << i;
  std::filesystem::remove_all(dir);
}

TEST(MixerDevice, WithoutADriverItKeepsTheStateLikeTheNullBackend) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  test::TestWorld w;
  auto m = std::make_unique<AudioMixer>(w.engine(), SoundsDir());
  AudioMixer* mixer = m.get();
  w->SetAudioBackend(std::move(m));
  EXPECT_FALSE(mixer->deviceOpen());
  // With nothing being mixed, playback state has to follow stepped time: the clip below is still
  // playing at 0.25 s and over at 0.40 s.
  EXPECT_FALSE(mixer->mixing());
  int reports = 0;
  for (const auto& line : w.log) reports += line.find("playing silently") != std::string::npos;
  EXPECT_EQ(reports, 1);
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [{"name": "Putter",
      "components": {"audio": {"clip": "Sound/SoundPut", "playOnAwake": true}}}]})"));
  AudioSource* src = w.Find("Putter")->Get<AudioSource>();
  EXPECT_TRUE(src->isPlaying());
  w.StepSeconds(0.25f);
  EXPECT_TRUE(src->isPlaying());
  w.StepSeconds(0.15f);  // past the clip's 0.32 s
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot("Sound/soundBeep");
  // One-shots are still counted even though nothing can be heard.
  EXPECT_EQ(src->oneShots_, 1);
}

}  // namespace
}  // namespace hh
