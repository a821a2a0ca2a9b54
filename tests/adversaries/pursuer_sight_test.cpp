// The sight test of both pursuers: the ray, the range, the view angle of each mode, hiding.
#include <cmath>

#include "adversaries/PursuerSight.h"
#include "pursuer_world.h"

namespace hh::test {
namespace {

// A point `distance` metres from the origin, `angle` degrees clockwise from +Z seen from above.
Vec3 AtAngle(float angle, float distance) {
  return {std::sin(angle * kDeg2Rad) * distance, 0, std::cos(angle * kDeg2Rad) * distance};
}

TEST(PursuerSight, FacingAngleIsTheAngleBetweenTheDirections) {
  EXPECT_NEAR(FacingAngle({0, 0, 1}, {0, 0, 5}), 0.0f, 1e-4);
  EXPECT_NEAR(FacingAngle({0, 0, 1}, {3, 0, 0}), 90.0f, 1e-4);
  EXPECT_NEAR(FacingAngle({0, 0, 1}, {0, 0, -2}), 180.0f, 1e-4);
  EXPECT_NEAR(FacingAngle({0, 0, 1}, {1, 0, 1}), 45.0f, 1e-4);
  // Height counts: the directions are three-dimensional.
  EXPECT_NEAR(FacingAngle({0, 0, 1}, {0, 1, 1}), 45.0f, 1e-4);
  EXPECT_EQ(FacingAngle({0, 0, 1}, {0, 0, 0}), 0.0f) << "the player on the pursuer's origin";
  EXPECT_EQ(FacingAngle({0, 0, 0}, {1, 0, 0}), 0.0f);
}

TEST(PursuerSight, ConeIsRangeAndEitherAngleOrCloseness) {
  struct Case {
    float distance, angle, angleSee;
    bool inside;
  };
  const Case cases[] = {
      {10, 149.9f, 150, true},  {10, 150, 150, false}, {7.0f, 179, 150, true},
      {7.01f, 179, 150, false}, {50, 0, 180, true},    {50.01f, 0, 180, false},
      {3, 180, 100, true},      {20, 99, 100, true},   {20, 101, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " m at " << c.angle << " of " << c.angleSee);
    EXPECT_EQ(InSightCone(c.distance, c.angle, c.angleSee), c.inside);
  }
}

TEST(PursuerSight, EachModeSeesWithinItsRangeAndAngle) {
  struct Case {
    const Pursuer* who;
    int mode;
    float angle, distance;  // where the player stands, from the pursuer facing +Z
    bool hidden;            // VariblesGlobal::PlayerHide = 1
    bool seen;
  };
  const Case cases[] = {
      // Ghost: never, not even right in front.
      {&kGrandpa, 0, 0, 3, false, false},
      {&kGranny, 0, 0, 3, false, false},
      // Close range: all round in every seeing mode.
      {&kGrandpa, 1, 175, 6.9f, false, true},
      {&kGranny, 3, 175, 6.9f, false, true},
      {&kGrandpa, 1, 175, 7.3f, false, false},
      // The view angle per mode: grandpa 150 / easy 100 / hard 180, granny 130 / 90 / 160.
      {&kGrandpa, 1, 145, 20, false, true},
      {&kGrandpa, 1, 155, 20, false, false},
      {&kGrandpa, 3, 95, 20, false, true},
      {&kGrandpa, 3, 105, 20, false, false},
      {&kGrandpa, 2, 175, 20, false, true},
      {&kGranny, 1, 125, 20, false, true},
      {&kGranny, 1, 135, 20, false, false},
      {&kGranny, 3, 85, 20, false, true},
      {&kGranny, 3, 95, 20, false, false},
      {&kGranny, 2, 155, 20, false, true},
      {&kGranny, 2, 165, 20, false, false},
      // The range: 50 m, also all round in "Hard".
      {&kGrandpa, 2, 0, 49.5f, false, true},
      {&kGrandpa, 2, 0, 50.5f, false, false},
      {&kGranny, 1, 0, 49.5f, false, true},
      {&kGranny, 2, 0, 50.5f, false, false},
      // Hidden in a cabinet: never, even beside him.
      {&kGrandpa, 2, 0, 2.5f, true, false},
      {&kGranny, 2, 0, 2.5f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.who->name << " mode " << c.mode << ", " << c.distance
                                    << " m at " << c.angle << " degrees");
    PursuerWorld pw(*c.who, c.mode);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    PursuerWorld::Face(pw.body(), 0);
    const Vec3 at = pw.body().position() + AtAngle(c.angle, c.distance);
    pw.PlacePlayer({at.x, 0, at.z});
    VariblesGlobal::PlayerHide = c.hidden ? 1 : 0;
    pw.Step();
    EXPECT_EQ(*c.who->seeFlag, c.seen ? 1 : 0);
    if (c.seen) {
      // The sighting restarts the last look, which then counts this frame.
      EXPECT_FLOAT_EQ(pw.pursuer().TimerSee, kFrame);
      // The granny's search ends at the first sighting and picks a spot; the next one wins.
      pw.Step();
      EXPECT_EQ(*c.who->target, pw.player().position()) << "the sighting makes him the target";
    }
  }
}

TEST(PursuerSight, AnyColliderOnTheRayBlocks) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 2);  // "Hard": all round, so only the wall can hide him
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    pw.PlacePlayer(kBehindWall);
    pw.Step(3);
    EXPECT_EQ(*who->seeFlag, 0) << "the wall stands between them";
    // A box the player carries in front of him blocks too: only the head counts.
    SceneObject* crate = pw.engine().CreateObject("Crate");
    crate->SetPosition({-3, 1, 0});
    crate->Add<Collider>()->size = {0.5f, 3, 3};
    pw.PlacePlayer({-6, 0, 0});
    pw.Step();
    EXPECT_EQ(*who->seeFlag, 0);
    crate->SetActive(false);
    pw.Step();
    EXPECT_EQ(*who->seeFlag, 1) << "with the crate gone he sees the player";
  }
}

TEST(PursuerSight, AStunnedPursuerSeesNothing) {
  for (const Pursuer* who : {&kGrandpa, &kGranny, &kDog}) {
    SCOPED_TRACE(who->name);
    PursuerWorld pw(*who, 2);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    pw.ShootAt(pw.body().position());
    pw.Step(3);
    ASSERT_EQ(pw.pursuer().State, HumanPursuer::kStunned);
    pw.PlacePlayer({0, 0, 4});
    pw.Step(3);
    EXPECT_EQ(*who->seeFlag, 0);
    EXPECT_EQ(pw.pursuer().State, HumanPursuer::kStunned) << "no attack either";
  }
}

}  // namespace
}  // namespace hh::test
