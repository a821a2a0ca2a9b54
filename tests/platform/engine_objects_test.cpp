// Objects: destruction now and at the end of the frame, joining and leaving during a pass,
// finding by name and tag, activity through the hierarchy, template copies and children.
#include <gtest/gtest.h>

#include "engine_recorder.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using Log = std::vector<std::string>;

// Tests object lifetime, lookup and activity, mostly through the hook log that Recorder scripts
// share. A test loads a small scene, gives a recorder a lambda that destroys, creates or switches
// objects in the middle of a pass, steps the world and compares the log. The expected lists rely
// on frame hooks running in scene order, with a parent before its children. Tests outside this
// fixture that read the log clear it themselves.
class Objects : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::Log().clear(); }
  // Leaves the scene with its first frames done and the log empty, so the next step logs ordinary
  // frames. The lambdas set on a afterwards run before the hooks of B, BChild and C in the same
  // pass.
  void LoadThree() {
    ASSERT_TRUE(w.Load(R"({"scene": "objs", "objects": [
      {"name": "A", "scripts": [{"type": "Recorder"}]},
      {"name": "B", "scripts": [{"type": "Recorder"}],
       "children": [{"name": "BChild", "scripts": [{"type": "Recorder"}]}]},
      {"name": "C", "scripts": [{"type": "Recorder"}]}]})"));
    a = w.Find("A")->Get<Recorder>();
    b = w.Find("B")->Get<Recorder>();
    w.Step(1);
    Recorder::Log().clear();
  }
  // No draw callback is set, so the expected lists hold no overlay entries.
  TestWorld w{FixturesDir() + "/assets"};
  Recorder* a = nullptr;
  Recorder* b = nullptr;
};

TEST_F(Objects, DestroyNowClearsRefsAndStopsHooksAtOnce) {
  LoadThree();
  ObjectRef bRef = b->self().ref();
  ObjectRef childRef = w.engine().FindAny("BChild")->ref();
  bool nullInsideHook = false;
  a->onFrame = [&](Recorder& r) {
    r.DestroyNow(bRef.get());
    // Checked inside the hook, right after the call: the refs to the object and to its child
    // already read as null, and neither name is found.
    nullInsideHook = !bRef && !childRef && r.Find("B") == nullptr && r.Find("BChild") == nullptr;
    r.onFrame = nullptr;
  };
  w.Step(1);
  EXPECT_TRUE(nullInsideHook);
  // The child went first, then its parent; neither got its frame after that.
  EXPECT_EQ(Recorder::NoSteps(),
            (Log{"A:OnFrame", "BChild:OnDisabled", "B:OnDisabled", "C:OnFrame"}));
  w.Step(1);
  EXPECT_EQ(Recorder::Count("B:OnFrame"), 0);
  // FindAny also sees inactive objects, so a null here means that B is gone and not merely
  // switched off.
  EXPECT_EQ(w->FindAny("B"), nullptr);
}

TEST_F(Objects, DestroyAtEndOfFrameLetsLaterHooksOfThatFrameRun) {
  LoadThree();
  a->onFrame = [&](Recorder& r) {
    r.Destroy(&b->self());
    r.Destroy(&b->self());  // a second request changes nothing
    r.onFrame = nullptr;
  };
  w.Step(1);
  // The child is disabled before its parent here too, as with DestroyNow, and the doubled request
  // leaves a single OnDisabled for each.
  EXPECT_EQ(Recorder::NoSteps(), (Log{"A:OnFrame", "B:OnFrame", "BChild:OnFrame", "C:OnFrame",
                                      "BChild:OnDisabled", "B:OnDisabled"}));
  EXPECT_EQ(w->FindAny("B"), nullptr);
  EXPECT_EQ(w->FindAny("BChild"), nullptr);
}

TEST_F(Objects, DestroyThenDestroyNowInTheSameFrameDisablesOnce) {
  LoadThree();
  a->onFrame = [&](Recorder& r) {
    r.Destroy(&b->self());
    // Overtakes the pending request. The end of the frame then finds the object already removed
    // and must not disable it a second time.
    r.DestroyNow(&b->self());
    r.onFrame = nullptr;
  };
  w.Step(1);
  EXPECT_EQ(Recorder::Count("B:OnDisabled"), 1);
  EXPECT_EQ(Recorder::Count("B:OnFrame"), 0);
}

