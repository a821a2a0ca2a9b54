// Scene loads: by name or build position at the end of the frame, what survives them, and the
// active scene's name and position.
#include <gtest/gtest.h>

#include "engine_recorder.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using Log = std::vector<std::string>;

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading runs hooks such as OnCreated, so entries from an earlier test must go before it.
    Recorder::Log().clear();
    std::string err;
    ASSERT_TRUE(w->LoadSceneNow("first", &err)) << err;
  }
  TestWorld w{FixturesDir() + "/assets"};
};

TEST_F(Scenes, BuildListComesFromTheAssets) {
  EXPECT_EQ(w->buildList(), (Log{"first", "second", "main"}));
  EXPECT_EQ(w->activeSceneName(), "first");
  EXPECT_EQ(w->activeSceneIndex(), 0);
}

TEST_F(Scenes, LoadByNameHappensAtTheEndOfTheFrame) {
  auto* f = w.Find("FirstThing")->Get<Recorder>();
  std::string sceneDuringFrame;
  f->onFrame = [&](Recorder& r) {
    r.engine().LoadScene("second");
    // The request above is only stored, so the active scene is still "first" here.
    sceneDuringFrame = r.engine().activeSceneName();
  };
  f->onOverlay = [&](Recorder& r) { r.Note("still here"); };
  w.draw = [this] { w->DrawOverlays(); };
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_EQ(sceneDuringFrame, "first");
  EXPECT_EQ(w->activeSceneName(), "second");
  EXPECT_EQ(w->activeSceneIndex(), 1);
  EXPECT_EQ(w.Find("FirstThing"), nullptr);
  EXPECT_NE(w.Find("SecondThing"), nullptr);
  // F's overlay is still drawn before the switch, F is disabled before S is created, and S has no
  // OnFirstFrame yet because that waits for a later step.
  EXPECT_EQ(Recorder::Log(), (Log{"F:OnFirstFrame", "F:OnFrame", "F:OnOverlayDraw", "F:still here",
                                  "F:OnDisabled", "S:OnCreated", "S:OnEnabled"}));
}

TEST_F(Scenes, LoadByBuildPositionAndTheLastRequestOfAFrameWins) {
  w->LoadScene(2);
  // Position 2 is "main" and 1 is "second"; the later request replaces the earlier, so one step
  // ends in "second".
  w->LoadScene(1);
  EXPECT_EQ(w->activeSceneName(), "first");
  w.Step(1);
  EXPECT_EQ(w->activeSceneName(), "second");
  EXPECT_EQ(w->activeSceneIndex(), 1);
}

TEST_F(Scenes, BadLoadRequestsAreLoggedAndTheSceneStays) {
  // The build list has three entries, so valid positions are 0 to 2 and 3 is the first one past
  // the end.
  const struct {
    const char* what;
    std::function<void(Engine&)> request;
  } cases[] = {
      {"position past the end", [](Engine& e) { e.LoadScene(3); }},
      {"negative position", [](Engine& e) { e.LoadScene(-1); }},
      {"unknown name", [](Engine& e) { e.LoadScene("nowhere"); }},
  };
  for (auto& c : cases) {
    w.log.clear();
    c.request(w.engine());
    w.Step(1);
    EXPECT_EQ(w->activeSceneName(), "first") << c.what;
    EXPECT_NE(w.Find("FirstThing"), nullptr) << c.what;
    EXPECT_EQ(w.log.size(), 1u) << c.what;
  }
}

TEST_F(Scenes, SurvivorsKeepTheirChildrenAndScriptsThroughLoads) {
  SceneObject* keeper = w->CreateObject("Keeper");
  keeper->survivesSceneLoad = true;
  keeper->Add<Recorder>();
  SceneObject* kid = w->CreateObject("KeeperKid", keeper);
  SceneObject* loose = w->CreateObject("Loose");
  // After the load, loose is a dangling pointer; the ref can still be asked, and turns false once
  // its object is gone.
  ObjectRef looseRef = loose->ref();
  // Uses up Keeper's first frame, so a repeated OnFirstFrame after the load would show in the log.
  w.Step(1);
  Recorder::Log().clear();
  w->LoadScene("second");
  w.Step(1);
  EXPECT_EQ(w.Find("Keeper"), keeper);
  EXPECT_EQ(w.Find("KeeperKid"), kid);
  EXPECT_FALSE(looseRef);
  // The survivor runs on without a second first frame.
  EXPECT_EQ(Recorder::Only("Keeper"), (Log{"Keeper:OnPhysicsStep", "Keeper:OnFrame"}));
  w->LoadScene(0);
  w.Step(1);
  EXPECT_EQ(w.Find("Keeper"), keeper);
  EXPECT_EQ(w->activeSceneName(), "first");
}

TEST_F(Scenes, DeferredDestroyOfASurvivorStillHappensBeforeTheLoad) {
  SceneObject* keeper = w->CreateObject("Keeper");
  keeper->survivesSceneLoad = true;
  ObjectRef ref = keeper->ref();
  w->Destroy(keeper);
  w->LoadScene("second");
  w.Step(1);
  // Being marked as a survivor does not save an object already queued by Destroy: the step that
  // runs the load also removes it.
  EXPECT_FALSE(ref);
}

TEST_F(Scenes, SceneFromJsonOutsideTheBuildListHasNoPosition) {
  ASSERT_TRUE(w.Load(R"({"scene": "loose", "objects": []})"));
  EXPECT_EQ(w->activeSceneName(), "loose");
  EXPECT_EQ(w->activeSceneIndex(), -1);
  EXPECT_EQ(w.Find("FirstThing"), nullptr);
}

TEST_F(Scenes, SceneLoadedCallbackGetsEveryNewScene) {
  Log loaded;
  // Set after SetUp has loaded "first", so that load is not in the list; the later load by
  // position 0 is reported by name.
  w->onSceneLoaded = [&](const std::string& n) { loaded.push_back(n); };
  w->LoadScene("second");
  w.Step(1);
  w->LoadScene(0);
  w.Step(1);
  EXPECT_EQ(loaded, (Log{"second", "first"}));
}

TEST_F(Scenes, SequencesAndDelayedCallsOfTheOldSceneDoNotRunAfterALoad) {
  auto* f = w.Find("FirstThing")->Get<Recorder>();
  w.Step(1);
  // The callback captures nothing and writes straight to the shared log, so it would still count
  // if it ran after its script was gone.
  f->Invoke([] { Recorder::Log().push_back("late call"); }, 0.1f);
  w->LoadScene("second");
  w.Step(20);
  EXPECT_EQ(Recorder::Count("late call"), 0);
}

}  // namespace
}  // namespace hh::test
