// The hand's special rows and the work that shares its frame step: objects that are used up,
// the meat and the wood, the stun gun's icons, the code note, the blood and stance overlays,
// and the energy-drink count-down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "hand_rig.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "player/MeHuman.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

const char* kSoundPut = "SoundPut(Clone)";

// The step in SetUp runs the hand's first frame, which hides the hand, its models and the icons,
// so every test starts with an empty hand.
class HandExtras : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixture("hand_rig"));
    w.Step(1);
  }
  // Two frames are needed: the first only notices the changed name, the second shows the object. A
  // failed ASSERT here ends Hold but not the test that called it.
  void Hold(const std::string& name, const std::string& worldModel) {
    PickUp(w, name, worldModel);
    w.Step(2);
    ASSERT_TRUE(Active(w, "FPSHand2")) << name;
  }
  std::string Label(const std::string& name) {
    SceneObject* o = w->FindAny(name);
    auto* ui = o ? o->Get<UIElement>() : nullptr;
    return ui ? ui->text : "<none>";
  }
  TestWorld w;
};

// ---------------------------------------------------------------------------------------------
// Used-up rows

struct UsedUpCase {
  const char* selectName;
  const char* handModel;
  const char* worldModel;
  // Brings about the state that uses the object up: a raised fuel counter, or an active object
  // with the mounted name.
  std::function<void(TestWorld&)> useUp;
};

// A bare object is enough, because the hand goes by the name and the active state of the mounted
// part.
void Mount(TestWorld& w, const char* name) {
  w->CreateObject(name);
}

// Both wheels share the hand model FPS_wheel, but each waits for a different mounted wheel.
const std::vector<UsedUpCase> kUsedUp = {
    {"jerrycan", "FPS_jerrycan", "gm_jerrycan", [](TestWorld&) { VariblesGlobal::carBenzin = 1; }},
    {"wheel1", "FPS_wheel", "gm_wheel1",
     [](TestWorld& w) { Mount(w, "NormalCar1_FrontLeftWheel"); }},
    {"wheel2", "FPS_wheel", "gm_wheel2",
     [](TestWorld& w) { Mount(w, "NormalCar1_FrontRightWheel"); }},
    {"Wood", "FPS_wood", "gm_wood", [](TestWorld& w) { Mount(w, "set_wood"); }},
};

TEST_F(HandExtras, UsedUpObjectsLeaveTheHandAtOnceWithoutADropAndNeverComeBack) {
  for (const UsedUpCase& c : kUsedUp) {
    SCOPED_TRACE(c.selectName);
    // Each row gets its own world, so a part mounted for one row is not there for the next. The
    // fixture's w is not used here.
    TestWorld w2;
    ASSERT_TRUE(w2.LoadFixture("hand_rig"));
    w2.Step(1);
    PickUp(w2, c.selectName, c.worldModel);
    w2.Step(2);
    ASSERT_TRUE(Active(w2, c.handModel));

    c.useUp(w2);
    w2.Step(1);
    // In the frame that uses the object up, the name is emptied and the hand hidden, but
    // ActionDropDown stays 0 and no sound exists yet. That is what sets this path apart from a
    // drop.
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    EXPECT_FALSE(Active(w2, "FPSHand2"));
    EXPECT_FALSE(Active(w2, c.handModel));
    EXPECT_FALSE(Active(w2, "IcoDropDown"));
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
    EXPECT_EQ(CountLive(w2.engine(), kSoundPut), 0);

    w2.Step(1);  // the next frame notices the emptied name: one put-down sound, no put-back
    EXPECT_EQ(CountLive(w2.engine(), kSoundPut), 1);
    // The count stays at 1 over 120 more frames, so the emptied name is handled once and not again
    // in each frame.
    EXPECT_EQ(CountSeenWhileStepping(w2, kSoundPut, 120), 1);
    // After a drop the world model would be back by now; a used-up object must stay hidden.
    EXPECT_FALSE(Active(w2, c.worldModel));
    EXPECT_FALSE(Active(w2, c.handModel));
  }
}