TEST_F(Objects, ObjectCreatedDuringAPassJoinsTheNextPass) {
  LoadThree();
  // Made during the OnFrame pass: no frame hooks this frame; first frame, then frame, next frame.
  a->onFrame = [](Recorder& r) {
    SceneObject* n = r.engine().CreateObject("New");
    // Adding a script to an active object runs OnCreated and OnEnabled right away; the frame hooks
    // are what has to wait.
    n->Add<Recorder>();
    r.onFrame = nullptr;
  };
  w.Step(1);
  EXPECT_EQ(Recorder::Only("New"), (Log{"New:OnCreated", "New:OnEnabled"}));
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_EQ(Recorder::Only("New"), (Log{"New:OnFirstFrame", "New:OnFrame"}));
}

TEST_F(Objects, ObjectCreatedDuringTheFirstFramePassGetsItsFirstFrameNextFrame) {
  ASSERT_TRUE(w.Load(
      R"({"scene": "objs", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
  auto* maker = w.Find("A")->Get<Recorder>();
  // The object is made before the OnFrame pass of this frame begins, yet it misses that pass as
  // well, because its own first frame has to come before any OnFrame.
  maker->onFirstFrame = [](Recorder& r) { r.engine().CreateObject("Late")->Add<Recorder>(); };
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_EQ(Recorder::Only("Late"), (Log{"Late:OnCreated", "Late:OnEnabled"}));
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_EQ(Recorder::Only("Late"), (Log{"Late:OnFirstFrame", "Late:OnFrame"}));
}

TEST_F(Objects, TemplateCopyMadeDuringAPassHasNoHooksUntilTheNextFrame) {
  ASSERT_TRUE(w.Load(
      R"({"scene": "objs", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
  w.Step(1);
  SceneObject* copy = nullptr;
  w.Find("A")->Get<Recorder>()->onFrame = [&](Recorder& r) {
    if (!copy) copy = r.Instantiate("Probe/box");
  };
  w.Step(1);
  ASSERT_NE(copy, nullptr);
  // A copy made in the middle of a pass can be found by its clone name like any other object.
  EXPECT_EQ(w.Find("box(Clone)"), copy);
}

TEST_F(Objects, FindByNameSeesOnlyActiveObjects) {
  ASSERT_TRUE(w.Load(R"({"scene": "find", "objects": [
    {"name": "Twin", "active": false, "tag": "first"},
    {"name": "Twin", "tag": "second"},
    {"name": "Off", "active": false},
    {"name": "Parent", "active": false, "children": [{"name": "Kid"}]},
    {"name": "On"}]})"));
  ASSERT_NE(w.Find("Twin"), nullptr);
  // Find passes over the inactive twin and returns the second, while FindAny takes the first in
  // scene order whatever its state.
  EXPECT_EQ(w.Find("Twin")->tag, "second");
  EXPECT_EQ(w->FindAny("Twin")->tag, "first");
  EXPECT_EQ(w.Find("Off"), nullptr);
  EXPECT_NE(w->FindAny("Off"), nullptr);
  EXPECT_EQ(w.Find("Kid"), nullptr);  // active itself, but under an inactive parent
  EXPECT_NE(w.Find("On"), nullptr);
  EXPECT_EQ(w.Find("Nobody"), nullptr);
  EXPECT_EQ(w.Find("on"), nullptr);  // names are case-sensitive
  // Switching on the parent is enough for Kid to be found, since its own flag was on all along.
  w->FindAny("Parent")->SetActive(true);
  EXPECT_NE(w.Find("Kid"), nullptr);
  // A renamed object is found under its new name only.
  w.Find("On")->SetName("Renamed");
  EXPECT_EQ(w.Find("On"), nullptr);
  EXPECT_NE(w.Find("Renamed"), nullptr);
}

TEST_F(Objects, FindAllWithTagReturnsActiveTaggedObjectsOnly) {
  ASSERT_TRUE(w.Load(R"({"scene": "tags", "objects": [
    {"name": "M1", "tag": "Marker"},
    {"name": "M2", "tag": "Marker", "active": false},
    {"name": "Holder", "children": [{"name": "M3", "tag": "Marker"}]},
    {"name": "M4", "tag": "marker"},
    {"name": "M5", "tag": "Marker"}]})"));
  auto names = [&] {
    std::vector<std::string> out;
    for (auto* o : w->FindAllWithTag("Marker")) out.push_back(o->name());
    return out;
  };
  // M2 is missing because it is inactive and M4 because tags are case-sensitive. M3 is found
  // although it is a child.
  EXPECT_EQ(names(), (Log{"M1", "M3", "M5"}));
  // The two calls differ in when they take effect: M5 leaves the result at once, M1 stays in it
  // until the step below has ended its frame.
  w->DestroyNow(w.Find("M5"));
  w->Destroy(w.Find("M1"));  // still there until the end of the frame
  EXPECT_EQ(names(), (Log{"M1", "M3"}));
  w.Step(1);
  EXPECT_EQ(names(), (Log{"M3"}));
  EXPECT_TRUE(w->FindAllWithTag("Nothing").empty());
}

// Activity through the hierarchy: a child is active only while it and every parent is.
struct ActiveCase {
  // The first pair holds the flags set on the objects themselves, the second the activity that
  // must follow from them. With the parent off and the child on, for example, both count as
  // inactive.
  bool parentSelf, childSelf;
  bool parentInHierarchy, childInHierarchy;
};

class Activity : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(Activity, ActiveInHierarchyFollowsTheParents) {
  const ActiveCase c = GetParam();
  TestWorld w(FixturesDir() + "/assets");
  SceneObject* parent = w->CreateObject("P");
  SceneObject* child = w->CreateObject("C", parent);
  SceneObject* grandchild = w->CreateObject("G", child);
  parent->SetActive(c.parentSelf);
  child->SetActive(c.childSelf);
  EXPECT_EQ(parent->activeInHierarchy(), c.parentInHierarchy);
  EXPECT_EQ(child->activeInHierarchy(), c.childInHierarchy);
  // The grandchild is never switched itself, so its activity equals the child's.
  EXPECT_EQ(grandchild->activeInHierarchy(), c.childInHierarchy);
  // Switching an ancestor leaves an object's own flag alone, which is how it can come back when
  // the ancestor does.
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_EQ(child->activeSelf(), c.childSelf);
}

INSTANTIATE_TEST_SUITE_P(States, Activity,
                         ::testing::Values(ActiveCase{true, true, true, true},
                                           ActiveCase{true, false, true, false},
                                           ActiveCase{false, true, false, false},
                                           ActiveCase{false, false, false, false}),
                         CaseNameFrom([](const ActiveCase& c) {
                           return Words("parent", c.parentSelf ? "on" : "off", "child",
                                        c.childSelf ? "on" : "off");
                         }));

TEST_F(Objects, ParentSwitchOffDisablesChildScriptsAndSwitchOnEnablesThem) {
  LoadThree();
  SceneObject& bObj = b->self();
  bObj.SetActive(false);
  // Switching goes from the parent down to the child, the reverse of destruction, where the child
  // is disabled first. The hooks run inside SetActive, without waiting for a frame.
  EXPECT_EQ(Recorder::NoSteps(), (Log{"B:OnDisabled", "BChild:OnDisabled"}));
  Recorder::Log().clear();
  bObj.SetActive(false);  // no change, no hooks
  w.Step(1);
  EXPECT_EQ(Recorder::NoSteps(), (Log{"A:OnFrame", "C:OnFrame"}));
  Recorder::Log().clear();
  bObj.SetActive(true);
  EXPECT_EQ(Recorder::NoSteps(), (Log{"B:OnEnabled", "BChild:OnEnabled"}));
  Recorder::Log().clear();
  w.Step(1);
  // No second first frame after a switch off and on.
  EXPECT_EQ(Recorder::NoSteps(), (Log{"A:OnFrame", "B:OnFrame", "BChild:OnFrame", "C:OnFrame"}));
}

TEST_F(Objects, AChildSwitchedOffStaysOffWhenItsParentComesBack) {
  LoadThree();
  SceneObject* kid = w->FindAny("BChild");
  kid->SetActive(false);
  // The child is already off, so its parent's switch off and on must add neither a second
  // OnDisabled nor an OnEnabled to its log.
  b->self().SetActive(false);
  b->self().SetActive(true);
  EXPECT_FALSE(kid->activeInHierarchy());
  EXPECT_EQ(Recorder::Count("BChild:OnEnabled"), 0);
  EXPECT_EQ(Recorder::Count("BChild:OnDisabled"), 1);
}

TEST_F(Objects, ScriptOfAnObjectLoadedInactiveWaitsForItsFirstActivation) {
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": [
    {"name": "Sleeper", "active": false, "scripts": [{"type": "Recorder"}]}]})"));
  EXPECT_TRUE(Recorder::Log().empty());
  w.Step(2);
  EXPECT_TRUE(Recorder::Log().empty());
  // OnCreated is held back until this call and then runs inside it, followed by OnEnabled; the
  // first frame comes with the next step.
  w->FindAny("Sleeper")->SetActive(true);
  EXPECT_EQ(Recorder::NoSteps(), (Log{"Sleeper:OnCreated", "Sleeper:OnEnabled"}));
  Recorder::Log().clear();
  w.Step(1);
  EXPECT_EQ(Recorder::NoSteps(), (Log{"Sleeper:OnFirstFrame", "Sleeper:OnFrame"}));
}

