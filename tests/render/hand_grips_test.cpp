// The first-person hand of the game's template "Player/FPSHand": every held object has a hand
// model with a hand of fingers holding the item, in front of the camera and within its view; no
// finger passes through the item it holds, and the item rests in the hand instead of floating
// beside it. HH_RENDER_DUMP=<folder> keeps the frames (make its subfolder
// ShowsTheHandHoldingTheItem first: the case names contain a slash).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/sdl/Renderer.h"
#include "player/HeldObjects.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// The player's eye with the hand camera as the template's rig has it (60 degrees, 1 cm to 5 m,
// drawing the hand layer over the world), a dim wall ahead and a lamp beside the player.
constexpr const char* kRig = R"({"scene": "hand", "objects": [
  {"name": "Wall", "position": [0, 0, 3], "scale": [8, 6, 0.2],
   "components": {"mesh": {"shape": "box", "color": [0.30, 0.32, 0.36, 1]}}},
  {"name": "Lamp", "position": [0.8, 0.6, 0.2],
   "components": {"light": {"type": "point", "color": [1, 0.85, 0.65, 1], "intensity": 1.6,
                            "range": 6}}},
  {"name": "Eye", "components": {"camera": {"fieldOfView": 60, "nearClip": 0.05, "farClip": 200,
                                            "background": [0.05, 0.05, 0.08, 1]}},
   "children": [
     {"name": "HandCamera", "components": {"camera": {"fieldOfView": 60, "nearClip": 0.01,
      "farClip": 5, "depth": 1, "clearDepthOnly": true, "cullingMask": [9]}}},
     {"template": "Player/FPSHand"}]}]})";

constexpr float kFov = 60, kNear = 0.01f, kFar = 5;
// The narrowest screen the game is laid out for (16:9); phones are wider.
constexpr float kAspect = 16.0f / 9.0f;

bool IsDigitPart(const std::string& name) {
  for (const char* d : {"_index", "_middle", "_ring", "_little", "_thumb"}) {
    auto at = name.find(d);
    // "_thumb1".."_thumb3", not "_thumbball"
    if (at != std::string::npos && at + std::string(d).size() + 1 == name.size() &&
        std::isdigit(static_cast<unsigned char>(name.back())))
      return true;
  }
  return false;
}

// The mesh parts below `root`, by what they are.
struct ModelParts {
  std::vector<const SceneObject*> digits, handParts, itemParts;
};
void Collect(const SceneObject& o, bool inItem, ModelParts& out) {
  const bool item = inItem || o.name().ends_with("_item");
  if (o.Get<MeshRenderer>()) {
    if (item)
      out.itemParts.push_back(&o);
    else
      (IsDigitPart(o.name()) ? out.digits : out.handParts).push_back(&o);
  }
  for (const SceneObject* c : o.children()) Collect(*c, item, out);
}

// Where a point of camera space lands on screen: x, y in -1..1 inside the view, w the depth.
Vec4 Project(const Vec3& p) {
  Camera cam;
  cam.fieldOfView = kFov;
  cam.nearClip = kNear;
  cam.farClip = kFar;
  // Camera space is the rig's world space (the eye at the origin, looking +Z); the view mirrors
  // Z as the renderer's does.
  Vec4 clip = gl::CameraProjection(cam, kAspect) * glm::scale(Mat4{1}, Vec3{1, 1, -1}) * Vec4(p, 1);
  return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, clip.w};
}
bool InView(const Vec3& p) {
  Vec4 s = Project(p);
  return s.w > kNear && std::abs(s.x) <= 1 && std::abs(s.y) <= 1 && std::abs(s.z) <= 1;
}

// Points along a finger segment's middle line (a capsule along its local y), with its radius.
std::vector<Vec3> AxisPoints(const SceneObject& digit, float* radius) {
  const Mat4 m = digit.worldMatrix();
  const float width = glm::length(Vec3(m[0])), length = glm::length(Vec3(m[1]));
  *radius = std::min(width, glm::length(Vec3(m[2]))) / 2;
  std::vector<Vec3> pts;
  const float reach = std::max(0.0f, 0.5f - *radius / length);  // the caps' centres, in units
  for (int i = 0; i <= 6; ++i) pts.push_back(Vec3(m * Vec4(0, -reach + 2 * reach * i / 6, 0, 1)));
  return pts;
}