TEST_F(HandExtras, PouringTheFuelUsesTheJerrycanUpEvenWhenTheCarEmptiesTheHandItself) {
  Hold("jerrycan", "gm_jerrycan");
  // The car raises the fuel counter and clears the name in the same frame.
  VariblesGlobal::carBenzin = 1;
  // The hand now sees an emptied name and a raised counter at once. It must still treat the
  // jerrycan it held as used up, or it would put gm_jerrycan back into the world.
  VariblesGlobal::SelectObject = "";
  w.Step(1);
  EXPECT_FALSE(Active(w, "FPS_jerrycan"));
  EXPECT_FALSE(Active(w, "gm_jerrycan"));
  EXPECT_EQ(CountSeenWhileStepping(w, kSoundPut, 60), 1);
  EXPECT_FALSE(Active(w, "FPSHand2"));
  EXPECT_FALSE(Active(w, "gm_jerrycan"));
}

TEST_F(HandExtras, AJerrycanTakenAfterTheFuelWasPouredVanishesAtOnce) {
  // The counter is raised before the pick-up, so there is no change to notice while the can is
  // held. The can still goes, which shows that the check reads the counter's present value.
  VariblesGlobal::carBenzin = 1;
  PickUp(w, "jerrycan", "gm_jerrycan");
  w.Step(2);
  EXPECT_FALSE(Active(w, "FPS_jerrycan"));
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

TEST_F(HandExtras, EachWheelIsUsedUpOnlyByItsOwnMountedWheel) {
  // The right wheel is the one that uses up wheel2. Ten frames with wheel1 in the hand give a
  // wrong match time to show.
  Mount(w, "NormalCar1_FrontRightWheel");
  Hold("wheel1", "gm_wheel1");
  w.Step(10);
  EXPECT_TRUE(Active(w, "FPS_wheel"));
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel1");
  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_TRUE(Active(w, "gm_wheel1"));  // still put back into the world
}

TEST_F(HandExtras, AnInactiveMountedWheelDoesNotUseTheWheelUp) {
  SceneObject* wheel = w->CreateObject("NormalCar1_FrontLeftWheel");
  // The object exists under the right name but is inactive. Only its active state changes later in
  // the test, so that alone decides whether wheel1 is used up.
  wheel->SetActive(false);
  Hold("wheel1", "gm_wheel1");
  w.Step(5);
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel1");
  wheel->SetActive(true);
  w.Step(1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// ---------------------------------------------------------------------------------------------
// Meat and wood: their pick-ups leave the world model, the hand hides it

TEST_F(HandExtras, HeldMeatHidesItsWorldModelAndMovesItToTheStoredMeatPoint) {
  // Set before the pick-up, with three different numbers, so a swapped or dropped axis would show.
  VariblesGlobal::game2_meatCoor = Vec3(3, 0.5f, -7);
  Hold("meat", "gm_meat");
  EXPECT_FALSE(Active(w, "gm_meat"));
  // The model is inactive at this point, so it is looked up with Any, and its position can be read
  // all the same.
  const Vec3 p = Any(w, "gm_meat")->position();
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, -7);
  EXPECT_EQ(TruePose(w), "wood");
  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_TRUE(Active(w, "gm_meat"));
  // On a drop the hand point replaces the stored meat point, so the meat does not return to (3,
  // 0.5, -7).
  const Vec3 back = Any(w, "gm_meat")->position();
  EXPECT_NEAR(Distance(back, HandPoint(w)), 0.0f, 1e-4f);
}

TEST_F(HandExtras, HeldWoodHidesItsWorldModel) {
  Hold("Wood", "gm_wood");
  EXPECT_FALSE(Active(w, "gm_wood"));
  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_TRUE(Active(w, "gm_wood"));
  // The wood's own offset along the world axes, the same one its row has in the inventory tests.
  const Vec3 expected = HandPoint(w) + Vec3(0.2f, 0.24f, -1.5f);
  EXPECT_NEAR(Distance(Any(w, "gm_wood")->position(), expected), 0.0f, 1e-4f);
}

TEST_F(HandExtras, AReplacedWoodModelIsFoundAgainByName) {
  // The first wood is gone (chopped), a new one of the same name lies in the world.
  w->DestroyNow(Any(w, "gm_wood"));
  // Created after the hand's first frame, so a pointer to gm_wood kept from that frame would miss
  // it. Both the hiding and the put-back must reach this new object.
  SceneObject* fresh = w->CreateObject("gm_wood");
  Hold("Wood", "gm_wood");
  EXPECT_FALSE(fresh->activeSelf());
  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_TRUE(fresh->activeSelf());
  EXPECT_NEAR(Distance(fresh->position(), HandPoint(w) + Vec3(0.2f, 0.24f, -1.5f)), 0.0f, 1e-4f);
}

TEST_F(HandExtras, WoodWithoutAnyWorldModelLeftIsHeldAndDroppedSafely) {
  // With no gm_wood left, hiding and putting back have nothing to act on. The hand must still show
  // FPS_wood and become empty on the drop.
  w->DestroyNow(Any(w, "gm_wood"));
  Hold("Wood", "gm_wood");
  EXPECT_TRUE(Active(w, "FPS_wood"));
  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_FALSE(Active(w, "FPSHand2"));
}

// ---------------------------------------------------------------------------------------------
// Stun gun icons and the code note

TEST_F(HandExtras, HoldingTheStunGunShowsTheFireButtonAndTheChargeCount) {
  VariblesGlobal::Ammo = 3;
  EXPECT_FALSE(Active(w, "IcoShoot"));
  Hold("Pistol", "gm_Pistol");
  EXPECT_TRUE(Active(w, "IcoShoot"));
  EXPECT_TRUE(Active(w, "IcoBullet"));
  EXPECT_EQ(Label("IcoBulletText"), "3");
  EXPECT_EQ(TruePose(w), "pistol");
  VariblesGlobal::Ammo = 4;  // a battery picked up while holding it
  // No new pick-up happens here, so the label must be refreshed while the gun is held and not only
  // when it is taken.
  w.Step(1);
  EXPECT_EQ(Label("IcoBulletText"), "4");

  w.Press("IcoDropDown");
  w.Step(1);
  EXPECT_FALSE(Active(w, "IcoShoot"));
  EXPECT_FALSE(Active(w, "IcoBullet"));
}

TEST_F(HandExtras, SwappingTheStunGunForAnotherObjectHidesItsIcons) {
  Hold("Pistol", "gm_Pistol");
  // The key is taken without a drop first. Two frames later the gun's icons must be gone while the
  // drop icon is shown for the key.
  PickUp(w, "KeyDark", "gm_KeyDark");
  w.Step(2);
  EXPECT_FALSE(Active(w, "IcoShoot"));
  EXPECT_FALSE(Active(w, "IcoBullet"));
  EXPECT_TRUE(Active(w, "IcoDropDown"));
}

TEST_F(HandExtras, OtherObjectsDoNotShowTheFireButton) {
  // The second round takes the key while the axe is still in the hand, so the loop also covers a
  // swap.
  for (auto [name, model] : {std::pair{"Axe", "gm_axe"}, {"KeyGreen", "gm_KeyGreen"}}) {
    Hold(name, model);
    EXPECT_FALSE(Active(w, "IcoShoot")) << name;
    EXPECT_FALSE(Active(w, "IcoBullet")) << name;
  }
}

TEST_F(HandExtras, TheCodeNoteShowsTheDrawnDoorCode) {
  // Set before the note is taken, since the text is read once the note is in the hand.
  VariblesGlobal::CODEnumberGenerate = "4711";
  Hold("Code", "gm_tabcode");
  auto* text = Any(w, "FPS_textcode")->Get<Text3D>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "4711");
  EXPECT_EQ(TruePose(w), "keypos");
}

// ---------------------------------------------------------------------------------------------
// Poses

TEST_F(HandExtras, SetAnimateLeavesTheControllerAloneWhenThePoseIsAlreadyApplied) {
  Hold("Saw", "gm_Saw");
  auto* hand = static_cast<MeHuman*>(Any(w, "FPSController")->FindScript("MeHuman"));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->AnimT2, "sawpos");
  auto* anim = Any(w, "FPSHand2")->Get<Animator>();
  // This flag serves as a marker. AnimT2 already holds "sawpos", so the next SetAnimate must
  // return without writing and the marker survives. "keypos" is a real change, so the flags are
  // written again and "wood" no longer counts as the pose.
  anim->SetBool("wood", true);  // someone else touched the controller
  hand->SetAnimate("sawpos");
  EXPECT_TRUE(anim->GetBool("wood"));
  hand->SetAnimate("keypos");
  EXPECT_EQ(TruePose(w), "keypos");
}

