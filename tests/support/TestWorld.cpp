/*
 * Runs an Engine frame by frame over a temporary data folder. The constructor resets the static
 * game state before it builds the engine, a load call then supplies the scene, and Step,
 * StepSeconds and Tap all advance through Frame.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/SceneLoader.h"

namespace hh::test {

std::string SourceDir() {
  return HH_SOURCE_DIR;
}
std::string FixturesDir() {
  return HH_TEST_FIXTURES_DIR;
}

std::string MakeTempDir() {
  // Seeded once per process from the system, so test processes running side by side get different
  // folder names.
  static std::mt19937_64 gen(std::random_device{}());
  auto dir = std::filesystem::temp_directory_path() / ("hh-test-" + std::to_string(gen()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

TestWorld::TestWorld(const std::string& assetsDir, uint64_t seed) : dataDir_(MakeTempDir()) {
  // Static state outlives a world: without these resets a test would start from what the previous
  // one left.
  VariblesGlobal::ResetToInitial();
  VariblesGlobalText::Clear();
  HumanPa::ResetClassWide();
  HumanMa::ResetClassWide();
  EngineConfig c;
  if (!assetsDir.empty()) c.assetsDir = assetsDir;
  c.dataDir = dataDir_;
  c.seed = seed;
  c.seeded = true;
  c.language = "English";
  engine_ = std::make_unique<Engine>(c);
  engine_->logSink = [this](const std::string& line) { log.push_back(line); };
}

TestWorld::~TestWorld() {
  // The engine goes first, while its data folder and the log its sink writes to still exist.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool TestWorld::Load(const std::string& sceneJson) {
  auto j = nlohmann::json::parse(sceneJson, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "broken scene JSON in the test";
  if (j.is_discarded()) return false;
  std::string err;
  const bool ok = engine_->LoadSceneJson(j, "test.json", &err);
  EXPECT_TRUE(ok) << err;
  return ok;
}

bool TestWorld::LoadFixture(const std::string& name) {
  nlohmann::json j;
  std::string err;
  bool ok = engine_->loader().ReadJsonFile(FixturesDir() + "/scenes/" + name + ".json", j, err) &&
            engine_->LoadSceneJson(j, name + ".json", &err);
  EXPECT_TRUE(ok) << err;
  return ok;
}

void TestWorld::Frame(float dt) {
  // A false Update skips the drawing, but EndFrame runs regardless.
  if (engine_->Update(dt) && draw) draw();
  engine_->EndFrame();
}

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

void TestWorld::StepSeconds(float seconds, float dt) {
  // The microsecond of slack absorbs rounding in the summed frame times: 0.3 s at 1/60 should take
  // 18 frames, not 19.
  const double end = engine_->time().time + seconds - 1e-6;
  while (engine_->time().time < end) Frame(dt);
}

void TestWorld::Tap(const Vec2& p, int holdFrames) {
  // The frames between the two pushes let Update see the press before the release arrives.
  engine_->input().Push({0, PointerPhase::Down, p});
  Step(holdFrames);
  engine_->input().Push({0, PointerPhase::Up, p});
  Step(1);
}

}  // namespace hh::test
