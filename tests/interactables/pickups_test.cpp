// Pick-ups: what each member writes into the hand, its message, whether its world model hides;
// the counting members with their counters, labels, messages and removal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "interactables/InteractWorld.h"
#include "platform/UI.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

// Every pick-up stands 2 m in front of the player in the fixture.
void Take(InteractWorld& w, const std::string& object, const std::string& script) {
  // Five frames between press and release stay inside the release window of the members that have
  // one, so a take that fails here points to reach or state and not to timing.
  w.TapHooks(w.Script(object, script), 5);
}

// Also reads the text of an inactive object, which the hidden-label test needs. The object must
// exist and carry a UIElement, because the result of Get is dereferenced directly.
std::string Label(InteractWorld& w, const std::string& name) {
  return w.Object(name).Get<UIElement>()->text;
}

// ---------------------------------------------------------------------------------------------
// Hand pick-ups

struct HandCase {
  const char* object;
  const char* script;
  // Expected in SelectObject after the take. It is kept apart from the script name because the two
  // can differ: tabcode writes "Code" and WoodGM writes "Wood".
  const char* held;
  const char* message;  // English text of the info box, "" for none
  // True for the meat and the wood, whose world model stays visible after the take; the other
  // members hide theirs.
  bool staysActive;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HandCase& c, std::ostream* os) {
  *os << c.script;
}

constexpr const char* kRepairCar = "It is necessary to repair the car.";

class HandPickups : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandPickups, TakingPutsTheNameIntoTheHandAndHidesTheWorldModel) {
  const HandCase& c = GetParam();
  InteractWorld w("interact_pickups");
  // Lets the game clock run well past the 0.3 s release window that would otherwise still be open
  // around time zero.
  w.Step(40);
  Take(w, c.object, c.script);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.held);
  EXPECT_EQ(w.Object(c.object).activeSelf(), c.staysActive);
  // Hidden, not destroyed: the same object has to survive so that the hand can put it back into
  // the world later.
  EXPECT_FALSE(w.Object(c.object).destroyed());
  // Tests the first character, so "" means that the take must leave no info box at all.
  if (*c.message) {
    ASSERT_TRUE(w.InfoBoxShowing());
    EXPECT_EQ(w.InfoText(), c.message);
  } else {
    EXPECT_FALSE(w.InfoBoxShowing());
  }
  // No counter moves.
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
  EXPECT_EQ(VariblesGlobal::PartPistol, 0);
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
}

TEST_P(HandPickups, APutBackObjectCanBeTakenAgainWhileSomethingElseIsHeld) {
  const HandCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  Take(w, c.object, c.script);
  // The hand puts it back into the world: active again, somewhere else.
  w.Object(c.object).SetActive(true);
  // The new place has to be within reach of the player, or the second take would fail for its
  // distance.
  w.Object(c.object).SetPosition({0, 0, -1});
  // A name that no case writes, so finding c.held afterwards proves that the second take wrote it
  // and that it is not left over from the first.
  VariblesGlobal::SelectObject = "SomethingElse";
  w.Step(40);
  // The info box of the first take is not closed in between, so the members that speak must be
  // takeable again without the player dismissing it.
  Take(w, c.object, c.script);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.held);  // replaced, whatever was held
  EXPECT_EQ(w.Object(c.object).activeSelf(), c.staysActive);
}

// The script name becomes the test name, so a script may be listed only once here: GoogleTest
// requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(
    Members, HandPickups,
    ::testing::Values(
        HandCase{"gm_axe", "Axe", "Axe", "", false},
        HandCase{"gm_canoe_paddle", "canoePaddle", "canoePaddle", "", false},
        HandCase{"gm_crowbar", "Crowbar", "Crowbar", "", false},
        HandCase{"gm_jerrycan", "jerrycan", "jerrycan", kRepairCar, false},
        HandCase{"gm_keycar", "keycar", "keycar", "", false},
        HandCase{"gm_KeyDark", "KeyDark", "KeyDark", "", false},
        HandCase{"gm_KeyGreen", "KeyGreen", "KeyGreen", "", false},
        HandCase{"gm_KeyRed", "KeyRed", "KeyRed", "", false},
        HandCase{"gm_knife", "Knife", "Knife", "", false},
        HandCase{"gm_kusachki", "Kusachki", "Kusachki", "", false},
        HandCase{"gm_map", "map", "map", "", false}, HandCase{"gm_meat", "meat", "meat", "", true},
        HandCase{"gm_molotok", "Molotok", "Molotok", "", false},
        HandCase{"gm_Pistol", "Pistol", "Pistol",
                 "You picked up the stun gun. It can knock a man out for a short time.", false},
        HandCase{"gm_Saw", "Saw", "Saw", "", false},
        HandCase{"gm_screwdriver", "Screwdriver", "Screwdriver",
                 "I can break the safe with a help of it.", false},
        HandCase{"gm_tabcode", "tabcode", "Code", "", false},
        HandCase{"gm_wheel1", "wheel1", "wheel1", kRepairCar, false},
        HandCase{"gm_wheel2", "wheel2", "wheel2", kRepairCar, false},
        HandCase{"gm_wood", "WoodGM", "Wood", "", true},
        HandCase{"gm_wrench01", "wrench01", "wrench01", "", false}),
    CaseNameFrom([](const HandCase& c) { return c.script; }));

