// The templates the hand, the stun gun and the opening copy load cleanly and carry their scripts.
#include <gtest/gtest.h>

#include <string>

#include "hand_rig.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

TEST(PlayerTemplates, LoadWithoutProblems) {
  TestWorld w;
  for (const char* path : {"bullet", "UI/CanvasBlack", "UI/Chapter1", "UI/IcoCamera"}) {
    const auto problems = w->loader().ValidateTemplate(path);
    EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems.front());
  }
}

TEST(PlayerTemplates, CopiesCarryTheScriptsThatDriveThem) {
  struct Case {
    const char* path;
    const char* object;  // in the copy
    const char* script;
  };
  for (const Case& c :
       {Case{"bullet", "bullet(Clone)", "Destroy"}, Case{"UI/CanvasBlack", "BarTop", "CanvasBlack"},
        Case{"UI/CanvasBlack", "BarBottom", "CanvasBlack"},
        Case{"UI/IcoCamera", "IcoCamera(Clone)", "IcoCamera"}}) {
    SCOPED_TRACE(c.path);
    TestWorld w;
    ASSERT_NE(w->Instantiate(c.path), nullptr);
    SceneObject* o = w->FindAny(c.object);
    ASSERT_NE(o, nullptr) << c.object;
    EXPECT_NE(o->FindScript(c.script), nullptr) << c.script;
  }
}

}  // namespace
}  // namespace hh::test
