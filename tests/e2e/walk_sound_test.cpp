// A 20-second walk through the chapter-one house in the window client, its sound written to a
// file by SDL's disk audio driver: every second of it must carry sound (the wind, the clock, the
// creaking house, the doors, the steps), never a stretch of silence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

constexpr int kRate = 22050;  // the mixer's device rate: mono float samples

std::vector<float> ReadFloats(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<float> samples;
  float v;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
  return samples;
}

// Root mean square of each whole second.
std::vector<double> RmsPerSecond(const std::vector<float>& s) {
  std::vector<double> out;
  for (size_t start = 0; start + kRate <= s.size(); start += kRate) {
    double sum = 0;
    for (size_t i = start; i < start + kRate; ++i) sum += static_cast<double>(s[i]) * s[i];
    out.push_back(std::sqrt(sum / kRate));
  }
  return out;
}

TEST(WalkSound, EverySecondOfATwentySecondWalkThroughTheHouseHasSound) {
  const std::string dir = MakeTempDir();
  const std::string capture = dir + "/walk.raw";
  ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv audio("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", capture);
  const auto r =
      RunProgram(HH_HOLLOWHOUSE_BIN,
                 {"--scene", "gameplay", "--input", FixturesDir() + "/input/walk_20s_sound.json",
                  "--frames", "1200", "--seed", "1", "--no-ads", "--data-dir", dir + "/data",
                  "--dump", dir + "/end.json"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.Has("audio: cannot")) << r.output;
  // The walk went as planned (the taps of the input file are in the default window's pixels):
  // through two doors to the kitchen table and back, the dark key in the hand.
  std::ifstream end(dir + "/end.json");
  const nlohmann::json state = nlohmann::json::parse(end, nullptr, false);
  EXPECT_EQ(state.value("held", ""), "KeyDark");
  const std::vector<float> samples = ReadFloats(capture);
  // The disk driver writes as fast as a sound card would play: about the run's length.
  const std::vector<double> rms = RmsPerSecond(samples);
  ASSERT_GE(rms.size(), 15u) << samples.size() << " samples written";
  // About -46 dBFS: quiet, but a second of it is heard; a silent second is all zeros.
  constexpr double kFloor = 0.005;
  for (size_t i = 0; i < rms.size(); ++i)
    EXPECT_GT(rms[i], kFloor) << "second " << i << " of " << rms.size() << " is silent";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hh::test
