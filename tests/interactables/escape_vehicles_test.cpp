// The car and the canoe: what each tap on the car takes from the hand and which missing thing it
// names, in priority order; the whole chain to the ending with its achievement, chapter and save;
// the canoe's reach and paddle.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/GameScript.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// These are compared whole with the text shown. The order here is also the car's priority: wheels,
// then petrol, then the key.
constexpr const char* kWheels = "Find the car wheels.";
constexpr const char* kPetrol = "You need petrol.";
constexpr const char* kKey = "You need to find the car keys.";

// A fixture scene of the escape assets: the car or the canoe with its items within reach, and
// stand-in endings "final" and "final2".
class EscapeWorld : public TestWorld {
 public:
  explicit EscapeWorld(const std::string& scene) : TestWorld(FixturesDir() + "/escape_assets") {
    // The texts must be filled before a tap, since the tests compare the English wording.
    VariblesGlobalText::Fill("English", "English");
    std::string err;
    EXPECT_TRUE(engine().LoadSceneNow(scene, &err)) << err;
    Step(1);
  }
  SceneObject& Object(const std::string& name) {
    SceneObject* o = engine().FindAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // A tap straight to the vehicle's hooks, with the player `metres` in front of it.
  void TapVehicle(const std::string& name, float metres, const std::string& held, int frames = 2) {
    V::SelectObject = held;
    SceneObject& vehicle = Object(name);
    Object("FPSController").SetPosition(vehicle.position() - Vec3(0, 0, metres));
    // The hooks run on the first script, so a vehicle's own script must come first on its object.
    // The default hold of two frames, 0.02 s, is a quick tap.
    GameScript& s = *vehicle.scripts().front();
    s.OnTapDown();
    Step(frames, 0.01f);
    s.OnTapUp();
  }
  // The message the tap showed ("" for none); the box is closed again for the next tap.
  std::string TakeMessage() {
    // The box decides, not the text: infoboxText keeps its last value after the box is gone. The
    // box is destroyed at once because one still standing would swallow the next message.
    SceneObject* box = Find("infobox");
    if (!box) return "";
    engine().DestroyNow(box);
    return V::infoboxText;
  }
  int Copies(const std::string& templatePath) {
    int n = 0;
    // An object waiting for destruction can still be in the list, so it is skipped.
    for (auto* o : engine().AllObjects())
      if (!o->destroyed() && !o->destroyPending() && o->templatePath == templatePath) ++n;
    return n;
  }
  nlohmann::json Saved() {
    std::ifstream in(engine().store().PathOf("save.txt"));
    // With exceptions off, a missing or broken file parses to a discarded value, and the caller
    // gets an empty object. Reading a key with the default -1 then fails the comparison instead of
    // throwing.
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
  }
};

// ---------------------------------------------------------------------------------------------
// The car, tap by tap

struct CarTap {
  const char* held;     // in the hand at the tap
  const char* message;  // what the tap names ("" when it drives off)
  const char* after;    // in the hand after the tap
};
struct CarCase {
  const char* name;
  std::vector<CarTap> taps;
  int wheels, petrol;  // carKoleso and carBenzin at the end
};
void PrintTo(const CarCase& c, std::ostream* os) {
  *os << c.name;
}

class CarTaps : public ::testing::TestWithParam<CarCase> {};

// The whole sequence runs in one world, so counts carry over from tap to tap. Each message is
// taken, which also closes its box, before the next tap.
TEST_P(CarTaps, EachTapTakesWhatTheHandHoldsThenNamesTheFirstThingMissing) {
  const CarCase& c = GetParam();
  EscapeWorld w("car_escape");
  int i = 0;
  for (const CarTap& t : c.taps) {
    w.TapVehicle("Car", 3.0f, t.held);
    EXPECT_EQ(w.TakeMessage(), t.message) << "tap " << i << " with \"" << t.held << "\"";
    EXPECT_EQ(V::SelectObject, t.after) << "tap " << i;
    w.Step(40);
    ++i;
  }
  EXPECT_EQ(V::carKoleso, c.wheels);
  EXPECT_EQ(V::carBenzin, c.petrol);
  // No case here brings the key with both wheels and petrol in place, so the car never leaves.
  EXPECT_EQ(w.engine().activeSceneName(), "car_escape");
}

// Wheels count in either order and petrol is accepted before them, but the message goes by what is
// missing: PetrolBeforeAnyWheel ends with petrol 1 and still asks for wheels. Wheels and the
// jerrycan leave the hand; the key and the axe stay in it.
INSTANTIATE_TEST_SUITE_P(
    Orders, CarTaps,
    ::testing::Values(
        CarCase{"EmptyHand", {{"", kWheels, ""}}, 0, 0},
        CarCase{"FirstWheel", {{"wheel1", kWheels, ""}}, 1, 0},
        CarCase{"BothWheelsBeforePetrol", {{"wheel2", kWheels, ""}, {"wheel1", kPetrol, ""}}, 2, 0},
        CarCase{"PetrolBeforeAnyWheel", {{"jerrycan", kWheels, ""}, {"", kWheels, ""}}, 0, 1},
        CarCase{"PetrolAfterBothWheels",
                {{"wheel1", kWheels, ""}, {"wheel2", kPetrol, ""}, {"jerrycan", kKey, ""}},
                2,
                1},
        CarCase{"KeyWithOneWheel", {{"wheel1", kWheels, ""}, {"keycar", kWheels, "keycar"}}, 1, 0},
        CarCase{"KeyWithoutPetrol",
                {{"wheel1", kWheels, ""}, {"wheel2", kPetrol, ""}, {"keycar", kPetrol, "keycar"}},
                2,
                0},
        CarCase{"SomethingElseInTheHand",
                {{"wheel1", kWheels, ""}, {"wheel2", kPetrol, ""}, {"Axe", kPetrol, "Axe"}},
                2,
                0}),
    CaseName());

TEST(Car, TheMountedWheelsAppearOneByOneAndEachItemSoundsComplete) {
  EscapeWorld w("car_escape");
  SceneObject& left = w.Object("NormalCar1_FrontLeftWheel");
  SceneObject& right = w.Object("NormalCar1_FrontRightWheel");
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  w.TapVehicle("Car", 3.0f, "wheel1");
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  EXPECT_EQ(w.Copies("Sound/SoundComplete"), 1);
  // The first message is left showing here; the wheel is mounted and the sound made all the same.
  w.TapVehicle("Car", 3.0f, "wheel2");
  EXPECT_TRUE(right.activeSelf());
  EXPECT_EQ(w.Copies("Sound/SoundComplete"), 2);
  w.TapVehicle("Car", 3.0f, "");  // nothing to take: no sound
  EXPECT_EQ(w.Copies("Sound/SoundComplete"), 2);
}

TEST(Car, AMessageMeetingAnInfoBoxIsDroppedButTheTapStillCounts) {
  EscapeWorld w("car_escape");
  w.TapVehicle("Car", 3.0f, "wheel1");
  ASSERT_EQ(V::infoboxText, kWheels);
  w.TapVehicle("Car", 3.0f, "wheel2");  // the first box is still showing
  EXPECT_EQ(V::carKoleso, 2);
  // Two wheels are on, so a message let through would have been the one about petrol.
  EXPECT_EQ(V::infoboxText, kWheels);
}

TEST(Car, TheWholeChainDrivesOffIntoTheEndingWithTheAchievementAndTheChapterSaved) {
  EscapeWorld w("car_escape");
  for (const char* item : {"wheel1", "wheel2", "jerrycan"}) {
    w.TapVehicle("Car", 3.0f, item);
    w.TakeMessage();
    w.Step(40);
  }
  // Five metres still counts as within reach; the next test is refused at 5.1 m.
  w.TapVehicle("Car", 5.0f, "keycar");
  EXPECT_EQ(w.TakeMessage(), "");
  EXPECT_EQ(V::Level, 1);
  EXPECT_EQ(V::Achievement1, 1);
  EXPECT_NE(w.Find("PanelLoad"), nullptr);
  EXPECT_EQ(w.Saved().value("Level", -1), 1);
  EXPECT_EQ(w.Saved().value("Achievement1", -1), 1);
  // The save and the panel are checked before this step, so they must come from the tap itself,
  // not from the ending's scene.
  w.Step(1);
  EXPECT_EQ(w.engine().activeSceneName(), "final");
}

TEST(Car, TheKeyFromJustBeyondReachDoesNothing) {
  EscapeWorld w("car_escape");
  // Set directly, so that everything but reach is satisfied.
  V::carKoleso = 2;
  V::carBenzin = 1;
  w.TapVehicle("Car", 5.1f, "keycar");
  w.Step(1);
  EXPECT_EQ(w.engine().activeSceneName(), "car_escape");
  EXPECT_EQ(V::Achievement1, 0);
  EXPECT_EQ(w.TakeMessage(), "");
}

TEST(Car, EscapingAfterChapterTwoKeepsTheHigherChapter) {
  EscapeWorld w("car_escape");
  // The car's ending raises Level to 1 in a new game; starting from 2 shows that it does not lower
  // a higher value.
  V::Level = 2;
  V::carKoleso = 2;
  V::carBenzin = 1;
  w.TapVehicle("Car", 3.0f, "keycar");
  EXPECT_EQ(V::Level, 2);
  EXPECT_EQ(w.Saved().value("Level", -1), 2);
  EXPECT_EQ(w.Saved().value("Achievement1", -1), 1);
}

TEST(Car, ASecondGameStartsWithoutWheelsOrPetrol) {
  V::carKoleso = 2;  // left over from an earlier game of this run
  V::carBenzin = 1;
  EscapeWorld w("car_escape");
  // The statics outlive a world, so setting up the new one must have cleared the values left
  // above.
  EXPECT_EQ(V::carKoleso, 0);
  EXPECT_EQ(V::carBenzin, 0);
  EXPECT_FALSE(w.Object("NormalCar1_FrontLeftWheel").activeSelf());
}

// ---------------------------------------------------------------------------------------------
// The canoe

TEST(Canoe, ReachAndPaddleDecideTheTap) {
  struct Row {
    const char* name;
    float metres;
    const char* held;
    const char* message;
    bool leaves;
  };
  // The reach ends somewhere from 4.0 to 4.5 m and governs the message too: at 4.5 m a missing
  // paddle is not mentioned.
  for (const Row& r :
       {Row{"paddle at 4.0", 4.0f, "canoePaddle", "", true},
        Row{"paddle at 4.5", 4.5f, "canoePaddle", "", false},
        Row{"no paddle at 3.5", 3.5f, "", "Need a paddle.\n I can't sail away without it.", false},
        Row{"the axe at 3.5", 3.5f, "Axe", "Need a paddle.\n I can't sail away without it.", false},
        Row{"no paddle at 4.5", 4.5f, "", "", false}}) {
    EscapeWorld w("canoe_escape");
    // Set so that the reset to 0 on leaving can be seen.
    V::game2_Final = 1;
    w.TapVehicle("Canoe", r.metres, r.held);
    EXPECT_EQ(w.TakeMessage(), r.message) << r.name;
    EXPECT_EQ(V::Achievement3, r.leaves ? 1 : 0) << r.name;
    w.Step(1);
    EXPECT_EQ(w.engine().activeSceneName(), r.leaves ? "final2" : "canoe_escape") << r.name;
    if (r.leaves) {
      EXPECT_EQ(V::game2_Final, 0) << r.name;
      EXPECT_EQ(V::Level, 2) << r.name;
      // Unlike the wheels and petrol of the car, the paddle stays in the hand.
      EXPECT_EQ(V::SelectObject, "canoePaddle") << r.name;
      EXPECT_EQ(w.Saved().value("Achievement3", -1), 1) << r.name;
      EXPECT_EQ(w.Saved().value("Level", -1), 2) << r.name;
    }
  }
}

TEST(Canoe, ThePaddleIsAskedForAtThePressOnly) {
  EscapeWorld w("canoe_escape");
  V::SelectObject = "canoePaddle";
  w.Object("FPSController").SetPosition(w.Object("Canoe").position() - Vec3(0, 0, 2));
  GameScript& s = *w.Object("Canoe").scripts().front();
  s.OnTapDown();
  // The hand is emptied between press and release, so the escape can only rest on what the press
  // saw.
  V::SelectObject = "";
  w.Step(2, 0.01f);
  s.OnTapUp();
  w.Step(1);
  EXPECT_EQ(w.engine().activeSceneName(), "final2");
}

TEST(Canoe, ALaterChapterStaysAndAReleaseAfterTheWindowDoesNothing) {
  {
    EscapeWorld w("canoe_escape");
    V::Level = 3;
    w.TapVehicle("Canoe", 2.0f, "canoePaddle");
    EXPECT_EQ(V::Level, 3);
  }
  {
    EscapeWorld w("canoe_escape");
    // 31 frames make 0.31 s; reach and paddle are right, so only the time refuses it.
    w.TapVehicle("Canoe", 2.0f, "canoePaddle", 31);
    w.Step(1);
    EXPECT_EQ(w.engine().activeSceneName(), "canoe_escape");
  }
}

}  // namespace
}  // namespace hh::test
