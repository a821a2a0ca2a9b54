// The null audio backend (what plays, for how long, without a device) and the WAV header reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Components.h"
#include "support/TestWorld.h"

namespace hh {
namespace {

// ---------------------------------------------------------------------------------------------
// WAV headers

// A little-endian byte writer for hand-made WAV files.
struct Bytes {
  std::vector<char> b;
  // Copies exactly four bytes, so the tag must have at least four characters; the terminating zero
  // is not written.
  Bytes& Tag(const char* t) {
    b.insert(b.end(), t, t + 4);
    return *this;
  }
  // Writes the low n bytes of v, lowest first: U(22050, 2), which is 0x5622, gives 0x22 0x56. n
  // must not exceed 4, because a shift by 32 bits or more is undefined for a uint32_t.
  Bytes& U(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    return *this;
  }
  Bytes& Zeros(size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
  // The derived fields follow from the arguments: 16-bit stereo at 44100 Hz gives an align of 2 *
  // 16 / 8 = 4 and 176400 bytes per second. Zero bits give an align of 0, which the "zero frame
  // size" case relies on. The leading 16 is the byte count of the six fields after it.
  Bytes& Fmt(int format, int channels, uint32_t rate, int bits) {
    const int align = channels * bits / 8;
    return Tag("fmt ")
        .U(16, 4)
        .U(format, 2)
        .U(channels, 2)
        .U(rate, 4)
        .U(rate * align, 4)
        .U(align, 2)
        .U(bits, 2);
  }
  // The size in the header and the bytes that follow are separate, so a case can claim more data
  // than it writes.
  Bytes& Data(uint32_t claimed, size_t present) { return Tag("data").U(claimed, 4).Zeros(present); }
};

Bytes Riff() {
  Bytes b;
  b.Tag("RIFF").U(0, 4).Tag("WAVE");  // readers ignore the RIFF size; so do we
  return b;
}

// The expected length is data bytes / (rate * frame size): 22050 / (22050 * 2) = 0.5 s. Where the
// header claims too much, the bytes present count: 1000 / (1000 * 2) = 0.5 s. The LIST chunk says
// 3 bytes but takes 4, as RIFF pads chunks to even sizes; a reader that skips only 3 would miss
// the "fmt " tag.
TEST(WavLength, ReadsTheDataLengthFromTheHeader) {
  const struct {
    const char* what;
    Bytes file;
    double seconds;  // < 0: not readable
  } cases[] = {
      {"16-bit mono", Riff().Fmt(1, 1, 22050, 16).Data(22050, 22050), 0.5},
      {"16-bit stereo", Riff().Fmt(1, 2, 44100, 16).Data(44100 * 4, 44100 * 4), 1.0},
      {"32-bit float", Riff().Fmt(3, 1, 8000, 32).Data(8000, 8000), 0.25},
      {"a list chunk of odd size before fmt (padded)",
       Riff().Tag("LIST").U(3, 4).Zeros(4).Fmt(1, 1, 1000, 16).Data(2000, 2000), 1.0},
      {"a header claiming more data than the file holds",
       Riff().Fmt(1, 1, 1000, 16).Data(0xFFFFFFF0u, 1000), 0.5},
      {"no samples", Riff().Fmt(1, 1, 22050, 16).Data(0, 0), 0.0},
      {"not RIFF", Bytes().Tag("RIFX").U(0, 4).Tag("WAVE").Fmt(1, 1, 22050, 16).Data(4, 4), -1},
      {"not WAVE", Bytes().Tag("RIFF").U(0, 4).Tag("AVI ").Fmt(1, 1, 22050, 16).Data(4, 4), -1},
      {"data before fmt", Riff().Data(4, 4).Fmt(1, 1, 22050, 16), -1},
      {"no data chunk", Riff().Fmt(1, 1, 22050, 16), -1},
      {"compressed samples", Riff().Fmt(2, 1, 22050, 4).Data(100, 100), -1},
      {"zero sample rate", Riff().Fmt(1, 1, 0, 16).Data(4, 4), -1},
      {"zero frame size", Riff().Fmt(1, 1, 22050, 0).Data(4, 4), -1},
      {"cut off in the header", Bytes().Tag("RIFF").U(0, 2), -1},
  };
  const std::string dir = test::MakeTempDir();
  for (const auto& c : cases) {
    const std::string path = dir + "/clip.wav";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the reader opens the file. Truncating matters because all cases share one path and a longer
    // earlier file would leave its tail behind.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(c.file.b.data(), static_cast<std::streamsize>(c.file.b.size()));
    const double got = WavLengthSeconds(path);
    if (c.seconds < 0)
      EXPECT_LT(got, 0.0) << c.what;
    else
      EXPECT_DOUBLE_EQ(got, c.seconds) << c.what;
  }
  EXPECT_LT(WavLengthSeconds(dir + "/missing.wav"), 0.0);
  std::filesystem::remove_all(dir);
}

TEST(WavLength, ReadsAGameClip) {
  // Sound/SoundPut is generated at 22050 Hz; its length is what the template's timer rounds up.
  const double s = WavLengthSeconds(test::SourceDir() + "/assets/sounds/Sound/SoundPut.wav");
  EXPECT_GT(s, 0.2);
  EXPECT_LE(s, 0.4);
}

// ---------------------------------------------------------------------------------------------
// Null audio

// A world with one audio source, on the default null backend.
struct NullAudioWorld : ::testing::Test {
  test::TestWorld w;
  AudioSource* src = nullptr;
  NullAudio* audio = nullptr;