// A distance equal to the reach still takes. The plank passes at 5.0 m and fails at 5.01 m; the
// saw passes at 3.0 m and fails at 4.0 m, where the plank would still be taken.
TEST(HandPickupReach, ThePlankIsTakenFromFiveMetresTheOthersFromThree) {
  struct Row {
    const char* object;
    const char* script;
    float distance;  // metres
    bool taken;
  };
  for (const Row& r : {Row{"gm_wood", "WoodGM", 5.0f, true}, Row{"gm_wood", "WoodGM", 5.01f, false},
                       Row{"gm_Saw", "Saw", 3.0f, true}, Row{"gm_Saw", "Saw", 4.0f, false}}) {
    // A new world for each row, so that a name written by the previous row cannot pass for a take
    // in this one.
    InteractWorld w("interact_pickups");
    w.Step(40);
    // The offset runs along x alone, so the straight-line distance equals r.distance.
    w.PlacePlayer(w.Object(r.object).position() + Vec3(r.distance, 0, 0));
    Take(w, r.object, r.script);
    EXPECT_EQ(VariblesGlobal::SelectObject != "", r.taken) << r.script << " at " << r.distance;
  }
}

// Messages at each take or at the first take only

struct RepeatCase {
  const char* object;
  const char* script;
  bool messageAgain;  // the second take shows the message again
};
void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << c.script;
}

// Covers the five hand pick-ups that have a message in the HandPickups table; a new one that
// speaks needs a row here too.
class MessageRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(MessageRepeat, TheStunGunSpeaksOnceTheOthersAtEveryTake) {
  const RepeatCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  Take(w, c.object, c.script);
  ASSERT_TRUE(w.InfoBoxShowing());
  // With the first box closed, a box showing at the end can only come from the second take.
  w.CloseInfoBox();
  w.Object(c.object).SetActive(true);  // put back by the hand
  VariblesGlobal::SelectObject = "";
  w.Step(40);
  Take(w, c.object, c.script);
  EXPECT_EQ(w.InfoBoxShowing(), c.messageAgain);
}

INSTANTIATE_TEST_SUITE_P(Members, MessageRepeat,
                         ::testing::Values(RepeatCase{"gm_Pistol", "Pistol", false},
                                           RepeatCase{"gm_screwdriver", "Screwdriver", true},
                                           RepeatCase{"gm_jerrycan", "jerrycan", true},
                                           RepeatCase{"gm_wheel1", "wheel1", true},
                                           RepeatCase{"gm_wheel2", "wheel2", true}),
                         CaseNameFrom([](const RepeatCase& c) { return c.script; }));

// A plain TEST can share this suite name because the parameterised tests register under
// Members/MessageRepeat.
TEST(MessageRepeat, AStunGunMessageDroppedAtTheFirstTakeNeverComesLater) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  // Occupies the info box before the take, so the stun gun's message has no place to appear.
  ShowInfoBox(w.engine(), "busy");
  Take(w, "gm_Pistol", "Pistol");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Pistol");
  EXPECT_EQ(w.InfoText(), "busy");  // dropped, not queued
  w.CloseInfoBox();
  w.Object("gm_Pistol").SetActive(true);
  w.Step(40);
  Take(w, "gm_Pistol", "Pistol");
  // No box is open this time, yet nothing is shown: the first take used up the single message
  // although the player never saw it.
  EXPECT_FALSE(w.InfoBoxShowing());
}

// The axe is not put back first. The test looks only at the name in the hand and at the crowbar's
// model, and expects nothing of the axe's own object.
TEST(HandSwap, TakingTheCrowbarWithTheAxeInHandReplacesTheName) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  Take(w, "gm_axe", "Axe");
  ASSERT_EQ(VariblesGlobal::SelectObject, "Axe");
  w.Step(40);
  Take(w, "gm_crowbar", "Crowbar");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
  EXPECT_FALSE(w.Object("gm_crowbar").activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Counting pick-ups

TEST(Battery, AddsAChargeUpdatesTheLabelSpeaksOnceAndIsGone) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  // Starting from 4 separates adding from setting: one battery must give 5, in the counter and in
  // the label.
  VariblesGlobal::Ammo = 4;
  Take(w, "Battery1", "Battery");
  EXPECT_EQ(VariblesGlobal::Ammo, 5);
  EXPECT_EQ(Label(w, "IcoBulletText"), "5");
  ASSERT_TRUE(w.InfoBoxShowing());
  EXPECT_EQ(w.InfoText(), "You picked up the stun gun ammunition.");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  // The removal is looked for after one more frame, since it need not be complete at the moment of
  // the release.
  w.Step(1);
  EXPECT_EQ(w->FindAny("Battery1"), nullptr);
}

