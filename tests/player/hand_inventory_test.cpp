// The hand and its single slot: the first frame, the one-frame delay of a pick-up, swaps, the
// drop icon, put-back positions for every held name, names outside the table, and the
// put-down sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "hand_rig.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "player/HeldObjects.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

const char* kSoundPut = "SoundPut(Clone)";

// Each axis is compared on its own, so a failure tells which one is off. The tolerance absorbs the
// rounding from adding an offset to the hand point.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Hand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixture("hand_rig"));
    w.Step(1);
  }
  TestWorld w;
};

// ---------------------------------------------------------------------------------------------
// First frame

TEST_F(Hand, FirstFrameHidesTheHandItsModelsAndTheIconsAndTakesThePistolPose) {
  EXPECT_FALSE(Active(w, "FPSHand2"));
  for (const char* model : HandModelNames()) EXPECT_FALSE(Active(w, model)) << model;
  for (const char* icon : {"IcoShoot", "IcoDropDown", "IcoBullet", "CanvasBlood"})
    EXPECT_FALSE(Active(w, icon)) << icon;
  EXPECT_TRUE(Active(w, "icoDownUp"));
  // The pistol pose is applied although nothing is held yet.
  EXPECT_EQ(TruePose(w), "pistol");
  // Every world model stays where the scene put it.
  for (const HeldObject& row : HeldObjects()) EXPECT_TRUE(Active(w, row.worldModel));
}

// ---------------------------------------------------------------------------------------------
// Taking, dropping and swapping

TEST_F(Hand, NewObjectShowsOneFrameAfterThePickUpWithoutASound) {
  PickUp(w, "Saw", "gm_Saw");
  // In this frame the new name differs from the remembered empty one, so the hand finishes with
  // the old name and stores "Saw". In the next frame both names agree and the saw is shown.
  w.Step(1);  // the change frame works on the old (empty) name
  EXPECT_EQ(VariblesGlobal::SelectObjectOld, "Saw");
  EXPECT_FALSE(Active(w, "FPSHand2"));
  EXPECT_FALSE(Active(w, "IcoDropDown"));
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
  w.Step(1);
  EXPECT_TRUE(Active(w, "FPSHand2"));
  EXPECT_TRUE(Active(w, "FPS_saw"));
  EXPECT_TRUE(Active(w, "IcoDropDown"));
  EXPECT_EQ(TruePose(w), "sawpos");
  EXPECT_FALSE(Active(w, "gm_Saw"));
  // Nothing was in the hand before, so nothing is put down and no sound may appear, not even in
  // later frames.
  EXPECT_EQ(CountSeenWhileStepping(w, kSoundPut, 30), 0);  // and it stays there
  EXPECT_TRUE(Active(w, "FPS_saw"));
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
}

struct RowCase {
  const char* selectName;
  const char* handModel;
  // The name of the animator flag that TruePose is expected to report while the object is held.
  const char* pose;
  const char* worldModel;
  Vec3 offset;  // metres from the hand point, world axes
};

// Written out here, not read from the table, so a wrong row in the game's table shows.
const std::vector<RowCase> kRows = {
    {"KeyDark", "FPS_keyDark", "keypos", "gm_KeyDark", {0, 0, 0}},
    {"KeyGreen", "FPS_keyGreen", "keypos", "gm_KeyGreen", {0, 0, 0}},
    {"KeyRed", "FPS_keyRed", "keypos", "gm_KeyRed", {0, 0, 0}},
    {"keycar", "FPS_keycar", "keypos", "gm_keycar", {0, 0, 0}},
    {"Code", "FPS_tabcode", "keypos", "gm_tabcode", {0, 0, 0}},
    {"Pistol", "FPS_pistol", "pistol", "gm_Pistol", {0, 0, 0}},
    {"Saw", "FPS_saw", "sawpos", "gm_Saw", {0, 0, -0.3f}},
    {"Screwdriver", "FPS_screwdriver", "sawpos", "gm_screwdriver", {0, 0, -0.1f}},
    {"Crowbar", "FPS_crowbar", "sawpos", "gm_crowbar", {0.6f, 0, 0.3f}},
    {"Axe", "FPS_axe", "sawpos", "gm_axe", {0.6f, 0, 0}},
    {"Knife", "FPS_knife", "sawpos", "gm_knife", {0.1f, 0, 0}},
    {"wrench01", "FPS_wrench01", "sawpos", "gm_wrench01", {0.1f, 0, 0}},
    {"Kusachki", "FPS_kusachki", "sawpos", "gm_kusachki", {0.3f, 0, 0}},
    {"Molotok", "FPS_molotok", "sawpos", "gm_molotok", {0, 0, 0}},
    {"canoePaddle", "FPS_canoe_paddle", "sawpos", "gm_canoe_paddle", {0, 0, 0}},
    {"map", "FPS_map", "wood", "gm_map", {0, 0, 0}},
    {"meat", "FPS_meat", "wood", "gm_meat", {0, 0, 0}},
    {"jerrycan", "FPS_jerrycan", "wood", "gm_jerrycan", {0, 0, 0}},
    {"wheel1", "FPS_wheel", "wood", "gm_wheel1", {0, 0, 0}},
    {"wheel2", "FPS_wheel", "wood", "gm_wheel2", {0, 0, 0}},
    {"Wood", "FPS_wood", "wood", "gm_wood", {0.2f, 0.24f, -1.5f}},
};

