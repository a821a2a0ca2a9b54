// The screw groups: each group counts its own screws; the fourth frees its own panel (the lids
// drop, the panels are pushed the way the player faces with a crash) which goes 2 s later.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "interactables/PuzzleWorld.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

void TakeScrew(PuzzleWorld& w, const std::string& screw) {
  w.Hold("wrench01");
  w.Stand(screw, 1.0f);
  w.Tap(screw);
  w.Step(1);
}

std::string Screw(int group, int i) {
  return "Screw" + std::to_string(group) + "abcd"[i];
}

// The lid of group 1 stands at x -10, the lid of group 2 at x -12 (both named "Krishka").
SceneObject* LidNear(PuzzleWorld& w, float x) {
  for (SceneObject* o : w.engine().AllObjects())
    if (o->name() == "Krishka" && !o->destroyed() && std::abs(o->position().x - x) < 0.5f) return o;
  return nullptr;
}

struct GroupCase {
  int group;
  const char* panel;
  float panelX;  // where the panel stands, to tell the two lids apart
  bool crash;
};
void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << "group " << c.group;
}

class ScrewGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ScrewGroups, ThreeScrewsOnlyVanishTheFourthFreesThePanelWhichGoesTwoSecondsLater) {
  const GroupCase& c = GetParam();
  PuzzleWorld w;
  w.Player().SetEulerAngles({0, 90, 0});  // faces +x
  for (int i = 0; i < 3; ++i) TakeScrew(w, Screw(c.group, i));
  SceneObject* panel = c.group <= 2 ? LidNear(w, c.panelX) : &w.Object(c.panel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Get<RigidBody>(), nullptr);
  EXPECT_EQ(w.Copies("sound/SoundDoorCrash"), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.Gone(Screw(c.group, i)));

  const Vec3 start = panel->position();
  TakeScrew(w, Screw(c.group, 3));
  EXPECT_TRUE(w.Gone(Screw(c.group, 3)));
  ASSERT_NE(panel->Get<RigidBody>(), nullptr);
  EXPECT_EQ(w.Copies("sound/SoundDoorCrash"), c.crash ? 1 : 0);
  w.StepSeconds(1.0f);
  ASSERT_FALSE(w.Gone(c.panel)) << "still there after 1 s";
  EXPECT_LT(panel->position().y, start.y - 1.0f) << "falls";
  if (c.crash) {
    EXPECT_GT(panel->position().x - start.x, 0.05f) << "pushed the way the player faces";
  }
  w.StepSeconds(1.1f);
  EXPECT_EQ(c.group <= 2 ? LidNear(w, c.panelX) : w.engine().FindAny(c.panel), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Groups, ScrewGroups,
                         ::testing::Values(GroupCase{1, "Krishka", -10, false},
                                           GroupCase{2, "Krishka", -12, false},
                                           GroupCase{3, "Dver", -14, true},
                                           GroupCase{4, "Dver2", -16, true}),
                         CaseNameFrom([](const GroupCase& c) { return Words("Group", c.group); }));

TEST(ScrewGroupsApart, ScrewsOfDifferentGroupsInAnyOrderCountOnlyForTheirOwnGroup) {
  PuzzleWorld w;
  // Interleaved: three of group 1, four of group 3 (in reverse), two of group 4.
  const std::vector<std::string> order = {Screw(1, 2), Screw(3, 3), Screw(4, 0),
                                          Screw(3, 2), Screw(1, 0), Screw(3, 1),
                                          Screw(4, 1), Screw(1, 1), Screw(3, 0)};
  for (const auto& s : order) TakeScrew(w, s);
  EXPECT_EQ(V::Wrench, 3);
  EXPECT_EQ(V::Wrench2, 0);
  EXPECT_EQ(V::Wrench3, 4);
  EXPECT_EQ(V::Wrench4, 2);
  EXPECT_NE(w.Object("Dver").Get<RigidBody>(), nullptr);
  EXPECT_EQ(w.Object("Dver2").Get<RigidBody>(), nullptr);
  EXPECT_EQ(LidNear(w, -10)->Get<RigidBody>(), nullptr);
  EXPECT_EQ(LidNear(w, -12)->Get<RigidBody>(), nullptr);
}

TEST(ScrewGroupsApart, TheSecondLidGroupFreesItsOwnLidEvenWhileTheFirstIsFalling) {
  PuzzleWorld w;
  for (int i = 0; i < 4; ++i) TakeScrew(w, Screw(1, i));
  ASSERT_NE(LidNear(w, -10)->Get<RigidBody>(), nullptr);
  for (int i = 0; i < 4; ++i) TakeScrew(w, Screw(2, i));
  ASSERT_NE(LidNear(w, -12), nullptr);
  EXPECT_NE(LidNear(w, -12)->Get<RigidBody>(), nullptr);
}

TEST(ScrewGroupsApart, ALidGroupFinishedFirstDropsItsOwnLidNotTheOther) {
  PuzzleWorld w;
  for (int i = 0; i < 4; ++i) TakeScrew(w, Screw(2, i));
  EXPECT_NE(LidNear(w, -12)->Get<RigidBody>(), nullptr);
  EXPECT_EQ(LidNear(w, -10)->Get<RigidBody>(), nullptr);
}

TEST(ScrewGroupsApart, AFourthScrewWhosePanelIsGoneOnlyVanishes) {
  PuzzleWorld w;
  w.engine().DestroyNow(&w.Object("Dver"));
  for (int i = 0; i < 4; ++i) TakeScrew(w, Screw(3, i));
  EXPECT_EQ(V::Wrench3, 4);
  EXPECT_TRUE(w.Gone(Screw(3, 3)));
  EXPECT_EQ(w.Copies("sound/SoundDoorCrash"), 0);
  EXPECT_EQ(w.Object("Dver2").Get<RigidBody>(), nullptr);  // nothing else is pushed
}

TEST(ScrewGroupsApart, AFifthScrewOfAGroupLeavesTheFallingPanelAsItIs) {
  PuzzleWorld w;
  for (int i = 0; i < 4; ++i) TakeScrew(w, Screw(4, i));
  V::Wrench4 = 4;
  // A fifth screw of the same group (a scene may have more): the panel is already loose.
  SceneObject& extra = *w.engine().CreateObject("Screw4e");
  extra.SetPosition(w.Object("Dver2").position());
  extra.Add<Collider>();
  extra.AddComponent(ScriptRegistry::Global().Make("screwObject4"));
  w.Step(1);
  const int crashes = w.Copies("sound/SoundDoorCrash");
  TakeScrew(w, "Screw4e");
  EXPECT_EQ(V::Wrench4, 5);
  EXPECT_EQ(w.Copies("sound/SoundDoorCrash"), crashes);
  EXPECT_TRUE(w.Gone("Screw4e"));
}

}  // namespace
}  // namespace hh::test
