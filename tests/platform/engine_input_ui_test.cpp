// The input pass feeds the stick and the look field of every live UI element: elements that
// join later, leave, or are switched off or on between frames are seen from the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/UI.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Checks which UI elements the input pass writes to after the scene has changed. A StickFeed case
// runs a few frames with one stick, applies its change, puts a marker value into the element and
// runs one more frame; the marker is either replaced by the stick value or still there. Input is
// set directly on the engine's input object, without pointer events. The separate tests cover look
// fields and a stick destroyed after it has taken part in a frame.
const Vec2 kUntouched{9, 9};  // a value no frame writes
const Vec2 kStick{0.25f, 1};

// Attaches an element to an existing object and presets the marker, so a frame that writes zero
// can be told from one that writes nothing.
UIElement* Element(SceneObject* o, UIKind kind) {
  auto* e = o->Add<UIElement>();
  e->kind = kind;
  e->value = kUntouched;
  return e;
}

struct ChangeCase {
  const char* name;
  // Runs between the first frames and the checked one; returns the stick to look at.
  std::function<UIElement*(Engine&, UIElement* stick)> change;
  bool fed;  // the checked frame writes the stick value
};

class StickFeed : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(StickFeed, AfterTheChange) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "ui", "objects": [{"name": "Canvas"}]})"));
  Engine& e = w.engine();
  UIElement* stick = Element(e.CreateObject("Stick", w.Find("Canvas")), UIKind::Stick);
  e.input().stickOverride = true;
  e.input().stickValue = Vec2{0.5f, 0};
  w.Step(3);
  // Proves that the stick was fed before the change, so an untouched value later on is the
  // change's doing.
  ASSERT_EQ(stick->value, Vec2(0.5f, 0));
  UIElement* looked = GetParam().change(e, stick);
  // Set after the change because a change may run a frame itself, as ComponentAddedToALiveObject
  // does, and that frame could write the value.
  looked->value = kUntouched;
  // Differs from the earlier (0.5, 0), so a value left over from the first frames cannot pass for
  // a new one.
  e.input().stickValue = kStick;
  w.Step(1);
  EXPECT_EQ(looked->value, GetParam().fed ? kStick : kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StickFeed,
    ::testing::Values(ChangeCase{"Nothing", [](Engine&, UIElement* s) { return s; }, true},
                      ChangeCase{"NewObject",
                                 [](Engine& e, UIElement*) {
                                   return Element(e.CreateObject("Late"), UIKind::Stick);
                                 },
                                 true},
                      ChangeCase{"ComponentAddedToALiveObject",
                                 [](Engine& e, UIElement*) {
                                   SceneObject* plain = e.CreateObject("Plain");
                                   // Without this frame the case would equal NewObject: the
                                   // element has to join an object that the engine has already
                                   // run.
                                   e.Frame(1.0f /
                                           60);  // the object has been through a frame without UI
                                   return Element(plain, UIKind::Stick);
                                 },
                                 true},
                      ChangeCase{"ObjectSwitchedOff",
                                 [](Engine&, UIElement* s) {
                                   s->object().SetActive(false);
                                   return s;
                                 },
                                 false},
                      ChangeCase{"ParentSwitchedOff",
                                 [](Engine&, UIElement* s) {
                                   s->object().parent()->SetActive(false);
                                   return s;
                                 },
                                 false},
                      ChangeCase{"SwitchedOffAndOnAgain",
                                 [](Engine&, UIElement* s) {
                                   s->object().SetActive(false);
                                   s->object().SetActive(true);
                                   return s;
                                 },
                                 true},
                      ChangeCase{"MovedUnderASwitchedOffParent",
                                 [](Engine& e, UIElement* s) {
                                   // The new parent is off before the move, so reparenting alone
                                   // has to take the stick out of the feed; SetActive is not
                                   // called on anything above it afterwards.
                                   SceneObject* off = e.CreateObject("Off");
                                   off->SetActive(false);
                                   s->object().SetParent(off);
                                   return s;
                                 },
                                 false},
                      ChangeCase{"MovedOutFromUnderASwitchedOffParent",
                                 [](Engine&, UIElement* s) {
                                   // The stick's own flag stays on while its parent is off, so
                                   // moving it to the root makes it active again.
                                   s->object().parent()->SetActive(false);
                                   s->object().SetParent(nullptr);
                                   return s;
                                 },
                                 true},
                      ChangeCase{"AnotherStickDestroyed",
                                 [](Engine& e, UIElement* s) {
                                   SceneObject* other = e.CreateObject("Other");
                                   Element(other, UIKind::Stick);
                                   // The other stick is created and destroyed with no frame in
                                   // between; StickFeedAfterDestroy covers one that has been
                                   // through a frame.
                                   e.DestroyNow(other);
                                   return s;
                                 },
                                 true}),
    CaseName());

TEST(LookFeed, ALookFieldMadeLaterGetsTheDragOfItsFirstFrame) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "ui", "objects": []})"));
  Engine& e = w.engine();
  w.Step(2);
  UIElement* look = Element(e.CreateObject("TouchField"), UIKind::LookField);
  e.input().lookDelta = Vec2{12, -3};
  w.Step(1);
  EXPECT_EQ(look->value, Vec2(12, -3));
  // The drag lasts for one frame: the field is written again with zero instead of keeping (12,
  // -3).
  w.Step(1);  // no drag this frame
  EXPECT_EQ(look->value, Vec2(0, 0));
}

// A stick destroyed between frames is dropped from the feed (its memory is gone); the others
// are still fed.
TEST(StickFeedAfterDestroy, TheOtherSticksAreStillFed) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "ui", "objects": []})"));
  Engine& e = w.engine();
  SceneObject* keep = e.CreateObject("Keep");
  UIElement* kept = Element(keep, UIKind::Stick);
  SceneObject* gone = e.CreateObject("Gone");
  Element(gone, UIKind::Stick);
  // Both sticks go through a frame first, so the one destroyed next is already known to the input
  // pass.
  w.Step(1);
  e.DestroyNow(gone);
  e.input().stickOverride = true;
  e.input().stickValue = kStick;
  w.Step(1);
  EXPECT_EQ(kept->value, kStick);
  EXPECT_EQ(e.Find("Gone"), nullptr);
}

}  // namespace
}  // namespace hh::test
