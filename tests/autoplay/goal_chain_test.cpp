// The goal chain reads what the escape needs from the loaded scene: the key a door asks for is
// the door's own field, an item freed by a fixture waits for it, a goal with nothing left to
// reach it says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "app/autoplay/GoalChain.h"
#include "core/VariblesGlobal.h"
#include "interactables/Door.h"
#include "interactables/DoorBase.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Every door of the scene opened (as far as the chain can tell), but those named.
void OpenDoorsBut(TestWorld& w, std::initializer_list<std::string> keepShut) {
  for (SceneObject* o : w->AllObjects()) {
    if (std::find(keepShut.begin(), keepShut.end(), o->name()) != keepShut.end()) continue;
    for (GameScript* s : o->scripts()) {
      if (auto* door = dynamic_cast<DoorBase*>(s)) door->Open = true;
      if (auto* locked = dynamic_cast<Door*>(s)) locked->Lock = false;
    }
  }
}

// The first step of `route` from where the player stands.
Step FirstStep(TestWorld& w, const char* route, std::string* problem = nullptr) {
  GoalChain chain(w.engine(), *FindRoute(route));
  Step s;
  const bool ok = chain.Next(s);
  if (problem) *problem = ok ? "" : chain.problem();
  return s;
}

class GoalChainInChapterOne : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobal::GameMode = 0;
    ASSERT_TRUE(w->LoadSceneNow("game"));
    w.Step(2);  // first frames: the doors read their angles, the scattered items land
  }
  Door* FrontDoor() {
    SceneObject* d = w.Find("DoorFront");
    return d ? static_cast<Door*>(d->FindScript("Door")) : nullptr;
  }
  TestWorld w{"", 1};
};

TEST_F(GoalChainInChapterOne, TheCarNeedsTheFrontDoorOpenedWithTheKeyTheDoorNames) {
  // The player inside by the front door: the way to the car crosses it.
  OpenDoorsBut(w, {"DoorFront"});
  w.Find("FPSController")->SetPosition({0, 0.05f, -6.5f});
  Step s = FirstStep(w, "car");
  EXPECT_EQ(s.why, "take KeyDark");
  ASSERT_NE(FrontDoor(), nullptr);
  FrontDoor()->LockNameKey = "KeyGreen";
  s = FirstStep(w, "car");
  EXPECT_EQ(s.why, "take KeyGreen");
}

TEST_F(GoalChainInChapterOne, HoldingTheDoorsKeyTheNextStepIsTheDoorItself) {
  OpenDoorsBut(w, {"DoorFront"});
  w.Find("FPSController")->SetPosition({0, 0.05f, -6.5f});
  VariblesGlobal::SelectObject = "KeyDark";
  const Step s = FirstStep(w, "car");
  EXPECT_EQ(s.why, "use KeyDark on DoorFront");
  EXPECT_EQ(s.target.get(), w.Find("DoorFront"));
  EXPECT_EQ(s.hold, "KeyDark");
  EXPECT_GE(s.path.size(), 1u);
}

TEST_F(GoalChainInChapterOne, WithEveryDoorOpenTheFirstPartIsTakenStraightAway) {
  OpenDoorsBut(w, {});
  w.Find("FPSController")->SetPosition({0, 0.05f, -6.5f});
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  EXPECT_EQ(FirstStep(w, "car").why, "take jerrycan");
}

TEST_F(GoalChainInChapterOne, WithTheCarGoneTheChainSaysSo) {
  w->DestroyNow(w.Find("Car"));
  std::string problem;
  FirstStep(w, "car", &problem);
  EXPECT_EQ(problem, "no car in the scene");
}

TEST_F(GoalChainInChapterOne, ThePetrolBehindTheCodeDoorAsksForTheCodeOnTheWall) {
  // In the cellar by the keypad: the code comes first, digit by digit.
  OpenDoorsBut(w, {"DoorCode"});
  w.Find("FPSController")->SetPosition({5.0f, -3.25f, -0.8f});
  std::string problem;
  const Step s = FirstStep(w, "car", &problem);
  const std::string code = VariblesGlobal::CODEnumberGenerate;
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(s.why, std::string("type ") + code[0] + " of the code") << problem;
  VariblesGlobal::CODEnumber = code.substr(0, 2);
  EXPECT_EQ(FirstStep(w, "car").why, std::string("type ") + code[2] + " of the code");
}

class GoalChainInChapterTwo : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobal::GameMode = 0;
    ASSERT_TRUE(w->LoadSceneNow("game2"));
    w.Step(2);
  }
  TestWorld w{"", 1};
};

TEST_F(GoalChainInChapterTwo, TheBoardForTheBridgeWaitsForTheSawOnTheShelfBoard) {
  // Holding the saw in the barn: the board on the wall comes down first.
  OpenDoorsBut(w, {});
  w.Find("FPSController")->SetPosition({-95.0f, 0.05f, -88.0f});
  VariblesGlobal::SelectObject = "Saw";
  const Step s = FirstStep(w, "bridge");
  EXPECT_EQ(s.why, "use Saw on Wood");
}

TEST_F(GoalChainInChapterTwo, ThePaddleInTheLoftGoesByTheLadderMendedWithHammerAndNails) {
  OpenDoorsBut(w, {});
  VariblesGlobal::game2_OpenDoor = 1;
  w.Find("FPSController")->SetPosition({-92.0f, 0.05f, -92.0f});
  EXPECT_EQ(FirstStep(w, "canoe").why, "take the nails");
  VariblesGlobal::game2_Gvozdi = 1;
  VariblesGlobal::SelectObject = "Molotok";
  EXPECT_EQ(FirstStep(w, "canoe").why, "use Molotok on ladderBroken");
}

}  // namespace
}  // namespace hh::test
