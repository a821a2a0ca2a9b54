// Transforms: world and local placement under parents, Euler angles, facing, re-parenting.
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Compares each axis on its own within an absolute tolerance. The checks are non-fatal, so one
// call can report all three axes and the test goes on.
void ExpectVec(const Vec3& got, const Vec3& want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps) << "x";
  EXPECT_NEAR(got.y, want.y, eps) << "y";
  EXPECT_NEAR(got.z, want.z, eps) << "z";
}

// Euler angles back in [0, 360) with a little slack at the wrap.
void ExpectAngles(const Vec3& got, const Vec3& want, float eps = 1e-3f) {
  for (int i = 0; i < 3; ++i) {
    // The distance is measured around the circle: 359.9995 read against 0 gives d = 359.9995, and
    // the shorter way, 360 - d = 0.0005, passes.
    float d = std::fmod(std::fabs(got[i] - want[i]), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), eps) << "axis " << i << ": " << got[i] << " vs " << want[i];
    // The range is checked apart from the distance, because a read-back of exactly 360 would count
    // as equal to 0 above and still break the [0, 360) rule.
    EXPECT_GE(got[i], 0.0f);
    EXPECT_LT(got[i], 360.0f);
  }
}

class Transform : public ::testing::Test {
 protected:
  TestWorld w{FixturesDir() + "/assets"};
};

TEST_F(Transform, YawPlusNinetyTurnsForwardToTheRight) {
  SceneObject* o = w->CreateObject("o");
  ExpectVec(o->forward(), {0, 0, 1});
  ExpectVec(o->right(), {1, 0, 0});
  // A yaw of 90 takes +Z to +X and +X to -Z, which fixes the sign of the rotation. Up lies on the
  // axis and must not move.
  o->SetLocalEulerAngles({0, 90, 0});
  ExpectVec(o->forward(), {1, 0, 0});
  ExpectVec(o->right(), {0, 0, -1});
  ExpectVec(o->up(), {0, 1, 0});
  // A positive pitch looks down.
  o->SetLocalEulerAngles({90, 0, 0});
  ExpectVec(o->forward(), {0, -1, 0});
}

// Euler angles are applied Z, then X, then Y, and read back in [0, 360).
struct EulerCase {
  Vec3 set;
  Vec3 readBack;
};

// Plain value-parameterized suite without a shared world; the test body builds a new one for each
// case.
class EulerAngles : public ::testing::TestWithParam<EulerCase> {};

// The object has no parent, so its local and world angles must read back the same.
TEST_P(EulerAngles, SetAnglesReadBackWrapped) {
  TestWorld w(FixturesDir() + "/assets");
  SceneObject* o = w->CreateObject("o");
  o->SetLocalEulerAngles(GetParam().set);
  ExpectAngles(o->localEulerAngles(), GetParam().readBack);
  ExpectAngles(o->eulerAngles(), GetParam().readBack);
}

// The pitches stay within 90 degrees of level (330 is -30), so each rotation has one plain
// reading. A pitch of 100 with no yaw or roll is the same rotation as (80, 180, 180), and a new
// row like that would depend on which form is returned.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerAngles,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                      EulerCase{{0, 450, 0}, {0, 90, 0}}, EulerCase{{-30, 0, 0}, {330, 0, 0}},
                      EulerCase{{0, 0, -10}, {0, 0, 350}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{45, 300, 200}, {45, 300, 200}}, EulerCase{{0, 360, 0}, {0, 0, 0}}),
    CaseNameFrom([](const EulerCase& c) { return Words("set", c.set.x, c.set.y, c.set.z); }));