TEST_F(HandExtras, AnEmptyHandForgetsThePoseSoTheNextObjectAppliesItAgain) {
  Hold("Saw", "gm_Saw");
  w.Press("IcoDropDown");
  w.Step(1);
  auto* anim = Any(w, "FPSHand2")->Get<Animator>();
  // Cleared by hand while nothing is held. If the hand still remembered "sawpos" from the saw, it
  // would skip the equal pose of the axe and this flag would stay false.
  anim->SetBool("sawpos", false);
  Hold("Axe", "gm_axe");  // same pose as the saw
  EXPECT_EQ(TruePose(w), "sawpos");
}

// ---------------------------------------------------------------------------------------------
// Overlays

TEST_F(HandExtras, BloodAndStanceOverlaysFollowTheirRequests) {
  struct Case {
    int blood, upDown;
    bool bloodShown, stanceShown;
  };
  // The blood shows only for a request of exactly 1 and the stance icon only for exactly 0. The
  // row with 2 and 2 shows neither, which rules out a plain test for non-zero.
  for (const Case& c : std::vector<Case>{
           {0, 0, false, true}, {1, 0, true, true}, {1, 1, true, false}, {2, 2, false, false}}) {
    SCOPED_TRACE(testing::Message() << "blood " << c.blood << " upDown " << c.upDown);
    VariblesGlobal::tCanvasBlood = c.blood;
    VariblesGlobal::tCanvasUpDown = c.upDown;
    w.Step(1);
    EXPECT_EQ(Active(w, "CanvasBlood"), c.bloodShown);
    EXPECT_EQ(Active(w, "icoDownUp"), c.stanceShown);
  }
}

