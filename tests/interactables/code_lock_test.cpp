// The code lock: the keypad keeps the last four typed digits, the lamps turn from red to green
// at the match, the code door opens from then on; the buttons sink while pressed and spring back
// at every release.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/VariblesGlobal.h"
#include "interactables/PuzzleWorld.h"
#include "platform/Components.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

std::string Button(char digit) {
  return std::string("Button") + digit;
}

void Type(PuzzleWorld& w, const std::string& digits) {
  for (char d : digits) {
    w.Tap(Button(d));
    w.Step(1);
  }
}

bool Lit(PuzzleWorld& w, const std::string& lamp) {
  return w.Object(lamp).Get<MeshRenderer>()->enabled;
}

struct TypingCase {
  const char* name;
  const char* typed;
  const char* kept;  // VariblesGlobal::CODEnumber afterwards
  bool opens;
};
void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

class CodeLock : public ::testing::TestWithParam<TypingCase> {
 protected:
  void SetUp() override {
    w.Stand("Button0", 1.0f);
    V::CODEnumberGenerate = "4071";
  }
  PuzzleWorld w;
};

TEST_P(CodeLock, TheLastFourTypedDigitsAreTheAttempt) {
  const TypingCase& c = GetParam();
  EXPECT_TRUE(Lit(w, "CodeColorRed"));
  EXPECT_FALSE(Lit(w, "CodeColorGreen"));  // dark until solved
  Type(w, c.typed);
  EXPECT_EQ(V::CODEnumber, c.kept);
  EXPECT_EQ(V::CODEnumberGenerateOpen, c.opens ? "OPEN" : "CLOSE");
  EXPECT_EQ(Lit(w, "CodeColorGreen"), c.opens);
  EXPECT_EQ(Lit(w, "CodeColorRed"), !c.opens);
  EXPECT_EQ(w.Copies("Sound/openCode"), c.opens ? 1 : 0);
  // The last tap beeped; a wrong code has no other sign.
  EXPECT_GE(w.Copies("Sound/soundBeep"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CodeLock,
    ::testing::Values(TypingCase{"TheRightCode", "4071", "4071", true},
                      TypingCase{"AWrongCode", "4017", "4017", false},
                      TypingCase{"AWrongDigitThenTheCode", "94071", "4071", true},
                      TypingCase{"AFifthDigitAfterTheMatch", "40712", "0712", true},
                      TypingCase{"ThreeDigits", "407", "407", false},
                      TypingCase{"TheCodeInsideALongerRun", "1234071", "4071", true}),
    CaseName());

TEST(CodeLockDoor, TheCodeDoorOpensOnlyAfterTheCode) {
  PuzzleWorld w;
  V::CODEnumberGenerate = "1111";
  w.Stand("CodeDoor", 1.0f);
  const float closed = w.Object("CodeDoor").localEulerAngles().y;
  w.Tap("CodeDoor");
  EXPECT_FLOAT_EQ(w.Object("CodeDoor").localEulerAngles().y, closed);
  w.Stand("Button1", 1.0f);
  Type(w, "1111");
  w.Stand("CodeDoor", 1.0f);
  w.Step(40);
  w.Tap("CodeDoor");
  EXPECT_NEAR(w.Object("CodeDoor").localEulerAngles().y, closed + 90, 0.01f);
}

TEST(CodeLockButtons, TheButtonThatCompletedTheCodeOnlyBeepsTheOthersStillType) {
  PuzzleWorld w;
  V::CODEnumberGenerate = "1111";
  w.Stand("Button1", 1.0f);
  Type(w, "1111");
  ASSERT_EQ(V::CODEnumberGenerateOpen, "OPEN");
  w.Step(120);  // the sounds go
  Type(w, "1");
  EXPECT_EQ(V::CODEnumber, "1111");
  EXPECT_EQ(w.Copies("Sound/soundBeep"), 1);
  EXPECT_EQ(w.Copies("Sound/openCode"), 0);
  Type(w, "2");
  EXPECT_EQ(V::CODEnumber, "1112");
  EXPECT_EQ(V::CODEnumberGenerateOpen, "OPEN");  // nothing closes the lock again
}

TEST(CodeLockButtons, AButtonSinksWhilePressedAndSpringsBackAtEveryRelease) {
  struct Row {
    const char* name;
    float distance;  // metres from the button at the press
    float stepBack;  // metres from the button at the release
    int holdFrames;  // of 0.01 s
    bool sinks, types;
  };
  for (const Row& r :
       {Row{"quick tap", 1.0f, 1.0f, 2, true, true}, Row{"held 0.4 s", 1.0f, 1.0f, 40, true, false},
        Row{"stepped back before the release", 1.0f, 3.5f, 2, true, false},
        Row{"pressed out of reach", 3.5f, 1.0f, 2, false, false}}) {
    PuzzleWorld w;
    V::CODEnumberGenerate = "9999";
    SceneObject& button = w.Object("Button5");
    const Vec3 rest = button.position();
    GameScript& s = w.Script("Button5");
    w.Stand("Button5", r.distance);
    s.OnTapDown();
    EXPECT_NEAR(button.position().x, rest.x + (r.sinks ? 0.015f : 0.0f), 1e-5f) << r.name;
    EXPECT_EQ(button.position().y, rest.y) << r.name;
    w.Step(r.holdFrames, 0.01f);
    w.Stand("Button5", r.stepBack);
    s.OnTapUp();
    EXPECT_EQ(button.position(), rest) << r.name;
    EXPECT_EQ(V::CODEnumber, r.types ? "5" : "") << r.name;
  }
}

}  // namespace
}  // namespace hh::test
