// The sound of the built scenes as a player arrives in them: every play scene has its wind, its
// positional loops sounding, and the two pursuit cues ready and silent; the wind is soft where
// the player wakes under a roof and loud once he is out in the yard; the menus have their drone.
#include <gtest/gtest.h>

#include "adversaries/ChaseMusic.h"
#include "adversaries/HidingHeartbeat.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"
#include "zones/AmbientWind.h"

namespace hh::test {
namespace {

struct PlayScene {
  const char* name;
  bool wakesUnderARoof;
  Vec3 outInTheOpen;  // a spot in the yard, far from every shelter
};

class SceneSound : public ::testing::TestWithParam<PlayScene> {};

TEST_P(SceneSound, HasItsWindItsLoopsAndSilentPursuitCues) {
  const PlayScene& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(c.name));
  w.StepSeconds(1.0f);
  SceneObject* windObject = w.Find("AmbientWind");
  ASSERT_NE(windObject, nullptr);
  AudioSource* wind = windObject->Get<AudioSource>();
  AmbientWind* rule = windObject->Get<AmbientWind>();
  ASSERT_TRUE(wind && rule);
  EXPECT_TRUE(wind->isPlaying());
  EXPECT_TRUE(wind->loop);
  EXPECT_FLOAT_EQ(wind->volume, c.wakesUnderARoof ? rule->IndoorVolume : rule->OutdoorVolume);
  EXPECT_LT(rule->IndoorVolume, rule->OutdoorVolume);

  // Every looping source meant to sound from the start does (the creaks, a clock).
  int loops = 0;
  for (SceneObject* o : w->AllObjects())
    if (auto* a = o->Get<AudioSource>(); a && a->loop && a->playOnAwake && o->activeInHierarchy()) {
      ++loops;
      EXPECT_TRUE(a->isPlaying()) << o->name() << " plays " << a->clip;
    }
  EXPECT_GE(loops, 2) << "the wind and at least one positional loop";

  for (const char* cue : {"ChaseMusic", "HidingHeartbeat"}) {
    SceneObject* o = w.Find(cue);
    ASSERT_NE(o, nullptr) << cue;
    ASSERT_NE(o->Get<AudioSource>(), nullptr) << cue;
    EXPECT_TRUE(o->Get<AudioSource>()->loop) << cue;
    EXPECT_FALSE(o->Get<AudioSource>()->isPlaying()) << cue << ": nobody sees or hunts him yet";
  }
  EXPECT_NE(w.Find("ChaseMusic")->Get<ChaseMusic>(), nullptr);
  EXPECT_NE(w.Find("HidingHeartbeat")->Get<HidingHeartbeat>(), nullptr);

  // Out in the open the wind rises to its outdoor level.
  SceneObject* player = w.Find("FPSController");
  ASSERT_NE(player, nullptr);
  player->SetPosition(c.outInTheOpen);
  w->physics().SyncObject(*player);
  w.StepSeconds(rule->FadeSeconds + 0.2f);
  EXPECT_FALSE(rule->sheltered());
  EXPECT_FLOAT_EQ(wind->volume, rule->OutdoorVolume);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSound,
                         ::testing::Values(PlayScene{"gameplay", true, {0, 0.1f, -16}},
                                           PlayScene{"game", true, {0, 0.1f, -16}},
                                           PlayScene{"game2", false, {-70, 0.1f, -78}}),
                         CaseName());

class MenuSound : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuSound, HasAQuietDroneUnderIt) {
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(GetParam()));
  w.Step(2);
  SceneObject* drone = w.Find("MenuAmbience");
  ASSERT_NE(drone, nullptr);
  AudioSource* a = drone->Get<AudioSource>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(a->loop);
  EXPECT_LE(a->volume, 0.6f) << "quiet: under the buttons' sounds";
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuSound, ::testing::Values("main", "pregame", "chapters"),
                         CaseName());

}  // namespace
}  // namespace hh::test