TEST_F(HandExtras, OverlaysAreUpdatedWhileSomethingIsHeldToo) {
  Hold("Axe", "gm_axe");
  // Requested only once the axe is held, so the overlay step must run on the path of a full hand
  // as well as an empty one.
  VariblesGlobal::tCanvasBlood = 1;
  w.Step(1);
  EXPECT_TRUE(Active(w, "CanvasBlood"));
}

// ---------------------------------------------------------------------------------------------
// Energy drink

TEST_F(HandExtras, EnergyCountDownBoostsUntilTwoSecondsAreLeft) {
  struct Case {
    float timeBefore, dt, speedBefore;
    float timeAfter, speedAfter;
  };
  // dt values are powers of two so the sums are exact (frames are capped at 1/3 s).
  for (const Case& c : std::vector<Case>{
           {10.0f, 0.25f, 0.0f, 9.75f, 2.0f},     // boosting
           {2.25f, 0.25f, 2.0f, 2.0f, 0.0f},      // exactly 2.0 left: the boost ends
           {2.25f, 0.125f, 2.0f, 2.125f, 2.0f},   // just above 2.0: still boosting
           {1.0f, 0.25f, 0.0f, 0.75f, 0.0f},      // the tail: no boost
           {0.125f, 0.25f, 0.0f, -0.125f, 0.0f},  // runs out below zero
           {0.0f, 0.25f, 7.0f, 0.0f, 7.0f},       // not running: nothing touched
           {-1.0f, 0.25f, 7.0f, -1.0f, 7.0f},
       }) {
    SCOPED_TRACE(testing::Message() << "time " << c.timeBefore << " dt " << c.dt);
    // The time is reduced first and the speed chosen from the result: 2.25 - 0.25 = 2.0 is not
    // above 2.0, so the speed becomes 0, although the frame began above it. The last step may go
    // below zero and is not clamped. The speed of 7 in the rows that are not running is a value
    // the count-down does not set, so any write would show.
    VariblesGlobal::BankaEnergyTime = c.timeBefore;
    VariblesGlobal::EnergySpeed = c.speedBefore;
    w.Step(1, c.dt);
    EXPECT_FLOAT_EQ(VariblesGlobal::BankaEnergyTime, c.timeAfter);
    EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, c.speedAfter);
  }
}

