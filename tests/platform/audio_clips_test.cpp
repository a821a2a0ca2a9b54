// The game's sound assets: every sound template the scripts copy exists, plays its own clip once
// and removes itself after it; every clip an audio source names is a readable WAV; and the
// committed clips are exactly what the generator makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "soundgen/AssetWriter.h"
#include "soundgen/Recipes.h"
#include "soundgen/Synth.h"
#include "soundgen/Wav.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// Every sound template path the scripts copy, exactly as they write it (the folders differ in
// case: "Sound/" and "sound/" are two folders).
const char* const kTemplatePaths[] = {
    "Sound/OpenMetal",
    "Sound/SoundBoxCrash",
    "Sound/SoundBoxCrash2",
    "Sound/SoundCabinet",
    "Sound/SoundComplete",
    "Sound/SoundDoor2",
    "Sound/SoundDrink",
    "Sound/SoundPut",
    "Sound/breakwood",
    "Sound/doorClose",
    "Sound/doorOpen",
    "Sound/electricsound",
    "Sound/metalhit",
    "Sound/openCode",
    "Sound/safeclick",
    "Sound/soundBeep",
    "Sound/wallBreak",
    "sound/SoundDoorCrash",
    "sound/SoundDropMe",
    "sound/SoundElectricalReset",
    "sound/deadman",
    "sound/kickSound",
    "sound/soundDogAttack",
    "sound/soundDogVoice",
    "soundHuman/SoundDeathMe",
    "soundHuman/SoundDogs",
    "soundHuman/SoundGrandpaLaught1",
    "soundHuman/SoundGrannyLaught1",
    "soundHuman/SoundGrannyLaught2",
    "soundHuman/SoundSvist",
};

// Clips the scenes' audio sources play, and whether the source loops them.
struct SourceClip {
  const char* name;
  bool loop;
};
const SourceClip kSourceClips[] = {
    {"clips/footstep1", false},   {"clips/footstep2", false},  {"clips/footstep3", false},
    {"clips/footstep4", false},   {"clips/land", false},       {"clips/stepsLoop", true},
    {"clips/grandpaSteps", true}, {"clips/grannySteps", true}, {"clips/dogSteps", true},
    {"clips/drag", true},         {"clips/radio", true},       {"clips/carEngine", true},
    {"clips/engineStart", false}, {"clips/wind", true},        {"clips/finishTheme", true},
    {"clips/pickup", false},      {"clips/eating", true},      {"clips/alarm", true},
    {"clips/glass", false},       {"clips/doorCreak", false},
};

// The long loops of the atmosphere (ambience, the chase music, the heartbeat): longer than a
// footstep so the ear does not catch the repeat, still small enough to keep in memory.
// A bed sounds all the time (wind, room tone, drone); the others are beats with gaps between.
struct AtmosphereClip {
  const char* path;
  bool bed;
};
const AtmosphereClip kAtmosphereLoops[] = {
    {"clips/windNight", true}, {"clips/houseCreaks", true}, {"clips/clockTick", false},
    {"clips/chase", false},    {"clips/heartbeat", false},  {"clips/menuDrone", true},
};