// Only the message depends on a free info box; the charge and the removal must not be skipped when
// the box is taken.
TEST(Battery, TakenWhileAnInfoBoxShowsStillCountsAndIsGone) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  ShowInfoBox(w.engine(), "busy");
  Take(w, "Battery1", "Battery");
  EXPECT_EQ(VariblesGlobal::Ammo, 1);
  EXPECT_EQ(w.InfoText(), "busy");
  w.Step(1);
  EXPECT_EQ(w->FindAny("Battery1"), nullptr);
}

TEST(Battery, WithoutTheCountLabelTheChargeStillCounts) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  // Removed at once, not at the end of a frame, so the label is already missing when the first
  // battery is tapped.
  w->DestroyNow(w.Find("IcoBulletText"));
  Take(w, "Battery1", "Battery");
  Take(w, "Battery2", "Battery");  // the box of the first still shows
  EXPECT_EQ(VariblesGlobal::Ammo, 2);
}

TEST(Battery, AHiddenCountLabelIsLeftAlone) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  w.Object("IcoBulletText").SetActive(false);  // the counter shows only with the stun gun
  Take(w, "Battery1", "Battery");
  EXPECT_EQ(VariblesGlobal::Ammo, 1);
  // The counter is 1 while the text keeps its old "0", so whatever shows the label again cannot
  // rely on the take having refreshed it.
  EXPECT_EQ(Label(w, "IcoBulletText"), "0");
}

TEST(BankaEnergy, CountsUpdatesTheLabelSpeaksAndPutsOneIconOnTheOverlay) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  Take(w, "BankaEnergy1", "BankaEnergy");
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  EXPECT_EQ(Label(w, "TextBankaEnergy"), "1");
  ASSERT_TRUE(w.InfoBoxShowing());
  EXPECT_EQ(w.InfoText(), "You found an energy drink. Drink increases the speed.");
  SceneObject* icon = w.Find("IcoBankaEnergy");
  ASSERT_NE(icon, nullptr);
  // The icon must hang under the canvas, not merely exist somewhere in the scene.
  EXPECT_EQ(icon->parent(), w.Find("Canvas"));
  EXPECT_EQ(w.Copies("UI/IcoBankaEnergy"), 1);

  // Closes the first message before the second can is taken, so that take starts with no box open.
  w.CloseInfoBox();
  w.Step(40);
  Take(w, "BankaEnergy2", "BankaEnergy");
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 2);
  EXPECT_EQ(Label(w, "TextBankaEnergy"), "2");
  EXPECT_EQ(w.Copies("UI/IcoBankaEnergy"), 1);  // one icon, whatever the count
  w.Step(1);
  EXPECT_EQ(w->FindAny("BankaEnergy1"), nullptr);
  EXPECT_EQ(w->FindAny("BankaEnergy2"), nullptr);
}

TEST(BankaEnergy, TakenWhileAnInfoBoxShowsStillCountsAndMakesTheIcon) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  ShowInfoBox(w.engine(), "busy");
  Take(w, "BankaEnergy1", "BankaEnergy");
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  EXPECT_EQ(w.InfoText(), "busy");
  // The icon is made even though the message was dropped, so it must not be tied to the info box
  // opening.
  EXPECT_NE(w.Find("IcoBankaEnergy"), nullptr);
}

struct PartCase {
  int countBefore;      // PartPistol before the take (it survives level starts)
  const char* message;  // English text of the info box, "" for none
};
void PrintTo(const PartCase& c, std::ostream* os) {
  *os << "count before " << c.countBefore;
}

class PartPistol : public ::testing::TestWithParam<PartCase> {};