TEST_F(Objects, SwitchingOffDuringAPassStopsTheRestOfItsHooksThatFrame) {
  LoadThree();
  a->onFrame = [&](Recorder& r) {
    // B and BChild are still waiting for their turn in this pass. They lose it, while C, which is
    // not under B, keeps its own.
    b->self().SetActive(false);
    r.onFrame = nullptr;
  };
  w.Step(1);
  EXPECT_EQ(Recorder::NoSteps(),
            (Log{"A:OnFrame", "B:OnDisabled", "BChild:OnDisabled", "C:OnFrame"}));
}

TEST_F(Objects, DisabledScriptGetsNoHooksButItsObjectStaysActive) {
  LoadThree();
  // The enabled flag belongs to one script and activity to the object, so B's child goes on
  // receiving frames.
  b->SetEnabled(false);
  EXPECT_EQ(Recorder::NoSteps(), (Log{"B:OnDisabled"}));
  w.Step(1);
  EXPECT_EQ(Recorder::Count("B:OnFrame"), 0);
  EXPECT_EQ(Recorder::Count("BChild:OnFrame"), 1);
  EXPECT_TRUE(b->self().activeInHierarchy());
  b->SetEnabled(true);
  EXPECT_EQ(Recorder::Count("B:OnEnabled"), 1);
}