std::string AssetsDir() {
  return test::SourceDir() + "/assets";
}
std::string WavPath(const std::string& clip) {
  return AssetsDir() + "/sounds/" + clip + ".wav";
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---------------------------------------------------------------------------------------------
// Sound templates

TEST(SoundTemplates, EachPlaysItsOwnClipOnceAndRemovesItselfWhenItEnds) {
  for (const std::string path : kTemplatePaths) {
    SCOPED_TRACE(path);
    const fs::path file = AssetsDir() + "/templates/" + path + ".json";
    ASSERT_TRUE(fs::is_regular_file(file));
    const nlohmann::json t = ReadJson(file);
    ASSERT_TRUE(t.is_object());
    EXPECT_EQ(t.value("name", ""), path.substr(path.rfind('/') + 1));
    const nlohmann::json& audio = t["components"]["audio"];
    EXPECT_EQ(audio.value("clip", ""), path);
    EXPECT_TRUE(audio.value("playOnAwake", false));
    EXPECT_FALSE(audio.value("loop", false)) << "a looping copy would never finish";
    EXPECT_EQ(audio.value("volume", 0.0), 1.0);

    const double length = WavLengthSeconds(WavPath(path));
    ASSERT_GT(length, 0.0);
    EXPECT_LE(length, 2.0) << "clips stay short";
    ASSERT_EQ(t["scripts"].size(), 1u);
    const nlohmann::json& destroy = t["scripts"][0];
    EXPECT_EQ(destroy.value("type", ""), "Destroy");
    const double timer = destroy["fields"].value("DestroyTimer", -1.0);
    // Not cut off, and gone within a tenth of a second after the clip.
    EXPECT_GE(timer, length - 1e-6);
    EXPECT_LT(timer, length + 0.1 + 1e-6);
  }
}

TEST(SoundTemplates, EachHasAGeneratorRecipeAndSourceClipsLoopAsTheirSourcesDo) {
  std::map<std::string, bool> recipes;  // path -> loop
  for (const auto& r : soundgen::Recipes()) recipes[r.path] = r.loop;
  for (const std::string path : kTemplatePaths) {
    ASSERT_TRUE(recipes.count(path)) << path;
    EXPECT_FALSE(recipes[path]) << path;
  }
  for (const auto& c : kSourceClips) {
    ASSERT_TRUE(recipes.count(c.name)) << c.name;
    EXPECT_EQ(recipes[c.name], c.loop) << c.name << ": a looped clip needs a seamless recipe";
  }
  for (const auto& c : kAtmosphereLoops) {
    ASSERT_TRUE(recipes.count(c.path)) << c.path;
    EXPECT_TRUE(recipes[c.path]) << c.path << " must loop";
  }
  EXPECT_EQ(recipes.size(),
            std::size(kTemplatePaths) + std::size(kSourceClips) + std::size(kAtmosphereLoops))
      << "a recipe that no table lists";
}

TEST(SoundTemplates, LoadWithoutProblemsOnceTheRemovalScriptIsRegistered) {
  if (!ScriptRegistry::Global().Find("Destroy")) GTEST_SKIP() << "no Destroy script linked";
  test::TestWorld w;
  for (const std::string path : kTemplatePaths) {
    EXPECT_TRUE(w->TemplateExists(path)) << path;
    for (const std::string& problem : w->loader().ValidateTemplate(path)) ADD_FAILURE() << problem;
  }
}

// Every template anywhere that gives an audio source a clip names a WAV that exists.
void CheckClips(const nlohmann::json& obj, const std::string& file, int& seen) {
  if (!obj.is_object()) return;
  if (obj.contains("components") && obj["components"].contains("audio")) {
    const std::string clip = obj["components"]["audio"].value("clip", "");
    if (!clip.empty()) {
      ++seen;
      EXPECT_GT(WavLengthSeconds(WavPath(clip)), 0.0) << file << ": clip '" << clip << "'";
    }
  }
  if (obj.contains("children"))
    for (const auto& child : obj["children"]) CheckClips(child, file, seen);
}

TEST(SoundTemplates, EveryTemplatesAudioClipNamesAReadableWav) {
  int seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(AssetsDir() + "/templates")) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json t = ReadJson(entry.path());
    ASSERT_FALSE(t.is_discarded()) << entry.path();
    CheckClips(t, entry.path().string(), seen);
  }
  EXPECT_GE(seen, static_cast<int>(std::size(kTemplatePaths)));
}

// ---------------------------------------------------------------------------------------------
// Clips of audio sources

TEST(SourceClips, AreShortReadableWavsAndLoopsHaveASteadyLevelAtTheSeam) {
  for (const auto& c : kSourceClips) {
    SCOPED_TRACE(c.name);
    const double length = WavLengthSeconds(WavPath(c.name));
    ASSERT_GT(length, 0.1);
    EXPECT_LE(length, 2.0);
  }
  // A loop repeats without a click: the jump from its last sample back to its first is no larger
  // than the clip's own biggest step between neighbouring samples.
  for (const auto& r : soundgen::Recipes()) {
    if (!r.loop) continue;
    SCOPED_TRACE(r.path);
    const std::vector<int16_t> s = soundgen::Render(r);
    ASSERT_GT(s.size(), 2u);
    int biggestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), biggestStep);
  }
}