TEST(EulerOrder, RotationAppliesZThenXThenY) {
  const Vec3 e{30, 50, 70};
  const Vec3 v{0.3f, -1.2f, 2.0f};
  const Quat qx = glm::angleAxis(glm::radians(e.x), Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(glm::radians(e.y), Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(glm::radians(e.z), Vec3(0, 0, 1));
  // The right side turns the vector one axis at a time, innermost first: roll, pitch, yaw. Three
  // different angles and a vector without a zero component make a swapped order show up as a
  // different result.
  ExpectVec(EulerToQuat(e) * v, qy * (qx * (qz * v)));
}

// Reading angles back and applying them gives the same rotation, straight up and down included.
TEST(EulerOrder, ReadBackAnglesGiveTheSameRotation) {
  // At a pitch of 90 or 270 yaw and roll turn about the same line, so many angle triples describe
  // one rotation. That is why this test compares rotations and not the angles themselves.
  std::vector<Vec3> angles = {
      {90, 30, 0}, {270, 30, 0}, {90, 0, 40}, {-90, 200, 10}, {89.9f, 5, 5}};
  // A fixed sweep that gives the same angles on every run; i = 10 gives (13, 197, 131). The uneven
  // steps mix the three axes, pitches past 90 included.
  for (int i = 0; i < 200; ++i)
    angles.push_back(
        {std::fmod(i * 37.3f, 360.0f), std::fmod(i * 91.7f, 360.0f), std::fmod(i * 13.1f, 360.0f)});
  for (const Vec3& e : angles) {
    const Quat q = EulerToQuat(e);
    const Vec3 back = QuatToEuler(q);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(back[k], 0.0f);
      EXPECT_LT(back[k], 360.0f);
    }
    // q and -q are the same rotation, so a dot product of -1 is as good a match as 1.
    EXPECT_NEAR(std::fabs(glm::dot(q, EulerToQuat(back))), 1.0f, 1e-4f)
        << e.x << " " << e.y << " " << e.z << " -> " << back.x << " " << back.y << " " << back.z;
  }
}

TEST_F(Transform, ChildWorldPlacementFollowsTheParent) {
  SceneObject* p = w->CreateObject("p");
  p->SetLocalPosition({1, 2, 3});
  p->SetLocalEulerAngles({0, 90, 0});
  SceneObject* c = w->CreateObject("c", p);
  c->SetLocalPosition({0, 0, 1});  // one metre in front of the parent
  // The parent's yaw turns the offset (0, 0, 1) into (1, 0, 0), and adding (1, 2, 3) gives (2, 2,
  // 3).
  ExpectVec(c->position(), {2, 2, 3});
  ExpectAngles(c->eulerAngles(), {0, 90, 0});
  c->SetLocalEulerAngles({0, 45, 0});
  ExpectAngles(c->eulerAngles(), {0, 135, 0});
  ExpectAngles(c->localEulerAngles(), {0, 45, 0});
  // A scaled parent stretches the child's offset.
  p->SetLocalScale({2, 2, 2});
  // The scale applies before the parent's rotation and position: (0, 0, 2) turns into (2, 0, 0),
  // which lands at (3, 2, 3).
  ExpectVec(c->position(), {3, 2, 3});
  // Setting the world placement of the child writes its local placement for that parent.
  c->SetPosition({1, 2, 1});
  ExpectVec(c->position(), {1, 2, 1});
  // The way back undoes each step in reverse: (1, 2, 1) - (1, 2, 3) = (0, 0, -2), turned by -90
  // gives (2, 0, 0), divided by the scale 2 gives (1, 0, 0).
  ExpectVec(c->localPosition(), {1, 0, 0});
  c->SetRotation(EulerToQuat({0, 0, 0}));
  // World yaw 0 under a parent at 90 needs a local yaw of -90, read back as 270.
  ExpectAngles(c->localEulerAngles(), {0, 270, 0});
}

TEST_F(Transform, LookAtPointsForwardAtThePointWithUpTowardsTheSky) {
  SceneObject* o = w->CreateObject("o");
  o->SetPosition({1, 0, 1});
  o->LookAt({11, 0, 1});
  ExpectVec(o->forward(), {1, 0, 0});
  ExpectAngles(o->eulerAngles(), {0, 90, 0});
  o->LookAt({1, 5, 6});  // 45 degrees up, straight ahead
  // The direction is (0, 5, 5). Positive pitch looks down, so 45 degrees up is -45, read back as
  // 315.
  ExpectAngles(o->eulerAngles(), {315, 0, 0});
  EXPECT_GT(o->up().y, 0.0f);
  const Quat before = o->rotation();
  o->LookAt(o->position());  // no direction: the rotation stays
  EXPECT_NEAR(glm::dot(before, o->rotation()), 1.0f, 1e-6f);
  // Under a turned parent the world direction still points at the target.
  SceneObject* p = w->CreateObject("p");
  p->SetLocalEulerAngles({0, 123, 0});
  SceneObject* c = w->CreateObject("c", p);
  // Facing -Z is a world yaw of 180, so under the parent's 123 the local yaw has to come out as
  // 57. Writing the world rotation straight into the local one would miss the target.
  c->LookAt({0, 0, -10});
  ExpectVec(c->forward(), {0, 0, -1});
}

TEST_F(Transform, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
  SceneObject* p = w->CreateObject("p");
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 90, 0});
  SceneObject* keep = w->CreateObject("keep");
  keep->SetLocalPosition({0, 1, 0});
  keep->SetLocalEulerAngles({0, 30, 0});
  keep->SetParent(p, true);
  ExpectVec(keep->position(), {0, 1, 0});
  ExpectAngles(keep->eulerAngles(), {0, 30, 0});
  // The world offset from the parent is (-10, 1, 0); turned back by 90 degrees it becomes (0, 1,
  // -10). The yaw likewise becomes 30 - 90 = -60, read back as 300.
  ExpectVec(keep->localPosition(), {0, 1, -10});
  ExpectAngles(keep->localEulerAngles(), {0, 300, 0});

  SceneObject* follow = w->CreateObject("follow");
  follow->SetLocalPosition({0, 1, 0});
  follow->SetLocalEulerAngles({0, 30, 0});
  follow->SetParent(p, false);
  ExpectVec(follow->localPosition(), {0, 1, 0});
  // Without keeping the world placement the local values stay as they are and are read under the
  // new parent: (10, 0, 0) + (0, 1, 0), and yaw 90 + 30 = 120.
  ExpectVec(follow->position(), {10, 1, 0});
  ExpectAngles(follow->eulerAngles(), {0, 120, 0});

  // Back to the root keeping the world placement.
  follow->SetParent(nullptr, true);
  ExpectVec(follow->position(), {10, 1, 0});
  EXPECT_EQ(follow->parent(), nullptr);
  // Only "keep" is left, so leaving a parent must also take the object out of that parent's child
  // list.
  EXPECT_EQ(p->childCount(), 1);
}

