// The stun gun's projectile is a solid body: it stops at a wall, a door or a cabinet, so a pursuer
// behind one never hears it, while a pursuer in the open still hears it enter his volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "hand_rig.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

const char* kBullet = "bullet(Clone)";

// Stands in for a pursuer: a trigger capsule like theirs that remembers what entered it.
class ShotListener : public GameScript {
 public:
  std::vector<std::string> entered;
  void OnZoneEnter(Collider& other) override { entered.push_back(other.object().tag); }
};

struct ObstacleCase {
  const char* name;
  Vec3 size;  // metres; its middle 2 m in front of the muzzle, the pursuer 4 m
};
void PrintTo(const ObstacleCase& c, std::ostream* os) {
  *os << c.name;
}

class StunGunObstacle : public ::testing::TestWithParam<ObstacleCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixture("hand_rig"));
    w.Step(1);
    PickUp(w, "Pistol", "gm_Pistol");
    w.Step(2);
    muzzle = Any(w, "BulletPos")->position();
  }
  // A pursuer stand-in `metres` in front of the muzzle.
  ShotListener* PutPursuer(float metres) {
    SceneObject* pursuer = w->CreateObject("Pursuer");
    pursuer->tag = "Bot";
    pursuer->SetPosition(muzzle + Vec3(0, -0.9f, metres));
    auto* volume = pursuer->Add<Collider>();
    volume->shape = ColliderShape::Capsule;
    volume->center = Vec3(0, 0.9f, 0);
    volume->radius = 0.4f;
    volume->height = 1.8f;
    volume->isTrigger = true;
    return pursuer->Add<ShotListener>();
  }
  int HeardShots(const ShotListener& ears) const {
    return static_cast<int>(std::count(ears.entered.begin(), ears.entered.end(), "bullet"));
  }
  TestWorld w;
  Vec3 muzzle{0};
};

TEST_P(StunGunObstacle, StopsTheShotSoThePursuerBehindItHearsNothing) {
  const ObstacleCase& c = GetParam();
  SceneObject* obstacle = w->CreateObject(c.name);
  obstacle->isStatic = true;
  obstacle->SetPosition(muzzle + Vec3(0, 0, 2));
  obstacle->Add<Collider>()->size = c.size;
  ShotListener* ears = PutPursuer(4.0f);
  w.Step(1);

  VariblesGlobal::Ammo = 1;
  ASSERT_TRUE(w.Press("IcoShoot"));
  SceneObject* bullet = w->Find(kBullet);
  ASSERT_NE(bullet, nullptr);
  w.StepSeconds(1.0f);
  EXPECT_EQ(HeardShots(*ears), 0);
  ASSERT_FALSE(bullet->destroyed());
  EXPECT_LT(bullet->position().z, obstacle->position().z) << "the shot went through";
}

INSTANTIATE_TEST_SUITE_P(Obstacles, StunGunObstacle,
                         ::testing::Values(ObstacleCase{"Wall", {4.0f, 3.0f, 0.2f}},
                                           ObstacleCase{"Door", {1.0f, 2.2f, 0.08f}},
                                           ObstacleCase{"Cabinet", {1.1f, 2.0f, 0.7f}}),
                         CaseName());

class StunGunOpenField : public StunGunObstacle {};

TEST_F(StunGunOpenField, APursuerWithNothingInTheWayHearsTheShotOnce) {
  ShotListener* ears = PutPursuer(4.0f);
  w.Step(1);
  VariblesGlobal::Ammo = 1;
  ASSERT_TRUE(w.Press("IcoShoot"));
  w.StepSeconds(1.0f);
  EXPECT_EQ(HeardShots(*ears), 1);
}

TEST_F(StunGunOpenField, TheShotLeavesThePlayerAlongTheViewWhenFiredAtTheFeet) {
  // Straight down from the muzzle the shot starts inside the player's own body.
  Any(w, "FirstPersonCharacter")->SetLocalEulerAngles({89, 0, 0});
  VariblesGlobal::Ammo = 1;
  ASSERT_TRUE(w.Press("IcoShoot"));
  SceneObject* bullet = w->Find(kBullet);
  ASSERT_NE(bullet, nullptr);
  const Vec3 start = bullet->position();
  w.Step(3);
  const Vec3 moved = bullet->position() - start;
  ASSERT_GT(glm::length(moved), 0.1f);
  EXPECT_GT(glm::dot(glm::normalize(moved), Any(w, "FirstPersonCharacter")->forward()), 0.999f);
}

}  // namespace
}  // namespace hh::test
