// The tap rule every interactable shares: reach at the press and at the release, the release
// window, the drop-icon guard, and what a press that fails leaves behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "interactables/InteractWorld.h"
#include "interactables/TapToTake.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// The crowbar stands for every member with a window and no guard.
constexpr const char* kCrowbar = "gm_crowbar";

bool Taken(const char* held) {
  return VariblesGlobal::SelectObject == held;
}

// ---------------------------------------------------------------------------------------------
// Release window

struct WindowCase {
  const char* what;
  int frames;
  float dt;  // seconds per frame
  bool taken;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.what;
}

class ReleaseWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ReleaseWindow, ReleaseAtMostPointThreeSecondsAfterThePressTakes) {
  const WindowCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);  // well past the scene start
  w.TapHooks(w.Script(kCrowbar, "Crowbar"), c.frames, c.dt);
  EXPECT_EQ(Taken("Crowbar"), c.taken) << c.what;
  EXPECT_EQ(w.Object(kCrowbar).activeSelf(), !c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ReleaseWindow,
    ::testing::Values(WindowCase{"same frame", 0, 0.01f, true},
                      WindowCase{"0.10 s", 10, 0.01f, true}, WindowCase{"0.30 s", 30, 0.01f, true},
                      WindowCase{"0.31 s", 31, 0.01f, false},
                      // 18 frames of 1/60 s sum to a hair over 0.3 s in binary: still 0.3 s.
                      WindowCase{"18 frames of 1/60 s", 18, 1.0f / 60.0f, true},
                      WindowCase{"19 frames of 1/60 s", 19, 1.0f / 60.0f, false},
                      WindowCase{"2 s", 200, 0.01f, false}),
    CaseName());

TEST(ReleaseWindowClock, TheWindowCountsGameTimeNotFrames) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  // Two frames, but 0.4 s of game time: too slow.
  w.TapHooks(w.Script(kCrowbar, "Crowbar"), 2, 0.2f);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

TEST(ReleaseWindowClock, AReleaseWithoutAnyCountedPressDoesNothingEvenAtTheSceneStart) {
  InteractWorld w("interact_pickups");
  w.PlacePlayer({0, 0, 20});  // the press is out of reach, so it never counts
  GameScript& crowbar = w.Script(kCrowbar, "Crowbar");
  crowbar.OnTapDown();
  w.PlacePlayer({0, 0, 0});
  crowbar.OnTapUp();  // 0.02 s after the start: within 0.3 s of the press time 0, but no press
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// ---------------------------------------------------------------------------------------------
// Reach: straight-line distance in three dimensions, a distance equal to the reach passes

struct ReachCase {
  const char* what;
  Vec3 offset;  // player position relative to the pick-up, metres
  bool taken;
};
void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.what;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, PressAndReleaseWithinThreeMetresTake) {
  const ReachCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  w.PlacePlayer(w.Object(kCrowbar).position() + c.offset);
  w.TapHooks(w.Script(kCrowbar, "Crowbar"), 5);
  EXPECT_EQ(Taken("Crowbar"), c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Distances, Reach,
    ::testing::Values(ReachCase{"3.00 along x", {3, 0, 0}, true},
                      ReachCase{"3.01 along x", {3.01f, 0, 0}, false},
                      ReachCase{"3.00 behind", {0, 0, -3}, true},
                      ReachCase{"3.00 over three axes (1, 2, 2)", {1, 2, 2}, true},
                      ReachCase{"3.01 straight up: height counts", {0, 3.01f, 0}, false},
                      ReachCase{"2.2 and 2.2 on the floor: 3.11", {2.2f, 0, 2.2f}, false},
                      ReachCase{"standing on it", {0, 0, 0}, true}),
    CaseName());

TEST(ReachTwice, SteppingBackPastThreeMetresBeforeTheReleaseDoesNotTake) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& crowbar = w.Script(kCrowbar, "Crowbar");
  crowbar.OnTapDown();
  w.Step(10, 0.01f);
  w.PlacePlayer({0, 0, 2 - 3.2f});
  crowbar.OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(w.Object(kCrowbar).activeSelf());
}