// Root mean square of `n` samples from `from`, as a fraction of full scale.
double Rms(const std::vector<int16_t>& s, size_t from, size_t n) {
  double sum = 0;
  for (size_t i = from; i < from + n; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
  return std::sqrt(sum / n);
}

class AtmosphereLoop : public ::testing::TestWithParam<AtmosphereClip> {
 protected:
  const soundgen::ClipRecipe& recipe() {
    for (const auto& r : soundgen::Recipes())
      if (r.path == GetParam().path) return r;
    ADD_FAILURE() << "no recipe " << GetParam().path;
    return soundgen::Recipes().front();
  }
};

TEST_P(AtmosphereLoop, IsASeveralSecondWavThatLoopsWithoutAClickOrADip) {
  const double length = WavLengthSeconds(WavPath(GetParam().path));
  ASSERT_GE(length, 0.5);
  EXPECT_LE(length, 10.0);
  const std::vector<int16_t> s = soundgen::Render(recipe());
  ASSERT_GT(s.size(), 4410u);
  // A click is a step from one sample to the next far above the clip's ordinary ones: the jump
  // from the last sample back to the first stays within the steepest thousandth of its steps.
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  const int usual = steps[steps.size() * 999 / 1000];
  EXPECT_LE(std::abs(s.front() - s.back()), std::max(usual, 64))
      << "seam step against the clip's 99.9th percentile step";
  // Nor does a bed's level jump or drop across the seam: the 20 ms before the end and the 20 ms
  // after the start are about as loud. (A beat may well fall on the start of its loop.)
  if (!GetParam().bed) return;
  const size_t window = soundgen::kSampleRate / 50;
  const double before = Rms(s, s.size() - window, window), after = Rms(s, 0, window);
  EXPECT_LE(std::abs(before - after), 0.5 * std::max(before, after) + 0.01)
      << "level " << before << " before the seam, " << after << " after it";
}

INSTANTIATE_TEST_SUITE_P(Clips, AtmosphereLoop, ::testing::ValuesIn(kAtmosphereLoops),
                         test::CaseNameFrom([](const AtmosphereClip& c) {
                           const std::string path = c.path;
                           return path.substr(path.rfind('/') + 1);
                         }));

// ---------------------------------------------------------------------------------------------
// The generator

TEST(SoundGenerator, RendersEveryRecipeTheSameEachTimeWithinFullScale) {
  for (const auto& r : soundgen::Recipes()) {
    SCOPED_TRACE(r.path);
    const std::vector<int16_t> a = soundgen::Render(r);
    EXPECT_EQ(a, soundgen::Render(r));
    EXPECT_EQ(a.size(),
              static_cast<size_t>(std::lround(soundgen::ClipSeconds(r) * soundgen::kSampleRate)));
    int peak = 0;
    for (int16_t v : a) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 0) << "silent clip";
    EXPECT_LE(peak, std::lround(r.peak * 32767.0) + 1) << "louder than its recipe's peak";
  }
}

TEST(SoundGenerator, WritesIdenticalFilesTwiceAndTheyMatchTheCommittedAssets) {
  const std::string a = test::MakeTempDir(), b = test::MakeTempDir();
  std::string error;
  ASSERT_TRUE(soundgen::WriteAssets(a, error)) << error;
  ASSERT_TRUE(soundgen::WriteAssets(b, error)) << error;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path rel = fs::relative(entry.path(), a);
    SCOPED_TRACE(rel.string());
    const std::string bytes = ReadBytes(entry.path());
    EXPECT_EQ(bytes, ReadBytes(fs::path(b) / rel));
    // Out of date assets mean someone changed a recipe without running soundgen.
    EXPECT_EQ(bytes, ReadBytes(fs::path(AssetsDir()) / rel)) << "run: soundgen assets";
  }
  EXPECT_EQ(files, static_cast<int>(soundgen::Recipes().size() + std::size(kTemplatePaths)));
  fs::remove_all(a);
  fs::remove_all(b);
}

TEST(SoundGenerator, ReportsAFolderItCannotWrite) {
  const std::string dir = test::MakeTempDir();
  std::ofstream(dir + "/sounds") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(soundgen::WriteAssets(dir, error));
  EXPECT_NE(error.find("sounds"), std::string::npos) << error;
  fs::remove_all(dir);
}

TEST(SoundGenerator, DestroyTimerIsTheClipLengthRoundedUpToATenth) {
  const struct {
    double seconds, timer;
  } cases[] = {{0.3, 0.3}, {0.3000001, 0.3}, {0.31, 0.4}, {0.99, 1.0}, {1.0, 1.0}, {1.72, 1.8}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(soundgen::DestroyTimerFor(c.seconds), c.timer) << c.seconds;
  const nlohmann::json t = nlohmann::json::parse(soundgen::TemplateJson("sound/deadman", 1.72));
  EXPECT_EQ(t["name"], "deadman");
  EXPECT_EQ(t["scripts"][0]["fields"]["DestroyTimer"], 1.8);
}

TEST(SoundGenerator, EncodedWavReadsBackWithItsLength) {
  const std::string dir = test::MakeTempDir();
  const std::vector<int16_t> samples(11025, 1000);  // 0.5 s
  const std::vector<uint8_t> wav = soundgen::EncodeWav(samples, soundgen::kSampleRate);
  ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
  std::ofstream(dir + "/half.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  EXPECT_DOUBLE_EQ(WavLengthSeconds(dir + "/half.wav"), 0.5);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hh