  // Loads the scene from JSON, so that a source with playOnAwake is already playing when this
  // returns and playCount is 1. The cast fails if the world runs on another backend than the null
  // one.
  void Make(const std::string& clip, bool loop, bool playOnAwake) {
    const std::string scene = R"({"scene": "t", "objects": [{"name": "Speaker", "components":
        {"audio": {"clip": ")" +
                              clip + R"(", "loop": )" + (loop ? "true" : "false") +
                              R"(, "playOnAwake": )" + (playOnAwake ? "true" : "false") + "}}}]}";
    ASSERT_TRUE(w.Load(scene));
    src = w.Find("Speaker")->Get<AudioSource>();
    audio = dynamic_cast<NullAudio*>(&w->audio());
    ASSERT_NE(src, nullptr);
    ASSERT_NE(audio, nullptr);
  }
  // Frames of 0.05 s real time until `seconds` have passed.
  void Run(double seconds) { w.Step(static_cast<int>(seconds / 0.05 + 0.5), 0.05f); }
};

// The two checks fall at 0.30 s and 0.35 s, one frame either side of the clip's end.
TEST_F(NullAudioWorld, ANonLoopingClipEndsAfterItsWavLength) {
  Make("Sound/SoundPut", false, true);  // 0.32 s
  EXPECT_TRUE(src->isPlaying()) << "play on awake";
  EXPECT_EQ(audio->playCount, 1);
  Run(0.3);
  EXPECT_TRUE(src->isPlaying());
  Run(0.05);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(NullAudioWorld, ALoopKeepsPlayingUntilStopped) {
  Make("clips/stepsLoop", true, false);
  EXPECT_FALSE(src->isPlaying()) << "not on awake";
  src->Play();
  Run(2.0);  // four times the clip
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

// A clip without a file still has to end, or code waiting for isPlaying() to turn false would
// hang. The checks at 0.95 s and 1.05 s bracket the one second.
TEST_F(NullAudioWorld, AnUnknownClipCountsAsOneSecond) {
  Make("clips/noSuchClip", false, true);
  Run(0.95);
  EXPECT_TRUE(src->isPlaying());
  Run(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(NullAudioWorld, TheClipRunsInRealTimeEvenWhenGameTimeIsStopped) {
  Make("Sound/SoundPut", false, true);
  // A time scale of 0 freezes game time, so only a backend counting real seconds gets past the
  // 0.32 s.
  w->time().timeScale = 0;
  Run(0.4);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(NullAudioWorld, PlayingAgainRestartsTheClip) {
  Make("Sound/SoundPut", false, true);
  Run(0.25);
  src->Play();
  Run(0.25);  // 0.5 s after the first start, 0.25 s after the second
  // Without the restart the clip would have ended 0.32 s after the first start. The last run
  // brings the second start to 0.35 s, just past its end.
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(audio->playCount, 2);
  Run(0.1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(NullAudioWorld, OneShotsAreCountedAndLeaveTheSourceState) {
  Make("clips/stepsLoop", true, false);
  src->PlayOneShot("clips/footstep1");
  src->PlayOneShot("clips/footstep2", 0.5f);
  EXPECT_EQ(src->oneShots_, 2);
  EXPECT_EQ(audio->playCount, 2);
  // isPlaying() speaks for the source's own clip only, which was never started here.
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(NullAudioWorld, SwitchingTheObjectOffStopsItAndOnPlaysItAgain) {
  Make("clips/stepsLoop", true, true);
  SceneObject* speaker = w.Find("Speaker");
  speaker->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  // Becoming active again starts the clip because playOnAwake is set; nothing calls Play() here.
  speaker->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(NullAudioWorld, ADestroyedSourceIsForgotten) {
  Make("Sound/SoundPut", false, true);
  // The source goes while its clip is still running, and the second that follows covers the moment
  // when the clip would have ended.
  w->Destroy(w.Find("Speaker"));
  w.Step(1);
  // The backend must not touch the freed source again (the sanitizer build catches a slip).
  Run(1.0);
  EXPECT_EQ(w.Find("Speaker"), nullptr);
}

}  // namespace
}  // namespace hh