TEST_F(Hand, EveryHeldNameShowsItsModelAndPoseAndIsPutBackAtItsOffset) {
  // The loop goes only through the rows written here, so this check is what catches a row added to
  // the game's table alone.
  EXPECT_EQ(HeldObjects().size(), kRows.size());
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.selectName);
    PickUp(w, c.selectName, c.worldModel);
    w.Step(2);
    EXPECT_TRUE(Active(w, c.handModel));
    EXPECT_EQ(TruePose(w), c.pose);
    EXPECT_FALSE(Active(w, c.worldModel));
    // The names below are compared as std::string, because comparing two const char* would compare
    // addresses. The row's own model is left out of the count, so any hit is a model left over
    // from an earlier row.
    int others = 0;  // no other hand model shows
    for (const char* model : HandModelNames())
      if (model != std::string(c.handModel) && Active(w, model)) ++others;
    EXPECT_EQ(others, 0);

    ASSERT_TRUE(w.Press("IcoDropDown"));
    // Press only empties the name and sets the request; the put-back happens in this frame.
    w.Step(1);
    EXPECT_FALSE(Active(w, "FPSHand2"));
    EXPECT_FALSE(Active(w, c.handModel));
    EXPECT_FALSE(Active(w, "IcoDropDown"));
    EXPECT_TRUE(Active(w, c.worldModel));
    // The offset is added to the hand point as it is, so the crowbar ends up 0.6 m along x and 0.3
    // m along z from it.
    ExpectNear(Any(w, c.worldModel)->position(), HandPoint(w) + c.offset, "put-back position");
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
  }
}

TEST_F(Hand, PutBackOffsetsFollowTheWorldAxesWhateverThePlayersHeading) {
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SCOPED_TRACE(yaw);
    // Turned before the pick-up. At 0 degrees an offset that turned with the player would look the
    // same as one along the world axes; at 90 degrees it would move the saw along x, and the check
    // below, which expects -0.3 on z, would fail.
    Any(w, "FPSController")->SetEulerAngles({0, yaw, 0});
    PickUp(w, "Saw", "gm_Saw");
    w.Step(2);
    w.Press("IcoDropDown");
    w.Step(1);
    ExpectNear(Any(w, "gm_Saw")->position(), HandPoint(w) + Vec3(0, 0, -0.3f), "saw");
  }
}

TEST_F(Hand, DropIconPlaysThePutDownSoundAtTheTapAndAgainInTheNextFrame) {
  PickUp(w, "Axe", "gm_axe");
  w.Step(2);
  ASSERT_TRUE(w.Press("IcoDropDown"));
  // These hold straight after the press, before any frame: the icon itself empties the name, sets
  // the request and makes the first sound. The next frame sees the emptied name, puts the axe back
  // and makes the second.
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
  EXPECT_EQ(CountLive(w.engine(), kSoundPut), 1);
  w.Step(1);
  EXPECT_EQ(CountLive(w.engine(), kSoundPut), 2);
  EXPECT_TRUE(Active(w, "gm_axe"));
  EXPECT_EQ(CountSeenWhileStepping(w, kSoundPut, 60), 2);  // nothing more to put down
}

TEST_F(Hand, PutDownSoundsRemoveThemselves) {
  PickUp(w, "Axe", "gm_axe");
  w.Step(2);
  w.Press("IcoDropDown");
  w.Step(1);
  // Both sounds are known to be alive first, so the 0 after three seconds means that they were
  // removed and not that they were never made.
  ASSERT_EQ(CountLive(w.engine(), kSoundPut), 2);
  w.StepSeconds(3.0f);
  EXPECT_EQ(CountLive(w.engine(), kSoundPut), 0);
}