TEST_F(HandExtras, ADrinkOfTenSecondsBoostsForEightAndThenStops) {
  VariblesGlobal::BankaEnergyTime = 10.0f;
  float boosted = 0;
  // 100 frames of 0.125 s make 12.5 s, enough to pass the end of the drink. After n frames 10 -
  // 0.125n is left, which is above 2.0 for n = 1 to 63, so the boost adds up to 63 * 0.125 = 7.875
  // s. Frame 64 lands on exactly 2.0, and frame 80 reaches 0.
  for (int i = 0; i < 100; ++i) {
    w.Step(1, 0.125f);
    if (VariblesGlobal::EnergySpeed == 2.0f) boosted += 0.125f;
  }
  EXPECT_FLOAT_EQ(boosted, 7.875f);  // the frame that lands on 2.0 already has no boost
  EXPECT_LE(VariblesGlobal::BankaEnergyTime, 0.0f);
  EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
}

TEST_F(HandExtras, EnergyTimeStandsStillWhileTheGameIsPaused) {
  VariblesGlobal::BankaEnergyTime = 5.0f;
  // With a time scale of 0 the scaled frame time is 0, so 30 frames take nothing off the
  // count-down.
  w->time().timeScale = 0.0f;
  w.Step(30);
  EXPECT_FLOAT_EQ(VariblesGlobal::BankaEnergyTime, 5.0f);
}

// ---------------------------------------------------------------------------------------------
// The drop icon as the take guard sees it

TEST_F(HandExtras, ATapOnTheDropIconLeavesItTheSelectedElementUnderThePointer) {
  Hold("Knife", "gm_knife");
  SceneObject* icon = Any(w, "IcoDropDown");
  // The point is worked out from the icon's own layout, so the tap still hits if the icon moves or
  // the screen size changes.
  const Rect r =
      UILayout::ScreenRect(*icon->Get<UIElement>(), static_cast<float>(w->device().screenWidth),
                           static_cast<float>(w->device().screenHeight));
  w.Tap({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_TRUE(w->IsPointerOverUI());
  ASSERT_NE(w->selectedElement(), nullptr);
  // The icon stays the selected element after the object is gone from the hand, so other code can
  // still tell that this tap was on the drop icon.
  EXPECT_EQ(w->selectedElement()->name(), "IcoDropDown");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  // The knife is back without a separate Step, so Tap runs frames itself. After Press the tests
  // have to step once to see the put-back.
  EXPECT_TRUE(Active(w, "gm_knife"));
}

}  // namespace
}  // namespace hh::test
