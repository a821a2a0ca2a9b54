// The sound mixer at its busiest in play: the night's loops (wind, creaks, a positional clock),
// the chase music and the heartbeat, a walking pursuer's steps and the player's, all sounding
// at once. The cost of one device buffer (512 samples, 23 ms of sound) mixed on the audio thread,
// and of the once-a-frame gain update on the game thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/sdl/AudioMixer.h"

namespace hh {
namespace {

struct Loop {
  const char* clip;
  float x, spatialBlend, volume;
};
constexpr Loop kBusiestNight[] = {
    {"clips/windNight", 0, 0, 0.2f},   {"clips/houseCreaks", 3, 1, 0.6f},
    {"clips/clockTick", 4, 1, 0.7f},   {"clips/chase", 0, 0, 0.8f},
    {"clips/heartbeat", 0, 0, 1.0f},   {"clips/grandpaSteps", 6, 1, 1.0f},
    {"clips/grannySteps", 9, 1, 1.0f}, {"clips/stepsLoop", 0, 0, 1.0f},
};

struct MixerWorld {
  std::unique_ptr<Engine> engine;
  AudioMixer* mixer = nullptr;
  bool ok = false;

  MixerWorld() {
    EngineConfig c;
    c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-audio").string();
    c.seed = 1;
    c.seeded = true;
    engine = std::make_unique<Engine>(c);
    engine->logSink = [](const std::string&) {};
    auto m = std::make_unique<AudioMixer>(*engine, std::string(HH_SOURCE_DIR) + "/assets/sounds",
                                          AudioMixer::Options{.openDevice = false});
    mixer = m.get();
    engine->SetAudioBackend(std::move(m));
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Ears"}, {"components", {{"camera", nlohmann::json::object()}}}});
    int i = 0;
    for (const Loop& l : kBusiestNight)
      objects.push_back({{"name", "Loop" + std::to_string(i++)},
                         {"position", {l.x, 0, 0}},
                         {"components",
                          {{"audio",
                            {{"clip", l.clip},
                             {"loop", true},
                             {"playOnAwake", true},
                             {"spatialBlend", l.spatialBlend},
                             {"volume", l.volume}}}}}});
    std::string error;
    ok = engine->LoadSceneJson({{"scene", "bench_audio"}, {"objects", objects}}, "bench_audio",
                               &error);
  }
};

void BM_MixOneDeviceBufferOfTheBusiestNight(benchmark::State& state) {
  MixerWorld w;
  if (!w.ok || w.mixer->activeVoices() != static_cast<int>(std::size(kBusiestNight))) {
    state.SkipWithError("the loops did not start");
    return;
  }
  std::vector<float> out(512);
  for (auto _ : state) {
    w.mixer->Pull(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = w.mixer->activeVoices();
}
BENCHMARK(BM_MixOneDeviceBufferOfTheBusiestNight)->Unit(benchmark::kMicrosecond);

void BM_GainUpdateOfOneFrame(benchmark::State& state) {
  MixerWorld w;
  if (!w.ok) {
    state.SkipWithError("the scene did not load");
    return;
  }
  double now = 0;
  for (auto _ : state) w.mixer->Update(now += 1.0 / 60);
}
BENCHMARK(BM_GainUpdateOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hh
