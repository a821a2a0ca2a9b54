// The wind round the house: loud outdoors, soft under a roof, with a fade through the doorway;
// two shelters that touch count as one roof.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"
#include "zones/AmbientWind.h"

namespace hh::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two shelters side by side (x -2..0 and 0..2), the player starting inside the first.
const char* kScene = R"({"scene": "wind", "objects": [
  {"name": "AmbientWind",
   "components": {"audio": {"clip": "clips/windNight", "loop": true, "playOnAwake": true,
                            "volume": 0.7}},
   "scripts": [{"type": "AmbientWind", "fields": {"OutdoorVolume": 0.7, "IndoorVolume": 0.2,
                                                  "FadeSeconds": 1.0}}]},
  {"name": "ShelterWest", "position": [-1, 1, 0], "layer": 2,
   "components": {"collider": {"shape": "box", "size": [2, 2, 2], "isTrigger": true},
                  "mesh": {"shape": "box"}},
   "scripts": [{"type": "WindShelter"}]},
  {"name": "ShelterEast", "position": [1, 1, 0], "layer": 2,
   "components": {"collider": {"shape": "box", "size": [2, 2, 2], "isTrigger": true}},
   "scripts": [{"type": "WindShelter"}]},
  {"name": "FPSController", "tag": "Player", "layer": 8, "position": [-1, 1, 0],
   "components": {"collider": {"shape": "box", "size": [0.6, 1.8, 0.6]}}},
  {"name": "GrandPA", "tag": "Bot", "position": [8, 1, 0],
   "components": {"collider": {"shape": "box", "size": [0.6, 1.8, 0.6]}}}
]})";

class AmbientWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Load(kScene));
    w.StepSeconds(0.3f, kFrame);  // past the start, where the level is set without a fade
  }
  void Move(const char* who, const Vec3& p) {
    SceneObject* o = w.engine().FindAny(who);
    o->SetPosition(p);
    w->physics().SyncObject(*o);
  }
  AudioSource& wind() { return *w.Find("AmbientWind")->Get<AudioSource>(); }
  AmbientWind& script() { return *w.Find("AmbientWind")->Get<AmbientWind>(); }
  // Steps `seconds` and returns the largest change of the volume from one frame to the next.
  float StepWatchingVolume(float seconds) {
    float biggest = 0, last = wind().volume;
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
      w.Step(1, kFrame);
      biggest = std::max(biggest, std::abs(wind().volume - last));
      last = wind().volume;
    }
    return biggest;
  }
  TestWorld w;
};

TEST_F(AmbientWindTest, StartsSoftForAPlayerWhoWakesUnderARoof) {
  EXPECT_TRUE(wind().isPlaying());
  EXPECT_TRUE(script().sheltered());
  EXPECT_FLOAT_EQ(wind().volume, 0.2f);
  EXPECT_FALSE(w.Find("ShelterWest")->Get<MeshRenderer>()->enabled) << "the zone is not drawn";
}

TEST_F(AmbientWindTest, RisesOutdoorsAndFallsIndoorsOverTheFadeWithoutAJump) {
  Move("FPSController", {-1, 1, -6});
  // The whole span (0.5) over FadeSeconds (1.0): at most 0.5 per second, a frame's share a frame.
  const float biggestStep = StepWatchingVolume(0.5f);
  EXPECT_LE(biggestStep, 0.5f * kFrame + 1e-5f);
  EXPECT_GT(wind().volume, 0.3f);
  EXPECT_LT(wind().volume, 0.6f) << "half way through the fade";
  StepWatchingVolume(0.6f);
  EXPECT_FLOAT_EQ(wind().volume, 0.7f);
  EXPECT_TRUE(wind().isPlaying()) << "the wind never stops";

  Move("FPSController", {1, 1, 0});
  StepWatchingVolume(1.1f);
  EXPECT_FLOAT_EQ(wind().volume, 0.2f);
}

TEST_F(AmbientWindTest, WalkingFromOneShelterIntoTheNextStaysIndoors) {
  // Through the overlap: inside both for a moment, then only the east one.
  Move("FPSController", {0, 1, 0});
  w.Step(3);
  EXPECT_EQ(script().shelters, 2);
  Move("FPSController", {1.5f, 1, 0});
  w.Step(3);
  EXPECT_EQ(script().shelters, 1);
  EXPECT_FLOAT_EQ(wind().volume, 0.2f) << "no gust in the doorway between two rooms";
}

TEST_F(AmbientWindTest, APursuerEnteringAShelterChangesNothing) {
  Move("FPSController", {-1, 1, -6});
  StepWatchingVolume(1.2f);
  Move("GrandPA", {1, 1, 0});
  w.Step(3);
  EXPECT_FALSE(script().sheltered());
  EXPECT_FLOAT_EQ(wind().volume, 0.7f);
}

}  // namespace
}  // namespace hh::test
