// The pursuers drawn close up: every figure shows in every pose, the grandpa and the granny
// are told apart by their pixels and not only by a coat, and each pose changes the silhouette.
// HH_RENDER_DUMP=<folder> keeps the frames, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/FigurePose.h"
#include "platform/sdl/Meshes.h"
#include "render/RenderTestScene.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct FigureShot {
  std::string figure;
  std::string flag;  // the animator flag raised ("" leaves every flag off)
  float height;      // metres
};

class FigureRenderTest : public RenderTest {
 protected:
  // A dim room's back wall, a lamp by the camera and one figure, seen three-quarter on (or its
  // head, close up).
  Image Take(const FigureShot& s, bool closeUp = false) {
    TestWorld w;
    Engine& e = w.engine();
    AddBox(e, "Floor", {0, -0.05f, 0}, {8, 0.1f, 8}, {0.45f, 0.42f, 0.38f, 1});
    AddBox(e, "Wall", {0, 1.5f, -1.5f}, {8, 3, 0.2f}, {0.30f, 0.32f, 0.36f, 1});
    SceneObject* lamp = e.CreateObject("Lamp");
    lamp->SetPosition({1.0f, 2.2f, 2.5f});
    auto* l = lamp->Add<Light>();
    l->type = LightType::Point;
    l->color = {1.0f, 0.85f, 0.65f, 1};
    l->intensity = 1.8f;
    l->range = 8;
    SceneObject* fig = e.CreateObject("Figure");
    fig->SetPosition({0, s.height / 2, 0});
    fig->SetLocalScale(Vec3{s.height});
    fig->SetEulerAngles({0, 20, 0});
    if (!s.figure.empty()) {  // no figure: the empty room
      auto* mr = fig->Add<MeshRenderer>();
      mr->shape = MeshShape::Figure;
      mr->figure = s.figure;
    }
    auto* anim = fig->Add<Animator>();
    if (s.figure == "dog") anim->SetBool("isIdle", false);
    if (!s.flag.empty()) anim->SetBool(s.flag, true);
    SceneObject* cam = e.CreateObject("Camera");
    const float look = closeUp ? s.height * 0.9f : s.height * 0.45f;
    cam->SetPosition(closeUp ? Vec3{0.15f, look, 0.75f}
                             : Vec3{0.4f, look + 0.2f, std::max(s.height, 1.2f) * 1.9f});
    cam->LookAt({0, look, 0});
    cam->Add<Camera>()->background = {0.05f, 0.05f, 0.08f, 1};
    return Render(e);
  }
};

class FigureInPoseTest : public FigureRenderTest,
                         public ::testing::WithParamInterface<FigureShot> {};

TEST_P(FigureInPoseTest, DrawsAFigureThatFillsPartOfTheView) {
  const FigureShot& s = GetParam();
  Image shot = Take(s);
  Image empty = Take({"", "", s.height});
  const int covered = DifferentPixels(shot, empty, Whole(shot));
  EXPECT_GT(covered, 1000) << "the figure shows";
  EXPECT_GT(DistinctColours(shot), 20) << "skin, clothes, hair and face in their own colours";
}

TEST_P(FigureInPoseTest, LooksDifferentFromStandingIdle) {
  const FigureShot& s = GetParam();
  if (s.flag == "idle" || s.flag == "isIdle") GTEST_SKIP() << "idle is the reference";
  Image pose = Take(s);
  Image idle = Take({s.figure, s.figure == "dog" ? "isIdle" : "idle", s.height});
  EXPECT_GT(DifferentPixels(pose, idle, Whole(pose)), 400) << "the pose reads at a glance";
}

std::vector<FigureShot> AllShots() {
  std::vector<FigureShot> out;
  for (const char* who : {"grandpa", "granny"})
    for (const char* flag : {"idle", "walk", "search", "attack", "die"})
      out.push_back({who, flag, 1.8f});
  for (const char* flag : {"isIdle", "isWalking", "isAttacking", "isEat", "die"})
    out.push_back({"dog", flag, 0.9f});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Render, FigureInPoseTest, ::testing::ValuesIn(AllShots()),
                         CaseNameFrom([](const FigureShot& s) { return s.figure + " " + s.flag; }));

TEST_F(FigureRenderTest, TheGrandpaAndTheGrannyDifferInPixels) {
  for (bool closeUp : {false, true}) {
    Image pa = Take({"grandpa", "idle", 1.8f}, closeUp);
    Image ma = Take({"granny", "idle", 1.8f}, closeUp);
    EXPECT_GT(DifferentPixels(pa, ma, Whole(pa)), closeUp ? 8000 : 1500)
        << (closeUp ? "their faces and hair" : "their builds and clothes");
  }
}

TEST_F(FigureRenderTest, TheFaceShowsEyesBrowsNoseAndMouth) {
  Image face = Take({"grandpa", "idle", 1.8f}, true);
  // The face is not one flat patch of skin: its features bring their own colours.
  EXPECT_GT(DistinctColours(face), 40);
}

TEST(FigureGaitTest, WalkingFastBecomesARunForEachKind) {
  EXPECT_EQ(gl::GaitFor("grandpa", gl::FigurePose::Walk, 2.0f), gl::FigurePose::Walk);
  EXPECT_EQ(gl::GaitFor("grandpa", gl::FigurePose::Walk, 3.8f), gl::FigurePose::Run);
  EXPECT_EQ(gl::GaitFor("dog", gl::FigurePose::Walk, 3.6f), gl::FigurePose::Walk);
  EXPECT_EQ(gl::GaitFor("dog", gl::FigurePose::Walk, 9.0f), gl::FigurePose::Run);
  // Only walking speeds up: a pursuer sliding while it strikes or lies stunned keeps its pose.
  EXPECT_EQ(gl::GaitFor("granny", gl::FigurePose::Attack, 9.0f), gl::FigurePose::Attack);
  EXPECT_EQ(gl::GaitFor("dog", gl::FigurePose::Stun, 9.0f), gl::FigurePose::Stun);
}

TEST(FigureCostTest, EachFigureStaysWithinAFewHundredTriangles) {
  for (const char* who : {"grandpa", "granny", "dog"}) {
    size_t triangles = 0;
    for (const gl::FigurePart& p : gl::BuildFigure(who, gl::FigurePose::Attack, 0, Color{1}))
      triangles += gl::BuildShape(p.shape, {1, 1, 1, gl::kFigureRoundSegments}).indices.size() / 3;
    EXPECT_LT(triangles, 900u) << who;
    EXPECT_GT(triangles, 200u) << who << " has a face, clothes and jointed limbs";
  }
}

}  // namespace
}  // namespace hh::test