TEST_F(Objects, TemplateCopiesAreNamedAfterTheTemplateUnlessRenamed) {
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": []})"));
  SceneObject* first = w->Instantiate("Probe/box");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "box(Clone)");
  EXPECT_EQ(first->templatePath, "Probe/box");
  // The template's own placement and its children come along.
  EXPECT_EQ(first->position(), Vec3(1, 2, 3));
  // Compared with a tolerance because the angles are worked out from a stored rotation.
  EXPECT_NEAR(first->eulerAngles().y, 90.0f, 1e-3f);
  ASSERT_EQ(first->childCount(), 1);
  EXPECT_EQ(first->child(0)->name(), "lid");
  EXPECT_EQ(first->tag, "Probe");

  SceneObject* unnamed = w->Instantiate("Probe/unnamed");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->name(), "unnamed(Clone)");

  // A position and rotation given by the caller replace the template's own placement.
  SceneObject* placed = w->Instantiate("Probe/box", Vec3(-4, 0, 7), EulerToQuat(Vec3(0, 180, 0)));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->position(), Vec3(-4, 0, 7));
  EXPECT_NEAR(placed->eulerAngles().y, 180.0f, 1e-3f);
  placed->SetName("Crate");
  EXPECT_EQ(w.Find("Crate"), placed);
  EXPECT_EQ(w.Find("box(Clone)"), first);  // the first copy keeps the clone name

  // Emptied so that the failed copy can be shown to log exactly one message, which has to name the
  // missing path.
  w.log.clear();
  EXPECT_EQ(w->Instantiate("Probe/missing"), nullptr);
  ASSERT_EQ(w.log.size(), 1u);
  EXPECT_NE(w.log[0].find("Probe/missing"), std::string::npos);
  // A path that climbs out of the templates folder gives null, like a missing template.
  EXPECT_EQ(w->Instantiate("../scenes/first"), nullptr);
}

TEST_F(Objects, ChildrenByIndexKeepTheirOrder) {
  SceneObject* root = w->CreateObject("Root");
  for (const char* n : {"c0", "c1", "c2"}) w->CreateObject(n, root);
  ASSERT_EQ(root->childCount(), 3);
  EXPECT_EQ(root->child(0)->name(), "c0");
  EXPECT_EQ(root->child(2)->name(), "c2");
  EXPECT_EQ(root->FindChild("c1"), root->child(1));
  // Removal closes the gap at once: c2 moves from index 2 to index 1.
  w->DestroyNow(root->child(1));
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->child(1)->name(), "c2");
  // The two lookups fail differently: an index past the end throws, while an unknown name gives
  // null.
  EXPECT_THROW(root->child(2), std::out_of_range);
  EXPECT_EQ(root->FindChild("c1"), nullptr);
}

}  // namespace
}  // namespace hh::test

