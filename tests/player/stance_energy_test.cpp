// The energy-drink button: one can at a time, 60 s each, the button goes with the last can.
#include <gtest/gtest.h>

#include "core/VariblesGlobal.h"
#include "movement_rig.h"
#include "platform/UI.h"

namespace hh::test {
namespace {

int CountNamed(Engine& e, const std::string& name) {
  int n = 0;
  for (SceneObject* o : e.AllObjects())
    if (!o->destroyed() && !o->destroyPending() && o->name() == name) ++n;
  return n;
}

struct DrinkWorld {
  TestWorld w;
  Rig rig;

  // The can pick-up's way of showing the button: a copy named "IcoBankaEnergy" on the canvas.
  explicit DrinkWorld(int cans) {
    EXPECT_TRUE(w.LoadFixture("player_room"));
    rig = FindRig(w);
    VariblesGlobal::BankaEnergy = cans;
    SceneObject* icon = w->Instantiate("UI/IcoBankaEnergy");
    EXPECT_NE(icon, nullptr);
    if (icon) {
      icon->SetName("IcoBankaEnergy");
      icon->SetParent(w.Find("Canvas"), false);
    }
    w.Step(1);
  }
  std::string label() {
    SceneObject* t = w.Find("TextBankaEnergy");
    return t && t->Get<UIElement>() ? t->Get<UIElement>()->text : "<none>";
  }
  bool Drink() {
    const bool pressed = w.Press("IcoBankaEnergy");
    w.Step(1);
    return pressed;
  }
};

TEST(Energy, TheButtonShowsTheNumberOfCans) {
  DrinkWorld d(3);
  EXPECT_EQ(d.label(), "3");
}

TEST(Energy, DrinkingStartsSixtySecondsAndUsesOneCan) {
  DrinkWorld d(2);
  ASSERT_TRUE(d.Drink());
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  EXPECT_NEAR(VariblesGlobal::BankaEnergyTime, 60.0f, 0.05f);
  EXPECT_EQ(d.label(), "1");
  EXPECT_NE(d.w.Find("IcoBankaEnergy"), nullptr);
  EXPECT_EQ(CountNamed(d.w.engine(), "SoundDrink(Clone)"), 1);
}

TEST(Energy, ADrinkWhileOneStillWorksIsIgnoredAndKeepsTheCan) {
  DrinkWorld d(2);
  ASSERT_TRUE(d.Drink());
  d.w.StepSeconds(30);
  const float left = VariblesGlobal::BankaEnergyTime;
  ASSERT_TRUE(d.Drink());
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  EXPECT_EQ(d.label(), "1");
  EXPECT_LT(VariblesGlobal::BankaEnergyTime, left);  // still counting down, not restarted
}

TEST(Energy, DrinkingTheLastCanRemovesTheButton) {
  DrinkWorld d(1);
  ASSERT_TRUE(d.Drink());
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
  EXPECT_NEAR(VariblesGlobal::BankaEnergyTime, 60.0f, 0.05f);
  EXPECT_EQ(d.w.Find("IcoBankaEnergy"), nullptr);
  EXPECT_EQ(d.w.Find("TextBankaEnergy"), nullptr);
}

// With the hand's count-down on the rig: the boost lasts until 2 s are left, the next can only
// after the full 60 s.
TEST(Energy, TheBoostRunsAboutFiftyEightSecondsAndTheNextCanWaitsTheFullMinute) {
  DrinkWorld d(2);
  ASSERT_TRUE(d.Drink());
  EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 2.0f);
  d.w.Step(1);
  EXPECT_FLOAT_EQ(d.rig.fpc->m_RunSpeed, 6.0f);
  d.w.StepSeconds(58.2f);  // under 2 s left
  EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
  d.w.Step(1);
  EXPECT_FLOAT_EQ(d.rig.fpc->m_RunSpeed, 4.0f);
  ASSERT_TRUE(d.Drink());  // about 58.3 s in: too early
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  d.w.StepSeconds(2.0f);
  ASSERT_TRUE(d.Drink());
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
  EXPECT_NEAR(VariblesGlobal::BankaEnergyTime, 60.0f, 0.05f);
}

}  // namespace
}  // namespace hh::test