TEST_F(Transform, SetParentUnderOwnDescendantIsRefused) {
  SceneObject* a = w->CreateObject("a");
  SceneObject* b = w->CreateObject("b", a);
  SceneObject* c = w->CreateObject("c", b);
  // Accepting this would close the loop a, b, c, a, and a walk up the parents would never end. A
  // refusal must leave both ends of the hierarchy untouched.
  a->SetParent(c);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->parent(), b);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Transform, ReparentingUnderAnInactiveParentSwitchesTheObjectOff) {
  SceneObject* off = w->CreateObject("off");
  off->SetActive(false);
  SceneObject* o = w->CreateObject("o");
  o->SetParent(off, false);
  // Being active in the hierarchy depends on the ancestors too. The object's own switch is never
  // touched here, which is why going back to the root is enough to turn it on again.
  EXPECT_FALSE(o->activeInHierarchy());
  EXPECT_EQ(w.Find("o"), nullptr);
  o->SetParent(nullptr, false);
  EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(Transform, PlacementVersionChangesWhenAParentMoves) {
  SceneObject* p = w->CreateObject("p");
  SceneObject* c = w->CreateObject("c", p);
  const uint64_t v = c->placementVersion();
  p->SetLocalPosition({0, 1, 0});
  // The child's own local values did not change, yet its world placement did, so the version has
  // to cover the ancestors. Only inequality is checked, not that the number grows.
  EXPECT_NE(c->placementVersion(), v);
}

}  // namespace
}  // namespace hh::test