// The message follows from the count before the take, not from which part is picked up: each case
// takes PartPistol1, and a count of 0 gives the first text, 1 the second, 2 and 3 none.
TEST_P(PartPistol, TheFirstAndTheSecondPartSpeakOthersDoNot) {
  const PartCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  // Set after the world has loaded and run, so nothing done at the scene start can overwrite the
  // case's value.
  VariblesGlobal::PartPistol = c.countBefore;
  Take(w, "PartPistol1", "PartPistol");
  EXPECT_EQ(VariblesGlobal::PartPistol, c.countBefore + 1);
  if (*c.message) {
    ASSERT_TRUE(w.InfoBoxShowing());
    EXPECT_EQ(w.InfoText(), c.message);
  } else {
    EXPECT_FALSE(w.InfoBoxShowing());
  }
  w.Step(1);
  EXPECT_EQ(w->FindAny("PartPistol1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PartPistol,
    ::testing::Values(PartCase{0, "You found the first part of the stun gun."},
                      PartCase{1,
                               "You found the second part of the stun gun. Assemble it it on the "
                               "workbench."},
                      PartCase{2, ""}, PartCase{3, ""}),
    CaseNameFrom([](const PartCase& c) { return Words("Before", c.countBefore); }));

// Here the takes themselves move the count from 0 to 3, with three different objects, where the
// cases above set it by hand.
TEST(PartPistolSequence, ThreePartsInARowShowTheTwoMessagesAndThenNothing) {
  InteractWorld w("interact_pickups");
  w.Step(40);
  Take(w, "PartPistol1", "PartPistol");
  EXPECT_EQ(w.InfoText(), "You found the first part of the stun gun.");
  w.CloseInfoBox();
  Take(w, "PartPistol2", "PartPistol");
  EXPECT_EQ(w.InfoText(),
            "You found the second part of the stun gun. Assemble it it on the workbench.");
  // Closing the box matters for the next check: the third part's silence must come from its count,
  // not from a box that is still open.
  w.CloseInfoBox();
  Take(w, "PartPistol3", "PartPistol");
  EXPECT_FALSE(w.InfoBoxShowing());
  EXPECT_EQ(VariblesGlobal::PartPistol, 3);
}

TEST(Gvozi, SetsTheNailsFlagSpeaksAndIsGone) {
  // Starting from 1 must also end at 1, where adding would give 2, and the message must come both
  // times.
  for (int before : {0, 1}) {
    InteractWorld w("interact_pickups");
    w.Step(40);
    VariblesGlobal::game2_Gvozdi = before;
    Take(w, "Gvozdi1", "Gvozi");
    EXPECT_EQ(VariblesGlobal::game2_Gvozdi, 1) << "set, not added";
    ASSERT_TRUE(w.InfoBoxShowing());
    EXPECT_EQ(w.InfoText(), "You picked up nails.");
    w.Step(1);
    EXPECT_EQ(w->FindAny("Gvozdi1"), nullptr);
  }
}

struct CounterRuleCase {
  const char* object;
  const char* script;
  int frames;  // 0.01 s each between press and release
  bool taken;
};
void PrintTo(const CounterRuleCase& c, std::ostream* os) {
  *os << c.script << " held " << c.frames << " frames";
}

class CounterTapRule : public ::testing::TestWithParam<CounterRuleCase> {};

// At 0.01 s a frame, 30 frames make 0.30 s and still take, while 31 make 0.31 s and do not. The
// pointer rests on the drop icon in both, so only the time decides.
TEST_P(CounterTapRule, CountersFollowTheWindowAndIgnoreTheDropIcon) {
  const CounterRuleCase& c = GetParam();
  InteractWorld w("interact_pickups");
  w.Step(40);
  GameScript& s = w.Script(c.object, c.script);
  s.OnTapDown();
  w.Step(c.frames, 0.01f);
  // The drop icon is selected and under the pointer: no guard for counters.
  w->input().Push({0, PointerPhase::Down, {640, 360}});
  w->input().Push({0, PointerPhase::Up, {640, 360}});
  // Any time passed here would add to the hold and push the 30-frame cases, which sit on the
  // limit, out of the window.
  w.Step(1, 0.0f);  // the input pass, no time
  // The last use of s: a successful take removes its object, so the reference must not be used
  // after the next step.
  s.OnTapUp();
  w.Step(1);
  EXPECT_EQ(w->FindAny(c.object) == nullptr, c.taken);
}

// Each counting script stands on both sides of the limit, so a member with a different window
// fails one of its two rows.
INSTANTIATE_TEST_SUITE_P(Members, CounterTapRule,
                         ::testing::Values(CounterRuleCase{"Battery1", "Battery", 30, true},
                                           CounterRuleCase{"Battery1", "Battery", 31, false},
                                           CounterRuleCase{"BankaEnergy1", "BankaEnergy", 30, true},
                                           CounterRuleCase{"BankaEnergy1", "BankaEnergy", 31,
                                                           false},
                                           CounterRuleCase{"PartPistol1", "PartPistol", 30, true},
                                           CounterRuleCase{"PartPistol1", "PartPistol", 31, false},
                                           CounterRuleCase{"Gvozdi1", "Gvozi", 30, true},
                                           CounterRuleCase{"Gvozdi1", "Gvozi", 31, false}),
                         CaseName());

}  // namespace
}  // namespace hh::test
