// The model kit's looks in the scenes the level builder writes: a look (an object with nothing
// of its own whose children are its parts, named after it "<look>_1", "<look>_2" ...) is meshes
// only, so it never changes where anyone can walk, what a
// ray or a tap hits, or what a script finds; and a piece of furniture dressed with a look keeps
// its box collider, unscaled, with the look standing on the box's base inside its footprint (a
// look turned the wrong way would stick out through the wall behind it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// How far a look may reach past its collider's footprint (a lamp post's arm, a bumper), metres.
constexpr float kFootprintAllowance = 0.3f;
// How far its lowest part may sit from the collider's base (shelf brackets hang under the board).
constexpr float kBaseAllowance = 0.21f;

struct Box3 {
  Vec3 lo{1e9f}, hi{-1e9f};
  void Add(const Vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

// The world box round every mesh in `o`'s tree (each mesh fills its unit box).
void AddMeshBounds(const SceneObject& o, Box3& box) {
  if (o.Get<MeshRenderer>()) {
    const Mat4 m = o.worldMatrix();
    for (int i = 0; i < 8; ++i)
      box.Add(Vec3(
          m * Vec4((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f)));
  }
  for (const SceneObject* c : o.children()) AddMeshBounds(*c, box);
}

// The names of the objects in `o`'s tree that carry anything but a mesh.
void CollectNonMeshes(const SceneObject& o, std::vector<std::string>& out) {
  for (const auto& c : o.components())
    if (!dynamic_cast<const MeshRenderer*>(c.get())) out.push_back(o.name());
  for (const SceneObject* c : o.children()) CollectNonMeshes(*c, out);
}

class ModelKitScene : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::string err;
    ASSERT_TRUE(w->LoadSceneNow(GetParam(), &err)) << err;
  }
  // The kit's looks: objects without components of their own, all of whose children are named
  // after them with a part number.
  static bool IsLook(const SceneObject& o) {
    if (!o.components().empty() || o.children().empty()) return false;
    for (const SceneObject* c : o.children()) {
      const std::string& n = c->name();
      const std::string prefix = o.name() + "_";
      if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) return false;
      if (n.find_first_not_of("0123456789", prefix.size()) != std::string::npos) return false;
    }
    return true;
  }
  std::vector<SceneObject*> Looks() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : w->AllObjects())
      if (IsLook(*o)) out.push_back(o);
    return out;
  }
  TestWorld w;
};

TEST_P(ModelKitScene, LooksAreMeshesOnly) {
  const auto looks = Looks();
  ASSERT_FALSE(looks.empty()) << "the scene is dressed";
  for (const SceneObject* look : looks) {
    std::vector<std::string> offenders;
    CollectNonMeshes(*look, offenders);
    EXPECT_TRUE(offenders.empty())
        << look->name() << ": " << ::testing::PrintToString(offenders) << " carry more than a mesh";
  }
}

TEST_P(ModelKitScene, DressedFurnitureKeepsItsBoxAndTheLookFitsIt) {
  int dressed = 0;
  for (SceneObject* look : Looks()) {
    SceneObject* owner = look->parent();
    if (!owner || look->name() != owner->name() + "Look") continue;
    ++dressed;
    const auto* col = owner->Get<Collider>();
    ASSERT_NE(col, nullptr) << owner->name();
    EXPECT_EQ(col->shape, ColliderShape::Box) << owner->name();
    EXPECT_EQ(col->nav, NavUse::Obstacle) << owner->name();
    EXPECT_TRUE(owner->isStatic) << owner->name();
    EXPECT_EQ(owner->localScale(), Vec3(1)) << owner->name() << ": the collider's size is metres";
    EXPECT_EQ(owner->Get<MeshRenderer>(), nullptr) << owner->name() << ": the old box is gone";
    Vec3 lo, hi;
    col->WorldBounds(lo, hi);
    Box3 parts;
    AddMeshBounds(*look, parts);
    for (int axis : {0, 2}) {
      EXPECT_GE(parts.lo[axis], lo[axis] - kFootprintAllowance)
          << owner->name() << " axis " << axis;
      EXPECT_LE(parts.hi[axis], hi[axis] + kFootprintAllowance)
          << owner->name() << " axis " << axis;
    }
    EXPECT_NEAR(parts.lo.y, lo.y, kBaseAllowance) << owner->name() << " stands on its base";
  }
  if (GetParam() == "gameplay" || GetParam() == "game") {
    EXPECT_GE(dressed, 30) << "the house's furniture is dressed";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelKitScene,
                         ::testing::Values("gameplay", "game", "game2", "final", "final2",
                                           "badend"),
                         CaseName());

}  // namespace
}  // namespace hh::test
