// The workbench assembles the stun gun from two parts; the radio toggles and saves its
// achievement once; the ladder starts the climbing view only from below.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/VariblesGlobal.h"
#include "interactables/PuzzleWorld.h"
#include "platform/Components.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

TEST(Workbench, TheGunWaitsFarBelowItsPlaceUntilBothPartsAreFound) {
  PuzzleWorld w;
  const Vec3 place{10, 1.05f, -10};  // where the scene puts it
  EXPECT_EQ(w.Object("gm_Pistol").position(), place - Vec3(0, 100, 0));
  EXPECT_TRUE(w.Object("gm_Pistol").activeSelf());
  w.Stand("Workbench", 1.0f);

  V::PartPistol = 1;
  w.Tap("Workbench");
  EXPECT_EQ(w.InfoText(), "Find two parts of the gun and assemble them on the workbench.");
  EXPECT_EQ(w.Object("gm_Pistol").position(), place - Vec3(0, 100, 0));
  EXPECT_EQ(w.Copies("Sound/metalhit"), 0);
  w.CloseInfoBox();

  V::PartPistol = 2;
  w.Step(40);
  w.Tap("Workbench");
  EXPECT_EQ(w.Object("gm_Pistol").position(), place);
  EXPECT_EQ(w.Copies("Sound/metalhit"), 1);
  EXPECT_FALSE(w.InfoBoxShowing());

  // Assembled: further taps do nothing, even after the gun has been taken away.
  w.Object("gm_Pistol").SetPosition({0, 0, 0});
  w.Step(60);
  V::PartPistol = 0;
  w.Tap("Workbench");
  EXPECT_EQ(w.Object("gm_Pistol").position(), Vec3(0, 0, 0));
  EXPECT_FALSE(w.InfoBoxShowing());
}

TEST(Workbench, TheBenchFollowsTheTapRule) {
  PuzzleWorld w;
  V::PartPistol = 2;
  w.Stand("Workbench", 3.1f);
  w.Tap("Workbench");
  EXPECT_EQ(w.Copies("Sound/metalhit"), 0);
  w.Stand("Workbench", 3.0f);
  w.Tap("Workbench", 31);
  EXPECT_EQ(w.Copies("Sound/metalhit"), 0);
  w.Tap("Workbench");
  EXPECT_EQ(w.Copies("Sound/metalhit"), 1);
}

int SavedAchievement4(PuzzleWorld& w, bool& exists) {
  std::ifstream in(w->store().PathOf("save.txt"));
  exists = static_cast<bool>(in);
  if (!in) return -1;
  auto j = nlohmann::json::parse(in, nullptr, false);
  return j.is_object() && j.contains("Achievement4") ? j["Achievement4"].get<int>() : -1;
}

TEST(Radio, TheFirstSwitchOnSavesTheAchievementOnceAndEachTapToggles) {
  PuzzleWorld w;
  AudioSource* sound = w.Object("Radio").Get<AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->volume, 0.0f);  // plays silently from the start
  w.Stand("Radio", 2.0f);
  bool saved = false;
  SavedAchievement4(w, saved);
  EXPECT_FALSE(saved);

  w.Tap("Radio");
  EXPECT_EQ(sound->volume, 1.0f);
  EXPECT_EQ(V::Achievement4, 1);
  EXPECT_EQ(SavedAchievement4(w, saved), 1);

  // The file is rewritten only at the first switch-on: remove it and it stays gone.
  std::remove(w->store().PathOf("save.txt").c_str());
  w.Tap("Radio");
  EXPECT_EQ(sound->volume, 0.0f);
  w.Tap("Radio");
  EXPECT_EQ(sound->volume, 1.0f);
  SavedAchievement4(w, saved);
  EXPECT_FALSE(saved);
}

TEST(Radio, ALongPressWithinReachStillTogglesAndOutOfReachNothing) {
  PuzzleWorld w;
  AudioSource* sound = w.Object("Radio").Get<AudioSource>();
  w.Stand("Radio", 3.0f);
  w.Tap("Radio", 200);  // two seconds
  EXPECT_EQ(sound->volume, 1.0f);
  w.Stand("Radio", 3.1f);
  w.Tap("Radio");
  EXPECT_EQ(sound->volume, 1.0f);
}

TEST(Ladder, ATapFromBelowThreeMetresStartsTheClimbingViewAtTheFootOfTheBarnLadder) {
  struct Row {
    float playerY;
    bool climbs;
  };
  for (const Row& r : {Row{2.9f, true}, Row{0.0f, true}, Row{3.0f, false}, Row{4.0f, false}}) {
    PuzzleWorld w;
    // The ladder reaches 5 m: stand beside it at the height of the row.
    const Vec3 foot = w.Object("Ladder").position();
    w.Player().SetPosition({foot.x + 1.0f, r.playerY, foot.z});
    w.Tap("Ladder");
    SceneObject* view = w.CopyOf("CameraLaddern");
    ASSERT_EQ(view != nullptr, r.climbs) << "at y " << r.playerY;
    if (!view) continue;
    EXPECT_NEAR(Distance(view->position(), Vec3(-89.54f, 2.2f, -90.31f)), 0.0f, 1e-4f);
    EXPECT_NEAR(view->eulerAngles().y, 90.0f, 1e-3f);
  }
}

TEST(Ladder, EveryAcceptedTapFromBelowStartsANewView) {
  PuzzleWorld w;
  w.Stand("Ladder", 4.0f);
  w.Player().SetPosition(w.Player().position() - Vec3(0, 1.5f, 0));  // on the floor
  w.Tap("Ladder");
  w.Tap("Ladder");
  EXPECT_EQ(w.Copies("CameraLaddern"), 2);
}

}  // namespace
}  // namespace hh::test
