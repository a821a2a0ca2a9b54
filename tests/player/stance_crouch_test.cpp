// Crouching and standing up through the two screen icons.
#include <gtest/gtest.h>

#include "core/VariblesGlobal.h"
#include "movement_rig.h"
#include "player/IcoDown.h"

namespace hh::test {
namespace {

struct CrouchWorld {
  TestWorld w;
  Rig rig;
  SceneObject* hand = nullptr;  // "FPSimpulse"
  SceneObject* stand = nullptr;
  SceneObject* crouch = nullptr;
  IcoDown* icons = nullptr;

  CrouchWorld() {
    EXPECT_TRUE(w.LoadFixture("player_room"));
    w.Step(1);
    rig = FindRig(w);
    hand = w.Find("FPSimpulse");
    crouch = w.Find("IcoDown");
    stand = w->FindAny("IcoUp");
    if (SceneObject* holder = w.Find("icoDownUp")) icons = holder->Get<IcoDown>();
  }
};

TEST(Crouch, StartsStandingWithOnlyTheCrouchIconShown) {
  CrouchWorld c;
  ASSERT_NE(c.icons, nullptr);
  ASSERT_NE(c.stand, nullptr);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(c.icons->PositionUP);
  EXPECT_TRUE(c.crouch->activeInHierarchy());
  EXPECT_FALSE(c.stand->activeInHierarchy());
  EXPECT_FLOAT_EQ(c.rig.mover->height, 1.8f);
  EXPECT_FALSE(c.w.Press("IcoUp"));  // hidden: nothing to press
}

TEST(Crouch, CrouchShrinksTheMoverAndRaisesTheHandPointOnce) {
  CrouchWorld c;
  const float handY = c.hand->position().y;
  ASSERT_TRUE(c.w.Press("IcoDown"));
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  EXPECT_FLOAT_EQ(c.rig.mover->height, 0.2f);
  EXPECT_NEAR(c.hand->position().y - handY, 0.7f, 1e-5f);
  EXPECT_TRUE(c.stand->activeInHierarchy());
  EXPECT_FALSE(c.crouch->activeInHierarchy());

  // A second crouch (the operation itself; its icon is hidden now) changes nothing.
  c.icons->HumanDown();
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  EXPECT_NEAR(c.hand->position().y - handY, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(c.rig.mover->height, 0.2f);
}

TEST(Crouch, StandUpRestoresHeightLowersTheHandAndLiftsTheBody) {
  CrouchWorld c;
  ASSERT_TRUE(c.w.Press("IcoDown"));
  c.w.Step(1);
  const float bodyY = c.rig.body->position().y;
  const float handCrouched = c.hand->position().y;
  ASSERT_TRUE(c.w.Press("IcoUp"));
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_FLOAT_EQ(c.rig.mover->height, 1.8f);
  EXPECT_TRUE(c.rig.mover->enabled());
  EXPECT_NEAR(c.rig.body->position().y - bodyY, 1.0f, 1e-5f);
  // The hand point rides on the body: it goes up with the lift and down by 0.7 of its own.
  EXPECT_NEAR(c.hand->position().y - handCrouched, 1.0f - 0.7f, 1e-5f);
  EXPECT_FALSE(c.stand->activeInHierarchy());
  EXPECT_TRUE(c.crouch->activeInHierarchy());

  // Standing again (the icon is hidden) changes nothing.
  const float bodyAfter = c.rig.body->position().y;
  c.icons->HumanUp();
  EXPECT_NEAR(c.rig.body->position().y, bodyAfter, 1e-6f);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
}

TEST(Crouch, CrouchedWalkingIsHalfSpeed) {
  CrouchWorld c;
  ASSERT_TRUE(c.w.Press("IcoDown"));
  HoldStick(c.w, {0, 1});
  c.w.Step(2, 0.02f);
  const Vec3 start = c.rig.body->position();
  c.w.Step(50, 0.02f);
  EXPECT_NEAR(glm::length(Horizontal(c.rig.body->position() - start)), 2.0f, 1e-3f);
}

TEST(Crouch, CrouchingLowersTheViewAndStandingUpRestoresIt) {
  CrouchWorld c;
  c.w.Step(30, 0.02f);
  const float eye = c.rig.camera->position().y;
  ASSERT_NEAR(eye, 1.6f, 0.05f);
  ASSERT_TRUE(c.w.Press("IcoDown"));
  c.w.Step(60, 0.02f);  // the shrunk body settles on the floor
  EXPECT_TRUE(c.rig.mover->isGrounded());
  EXPECT_LT(c.rig.camera->position().y, eye - 0.4f);
  ASSERT_TRUE(c.w.Press("IcoUp"));
  c.w.Step(60, 0.02f);  // lifted by a metre, it falls back onto the floor
  EXPECT_TRUE(c.rig.mover->isGrounded());
  EXPECT_NEAR(c.rig.camera->position().y, eye, 0.05f);
  EXPECT_NEAR(c.rig.body->position().y, 0.0f, 0.05f);
}

TEST(Crouch, GlobalStanceIsRewrittenOnEveryPress) {
  CrouchWorld c;
  // Something else wrote the shared flag; a press of either kind puts the icon's state back.
  VariblesGlobal::PositionUP = false;
  c.icons->HumanUp();
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  VariblesGlobal::PositionUP = true;
  c.icons->HumanDown();
  c.icons->HumanDown();
  EXPECT_FALSE(VariblesGlobal::PositionUP);
}

}  // namespace
}  // namespace hh::test