// How deep (metres) `p` lies inside a part's unit shape; negative outside.
float Depth(const SceneObject& part, const Vec3& p) {
  const Mat4 m = part.worldMatrix();
  const Vec3 local = Vec3(glm::inverse(m) * Vec4(p, 1));
  const Vec3 scale{glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
  const Vec3 inside = (Vec3(0.5f) - glm::abs(local)) * scale;  // to each face, metres
  switch (part.Get<MeshRenderer>()->shape) {
    case MeshShape::Sphere:
      return (0.5f - glm::length(local)) * std::min({scale.x, scale.y, scale.z});
    case MeshShape::Cylinder:
    case MeshShape::Capsule:
      return std::min((0.5f - glm::length(Vec2(local.x, local.z))) * std::min(scale.x, scale.z),
                      inside.y);
    default:
      return std::min({inside.x, inside.y, inside.z});
  }
}

// Metres from `p` to the nearest point of a part's box (0 inside).
float Gap(const SceneObject& part, const Vec3& p) {
  const Mat4 m = part.worldMatrix();
  const Vec3 local = Vec3(glm::inverse(m) * Vec4(p, 1));
  const Vec3 nearest = Vec3(m * Vec4(glm::clamp(local, Vec3(-0.5f), Vec3(0.5f)), 1));
  return glm::length(nearest - p);
}

struct HeldCase {
  std::string name;  // the held name (SelectObject)
  std::string handModel;
};
void PrintTo(const HeldCase& c, std::ostream* os) {
  *os << c.name << " in " << c.handModel;
}
std::vector<HeldCase> HeldCases() {
  std::vector<HeldCase> cases;
  for (const HeldObject& row : HeldObjects()) cases.push_back({row.selectName, row.handModel});
  return cases;
}

class HandGripTest : public RenderTest, public ::testing::WithParamInterface<HeldCase> {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ASSERT_TRUE(world_.Load(kRig));
    hand_ = world_.Find("FPSHand2");
    ASSERT_NE(hand_, nullptr) << "the template's hand object";
    model_ = hand_->FindDescendant(GetParam().handModel);
    ASSERT_NE(model_, nullptr) << "the hand model " << GetParam().handModel;
    Collect(*model_, false, parts_);
  }
  // Only this case's model shown, as the hand shows it.
  void ShowOnly() {
    for (SceneObject* c : hand_->children()) c->SetActive(c == model_);
  }
  TestWorld world_;
  SceneObject* hand_ = nullptr;
  SceneObject* model_ = nullptr;
  ModelParts parts_;
};

TEST_P(HandGripTest, HasAHandWithFiveJointedDigitsAndTheItem) {
  EXPECT_EQ(parts_.digits.size(), 15u) << "four fingers and a thumb of three segments each";
  EXPECT_NE(model_->FindDescendant(GetParam().handModel + "_hand_palm"), nullptr);
  EXPECT_NE(model_->FindDescendant(GetParam().handModel + "_hand_sleeve"), nullptr);
  EXPECT_FALSE(parts_.itemParts.empty()) << "the item's own model in the hand";
  for (const auto* list : {&parts_.digits, &parts_.handParts, &parts_.itemParts})
    for (const SceneObject* p : *list)
      EXPECT_EQ(p->layer, 9) << p->name() << " is drawn by the hand camera only";
}

TEST_P(HandGripTest, PlacesTheItemInFrontOfTheCameraWithinTheView) {
  // Long tools (an axe, a plank) may run out of the picture; what the hand holds may not.
  int shown = 0;
  float nearest = 1e9f;
  for (const SceneObject* p : parts_.itemParts) {
    const Vec3 c = p->position();
    shown += InView(c) ? 1 : 0;
    nearest = std::min(nearest, c.z);
  }
  EXPECT_GE(shown * 2, static_cast<int>(parts_.itemParts.size()))
      << "at least half of the item's parts are on screen";
  EXPECT_GT(nearest, 0.12f) << "no part of the item comes at the eye";
  int fingersShown = 0;
  for (const SceneObject* d : parts_.digits) fingersShown += InView(d->position()) ? 1 : 0;
  EXPECT_GE(fingersShown, 8) << "the fingers holding it show";
  EXPECT_TRUE(InView(model_->FindDescendant(GetParam().handModel + "_hand_palm")->position()) ||
              fingersShown >= 12)
      << "the hand is in view";
}

TEST_P(HandGripTest, NoFingerPassesThroughTheItem) {
  for (const SceneObject* d : parts_.digits) {
    float radius = 0;
    for (const Vec3& pt : AxisPoints(*d, &radius))
      for (const SceneObject* item : parts_.itemParts)
        // The finger's middle line stays out of the item (a touch of the skin is fine).
        EXPECT_LT(Depth(*item, pt), 0.002f) << d->name() << " goes into " << item->name();
  }
}

TEST_P(HandGripTest, TheItemRestsInTheHand) {
  float gap = 1e9f;
  for (const SceneObject* d : parts_.digits) {
    float radius = 0;
    for (const Vec3& pt : AxisPoints(*d, &radius))
      for (const SceneObject* item : parts_.itemParts) gap = std::min(gap, Gap(*item, pt) - radius);
  }
  EXPECT_LT(gap, 0.006f) << "a finger or the thumb touches the item (metres of air between)";
}

TEST_P(HandGripTest, ShowsTheHandHoldingTheItem) {
  if (noDisplay_) GTEST_SKIP() << error_;
  ShowOnly();
  Image shot = Render(world_.engine());
  model_->SetActive(false);
  Image empty = Render(world_.engine());
  // The hand model covers a good part of the lower right of the screen, and a part of the
  // picture is the item, not the hand.
  const PixelRect lowerRight{kWidth / 2, kHeight / 2, kWidth, kHeight};
  EXPECT_GT(DifferentPixels(shot, empty, lowerRight), kWidth * kHeight / 60);
  const int skin = PixelsNear(shot, Whole(shot), {0.85f, 0.68f, 0.55f}, 0.35f);
  EXPECT_GT(skin, 120) << "the hand's skin shows";
  EXPECT_GT(DifferentPixels(shot, empty, Whole(shot)), skin + 150) << "the item shows beside it";
}

INSTANTIATE_TEST_SUITE_P(EveryHeldObject, HandGripTest, ::testing::ValuesIn(HeldCases()),
                         CaseName());

}  // namespace
}  // namespace hh::test