TEST(ReachTwice, SteppingInAfterAPressFromAfarDoesNotTake) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  w.PlacePlayer({0, 0, 6});
  GameScript& crowbar = w.Script(kCrowbar, "Crowbar");
  crowbar.OnTapDown();
  w.PlacePlayer({0, 0, 0});
  w.Step(5, 0.01f);
  crowbar.OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// A press out of reach keeps the time of the last counted press: the release is measured from it.
struct StalePressCase {
  const char* what;
  float secondsToFarPress;  // from the counted press to the press out of reach
  float secondsToRelease;   // from the press out of reach to the release (back in reach)
  bool taken;
};
void PrintTo(const StalePressCase& c, std::ostream* os) {
  *os << c.what;
}

class StalePress : public ::testing::TestWithParam<StalePressCase> {};

TEST_P(StalePress, AReleaseIsMeasuredFromTheLastPressThatPassed) {
  const StalePressCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& crowbar = w.Script(kCrowbar, "Crowbar");
  crowbar.OnTapDown();  // counted, but never released
  w.StepSeconds(c.secondsToFarPress, 0.01f);
  w.PlacePlayer({0, 0, 8});
  crowbar.OnTapDown();  // out of reach: nothing happens
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  w.StepSeconds(c.secondsToRelease, 0.01f);
  w.PlacePlayer({0, 0, 0});
  crowbar.OnTapUp();
  EXPECT_EQ(Taken("Crowbar"), c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, StalePress,
    ::testing::Values(StalePressCase{"release 0.25 s after the counted press", 0.1f, 0.15f, true},
                      StalePressCase{"release 0.6 s after the counted press", 0.5f, 0.1f, false}),
    CaseName());

TEST(NoPlayer, WithoutThePlayerBodyTapsDoNothing) {
  TestWorld w(InteractAssetsDir());
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
      {"name": "gm_crowbar", "components": {"collider": {}}, "scripts": [{"type": "Crowbar"}]}]})"));
  w.Step(40);
  GameScript* crowbar = w->FindAny("gm_crowbar")->FindScript("Crowbar");
  crowbar->OnTapDown();
  w.Step(1);
  crowbar->OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// ---------------------------------------------------------------------------------------------
// The axe has no release window

struct AxeCase {
  const char* what;
  float holdSeconds;
  Vec3 releaseFrom;  // player position at the release
  bool taken;
};
void PrintTo(const AxeCase& c, std::ostream* os) {
  *os << c.what;
}

class AxeRelease : public ::testing::TestWithParam<AxeCase> {};

TEST_P(AxeRelease, ALongPressWithinReachTakesTheAxe) {
  const AxeCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& axe = w.Script("gm_axe", "Axe");
  axe.OnTapDown();
  w.StepSeconds(c.holdSeconds, 0.05f);
  w.PlacePlayer(c.releaseFrom);
  axe.OnTapUp();
  EXPECT_EQ(Taken("Axe"), c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Holds, AxeRelease,
                         ::testing::Values(AxeCase{"quick", 0.05f, {0, 0, 0}, true},
                                           AxeCase{"five seconds", 5.0f, {0, 0, 0}, true},
                                           AxeCase{
                                               "five seconds, walked off", 5.0f, {0, 0, 6}, false}),
                         CaseName());

TEST(AxeRelease, ALongPressOnTheCrowbarDoesNotTakeIt) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& crowbar = w.Script(kCrowbar, "Crowbar");
  crowbar.OnTapDown();
  w.StepSeconds(5.0f, 0.05f);
  crowbar.OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
}

// ---------------------------------------------------------------------------------------------
// Drop-icon guard: a release whose pointer rests on the selected drop icon

// A finger down and up on a button makes it the UI's selected element, pointer over the UI.
void TouchButton(InteractWorld& w, const Vec2& at) {
  w->input().Push({0, PointerPhase::Down, at});
  w.Step(1);
  w->input().Push({0, PointerPhase::Up, at});
  w.Step(1);
}

const Vec2 kOnDropIcon{640, 360};   // the drop icon sits in the middle of the screen
const Vec2 kOnSettings{1040, 360};  // another button
const Vec2 kOnNothing{100, 650};

struct GuardCase {
  const char* object;
  const char* script;
  const char* held;
  bool guarded;
};
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.script;
}

class DropIconGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(DropIconGuard, AReleaseOnTheSelectedDropIconTakesOnlyUnguardedMembers) {
  const GuardCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& s = w.Script(c.object, c.script);
  s.OnTapDown();
  TouchButton(w, kOnDropIcon);
  ASSERT_TRUE(w->IsPointerOverUI());
  ASSERT_EQ(w->selectedElement(), w.Find("IcoDropDown"));
  s.OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject == c.held, !c.guarded) << c.script;
}

INSTANTIATE_TEST_SUITE_P(
    Members, DropIconGuard,
    ::testing::Values(GuardCase{"gm_KeyDark", "KeyDark", "KeyDark", true},
                      GuardCase{"gm_KeyGreen", "KeyGreen", "KeyGreen", true},
                      GuardCase{"gm_KeyRed", "KeyRed", "KeyRed", true},
                      GuardCase{"gm_knife", "Knife", "Knife", true},
                      GuardCase{"gm_kusachki", "Kusachki", "Kusachki", true},
                      GuardCase{"gm_Pistol", "Pistol", "Pistol", true},
                      GuardCase{"gm_screwdriver", "Screwdriver", "Screwdriver", true},
                      GuardCase{"gm_wrench01", "wrench01", "wrench01", true},
                      GuardCase{"gm_axe", "Axe", "Axe", false},
                      GuardCase{"gm_canoe_paddle", "canoePaddle", "canoePaddle", false},
                      GuardCase{"gm_crowbar", "Crowbar", "Crowbar", false},
                      GuardCase{"gm_jerrycan", "jerrycan", "jerrycan", false},
                      GuardCase{"gm_keycar", "keycar", "keycar", false},
                      GuardCase{"gm_map", "map", "map", false},
                      GuardCase{"gm_meat", "meat", "meat", false},
                      GuardCase{"gm_molotok", "Molotok", "Molotok", false},
                      GuardCase{"gm_Saw", "Saw", "Saw", false},
                      GuardCase{"gm_tabcode", "tabcode", "Code", false},
                      GuardCase{"gm_wheel1", "wheel1", "wheel1", false},
                      GuardCase{"gm_wheel2", "wheel2", "wheel2", false},
                      GuardCase{"gm_wood", "WoodGM", "Wood", false}),
    CaseNameFrom([](const GuardCase& c) { return c.script; }));

struct GuardPointerCase {
  const char* what;
  std::vector<Vec2> touches;  // finger taps on the screen between press and release
  bool taken;
};
void PrintTo(const GuardPointerCase& c, std::ostream* os) {
  *os << c.what;
}

class DropIconGuardPointer : public ::testing::TestWithParam<GuardPointerCase> {};

TEST_P(DropIconGuardPointer, OnlyThePointerOverTheSelectedDropIconBlocks) {
  const GuardPointerCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& key = w.Script("gm_KeyDark", "KeyDark");
  key.OnTapDown();
  for (const Vec2& p : c.touches) TouchButton(w, p);
  key.OnTapUp();
  EXPECT_EQ(Taken("KeyDark"), c.taken) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, DropIconGuardPointer,
    ::testing::Values(GuardPointerCase{"no UI touched", {}, true},
                      GuardPointerCase{"over another selected button", {kOnSettings}, true},
                      GuardPointerCase{"drop icon selected, pointer now off the UI",
                                       {kOnDropIcon, kOnNothing},
                                       true},
                      GuardPointerCase{"on the drop icon", {kOnDropIcon}, false}),
    CaseName());

TEST(DropIconGuardState, ClickUIIsSetAtEveryRelease) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& key = w.Script("gm_KeyDark", "KeyDark");
  key.OnTapDown();
  TouchButton(w, kOnDropIcon);
  key.OnTapUp();
  ASSERT_EQ(VariblesGlobal::SelectObject, "");
  // The next release off the icon clears the flag again and takes the key.
  key.OnTapDown();
  TouchButton(w, kOnNothing);
  key.OnTapUp();
  EXPECT_EQ(VariblesGlobal::SelectObject, "KeyDark");
}

}  // namespace
}  // namespace hh::test