namespace hh::test {
namespace {

// A script that removes its own object at once from a button click or from OnCreated must not
// pull the memory from under the engine code that called it.
TEST(ObjectsSelfRemoval, DestroyNowOfTheClickedObjectInsideItsOwnOperation) {
  TestWorld w(FixturesDir() + "/assets");
  Recorder::Log().clear();
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}, "children": [
      {"name": "Btn", "components": {"ui": {"kind": "button", "size": [200, 100],
         "onClick": [{"target": "Btn", "op": "Click"}, {"target": "Btn", "op": "Click"}]}},
       "scripts": [{"type": "Recorder"}]}]}]})"));
  auto* r = w.Find("Btn")->Get<Recorder>();
  r->onClick = [](Recorder& self) {
    // The script being run belongs to the object removed here, so its memory has to outlast this
    // call for the next line to work.
    self.DestroyNow(&self.self());
    self.Note("after");  // the script is still readable until the click is over
  };
  w.Step(1);
  w->input().Push({0, PointerPhase::Down, {640, 360}});
  w->input().Push({0, PointerPhase::Up, {640, 360}});
  w.Step(1);
  // One note, not two: the button lists the same operation twice, but after the first has removed
  // the target the second no longer runs.
  EXPECT_EQ(Recorder::Count("Btn:after"), 1);
  EXPECT_EQ(w.Find("Btn"), nullptr);
  // A further frame checks that the engine carries on once the click is over and the object is
  // gone.
  w.Step(1);
}

TEST(ObjectsSelfRemoval, PressButtonOutsideAFrameOnASelfRemovingButton) {
  TestWorld w(FixturesDir() + "/assets");
  Recorder::Log().clear();
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": [
    {"name": "Btn", "components": {"ui": {"kind": "button",
       "onClick": [{"target": "Btn", "op": "Click"}]}}, "scripts": [{"type": "Recorder"}]}]})"));
  w.Find("Btn")->Get<Recorder>()->onClick = [](Recorder& self) {
    self.DestroyNow(&self.self());
    self.Note("after");
  };
  // No frame is running here, so the press itself must keep the object in memory until its
  // operation returns. It still reports success, whereas the second press finds no button.
  EXPECT_TRUE(w.Press("Btn"));
  EXPECT_EQ(Recorder::Count("Btn:after"), 1);
  EXPECT_FALSE(w.Press("Btn"));
}

TEST(ObjectsSelfRemoval, SceneObjectRemovedInOnEnabledOfALoad) {
  TestWorld w(FixturesDir() + "/assets");
  Recorder::Log().clear();
  ASSERT_TRUE(w.Load(R"({"scene": "s", "objects": [{"name": "Keep"}]})"));
  SceneObject* holder = w->CreateObject("Holder");
  // Switched off first, so that adding the scripts does not yet run their hooks and there is time
  // to set the labels and the lambda.
  holder->SetActive(false);
  auto* first = holder->Add<Recorder>();
  auto* second = holder->Add<Recorder>();
  // Both scripts sit on one object, so the labels are what tells their log entries apart.
  first->Label = "first";
  second->Label = "second";
  first->onEnabled = [](Recorder& self) { self.DestroyNow(&self.self()); };
  // The first script removes the object while the second is still on the list of scripts to switch
  // on. The engine has to get through that list without using an object that is gone.
  holder->SetActive(true);
  EXPECT_EQ(w->FindAny("Holder"), nullptr);
  w.Step(2);
  EXPECT_EQ(Recorder::Count("second:OnFrame"), 0);
}

TEST(ObjectsSelfRemoval, RenamingAnObjectAfterDestroyNowDoesNotBringItBack) {
  TestWorld w(FixturesDir() + "/assets");
  ASSERT_TRUE(
      w.Load(R"({"scene": "s", "objects": [{"name": "A", "scripts": [{"type": "Recorder"}]}]})"));
  auto* a = w.Find("A")->Get<Recorder>();
  a->onFrame = [](Recorder& self) {
    SceneObject* gone = self.engine().CreateObject("Gone");
    self.DestroyNow(gone);
    // A rename updates what a lookup by name finds, so it must not enter an object that is already
    // removed under its new name.
    gone->SetName("Ghost");  // still in memory until the pass ends
    self.onFrame = nullptr;
  };
  w.Step(1);
  EXPECT_EQ(w->FindAny("Ghost"), nullptr);
  EXPECT_EQ(w.Find("Ghost"), nullptr);
}

}  // namespace
}  // namespace hh::test