TEST_F(Hand, SwapPutsTheOldObjectBackAtTheHandPointAndShowsTheNewOneNextFrame) {
  PickUp(w, "Axe", "gm_axe");
  w.Step(2);
  // The knife is taken while the axe is held, without the drop icon. Only the frame that sees the
  // name change makes a sound, so the swap gives one where the icon gives two.
  PickUp(w, "Knife", "gm_knife");
  w.Step(1);
  EXPECT_TRUE(Active(w, "gm_axe"));
  ExpectNear(Any(w, "gm_axe")->position(), HandPoint(w) + Vec3(0.6f, 0, 0), "axe");
  EXPECT_FALSE(Active(w, "FPS_axe"));
  EXPECT_EQ(CountLive(w.engine(), kSoundPut), 1);
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
  w.Step(1);
  EXPECT_TRUE(Active(w, "FPS_knife"));
  EXPECT_FALSE(Active(w, "FPS_axe"));
  EXPECT_FALSE(Active(w, "gm_knife"));
  EXPECT_EQ(TruePose(w), "sawpos");
  // The frame that shows the knife must not count as another put-down, so the total stays at 1.
  EXPECT_EQ(CountSeenWhileStepping(w, kSoundPut, 60), 1);
}

TEST_F(Hand, SwapToAnotherPoseAppliesTheNewPose) {
  PickUp(w, "KeyRed", "gm_KeyRed");
  w.Step(2);
  EXPECT_EQ(TruePose(w), "keypos");
  PickUp(w, "map", "gm_map");
  w.Step(2);
  EXPECT_EQ(TruePose(w), "wood");
  EXPECT_TRUE(Active(w, "gm_KeyRed"));
}

TEST_F(Hand, ObjectsCanBePutDownAndTakenAgainAnyNumberOfTimes) {
  // From the second round on, the crowbar is taken from where the last drop left it, so both its
  // model and the hand's state must be fully restored each time.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    PickUp(w, "Crowbar", "gm_crowbar");
    w.Step(2);
    EXPECT_TRUE(Active(w, "FPS_crowbar"));
    w.Press("IcoDropDown");
    w.Step(1);
    EXPECT_TRUE(Active(w, "gm_crowbar"));
  }
}

TEST_F(Hand, ACatchPutsTheObjectDownLikeTheDropIconButWithoutTheTapSound) {
  PickUp(w, "Molotok", "gm_molotok");
  w.Step(2);
  // Moved while the hammer is held and before the frame that puts it down, so it must land at the
  // player's place in that frame and not where it was taken.
  Any(w, "FPSController")->SetPosition({4, 0, -3});  // struck elsewhere
  // These are the same two writes the drop icon makes, but without its own sound, so one sound is
  // left instead of two.
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::ActionDropDown = 1;
  w.Step(1);
  EXPECT_TRUE(Active(w, "gm_molotok"));
  ExpectNear(Any(w, "gm_molotok")->position(), HandPoint(w), "where the player was struck");
  EXPECT_FALSE(Active(w, "FPSHand2"));
  EXPECT_EQ(CountLive(w.engine(), kSoundPut), 1);
}

// ---------------------------------------------------------------------------------------------
// Names outside the table

TEST_F(Hand, NamesOutsideTheTableShowAnEmptyHandAndAreNeverPutBack) {
  // "saw", "PISTOL" and " Axe" differ from real names only in case or by a space, so they show
  // that the lookup wants an exact match.
  for (const char* name : {"Banana", "saw", "PISTOL", " Axe"}) {
    SCOPED_TRACE(name);
    VariblesGlobal::SelectObject = name;
    w.Step(2);
    EXPECT_FALSE(Active(w, "FPSHand2"));
    EXPECT_FALSE(Active(w, "IcoDropDown"));
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
    // Sounds from earlier rounds are still alive, since a round lasts only three frames. The check
    // therefore looks at the increase and not at the total.
    const int soundsBefore = CountLive(w.engine(), kSoundPut);
    VariblesGlobal::SelectObject = "";
    VariblesGlobal::ActionDropDown = 1;
    w.Step(1);
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
    // The unknown name still counts as a held one for the put-down sound.
    EXPECT_EQ(CountLive(w.engine(), kSoundPut), soundsBefore + 1);
  }
  // Nothing was moved to the hand point.
  for (const HeldObject& row : HeldObjects())
    EXPECT_GT(Distance(Any(w, row.worldModel)->position(), HandPoint(w)), 1.0f) << row.worldModel;
}

TEST_F(Hand, SwapFromAnUnknownNameToAKnownOneShowsTheKnownOne) {
  // The unknown name has no row and so nothing to put back. Leaving it must still let the knife
  // appear after the usual two frames.
  VariblesGlobal::SelectObject = "Banana";
  w.Step(2);
  PickUp(w, "Knife", "gm_knife");
  w.Step(2);
  EXPECT_TRUE(Active(w, "FPS_knife"));
}

}  // namespace
}  // namespace hh::test
