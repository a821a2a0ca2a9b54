// SDL events into engine input: pointer ids, positions, keys and axes. No window needed.
#include <gtest/gtest.h>

#include "platform/sdl/ClientInput.h"
#include "support/CaseNames.h"

namespace hh::gl {
namespace {

using test::CaseNameFrom;

// Builds SDL events by hand, feeds them to ClientInput::Handle and checks what reaches Input:
// queued pointer events, named keys and axis values. Mouse events carry window units and fingers
// carry fractions of the screen, yet both must come out in pixels. Taking the pointer events
// empties their queue, key names last until the next BeginFrame, and axes stay set for as long as
// their keys are held.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// `type` is one of the SDL_FINGER* event types, and x and y run from 0 to 1 across the window.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the scancode is filled in, so keys are recognised by their place on the keyboard and not by
// the character they type.
SDL_Event Key(bool down, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class ClientInputTest : public ::testing::Test {
 protected:
  // A 640x360 window over 1280x720 pixels gives a factor of 2 on both axes, so a mix-up of units
  // shows in every position.
  void SetUp() override { in.SetScreen(640, 360, 1280, 720); }  // a high-DPI window
  std::vector<PointerEvent> Take() { return input.TakeEvents(); }
  ClientInput in;
  Input input;
};

TEST_F(ClientInputTest, MouseDragIsPointerZeroInPixels) {
  // Handle returns false for an event it makes no use of.
  EXPECT_FALSE(in.Handle(MouseMotion(10, 10), input)) << "moves without a press are not drags";
  in.Handle(MouseButton(true, 100, 50), input);
  in.Handle(MouseMotion(110, 60), input);
  in.Handle(MouseButton(false, 120, 70), input);
  auto ev = Take();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].phase, PointerPhase::Down);
  EXPECT_EQ(ev[1].phase, PointerPhase::Move);
  EXPECT_EQ(ev[2].phase, PointerPhase::Up);
  for (auto& e : ev) EXPECT_EQ(e.id, kMousePointer);
  EXPECT_EQ(ev[0].position, Vec2(200, 100)) << "window units scaled to pixels";
  // The release carries its own position, (120, 70) doubled, not that of the last move.
  EXPECT_EQ(ev[2].position, Vec2(240, 140));
  // Still true after the button is up: it tells which device was used last, not whether a button
  // is held.
  EXPECT_TRUE(in.mouseInUse());
}

TEST_F(ClientInputTest, TouchMouseEchoesAndOtherButtonsAreIgnored) {
  // SDL also sends touches as mouse events marked with this id. Accepting them would report a
  // finger twice, once as a finger and once as the mouse.
  EXPECT_FALSE(in.Handle(MouseButton(true, 5, 5, SDL_TOUCH_MOUSEID), input));
  EXPECT_FALSE(in.Handle(MouseMotion(6, 6, SDL_TOUCH_MOUSEID), input));
  EXPECT_FALSE(in.Handle(MouseButton(true, 5, 5, 0, SDL_BUTTON_RIGHT), input));
  EXPECT_FALSE(in.Handle(MouseButton(false, 5, 5), input)) << "a release with no press";
  EXPECT_TRUE(Take().empty());
}

TEST_F(ClientInputTest, FingersGetSlotsOneToNineAndFreedSlotsAreReused) {
  // SDL's finger ids can be any number, so each is mapped to a small slot. Slots start at 1
  // because 0 is the mouse.
  in.Handle(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f), input);
  in.Handle(Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.5f), input);
  in.Handle(Finger(SDL_FINGERMOTION, 1001, 0.3f, 0.5f), input);
  in.Handle(Finger(SDL_FINGERUP, 1001, 0.3f, 0.5f), input);
  in.Handle(Finger(SDL_FINGERDOWN, 3003, 0.1f, 0.1f), input);
  auto ev = Take();
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[0].id, 1);
  // 0.25 * 1280 = 320 and 0.5 * 720 = 360.
  EXPECT_EQ(ev[0].position, Vec2(320, 360)) << "normalised position times the pixel size";
  EXPECT_EQ(ev[1].id, 2);
  EXPECT_EQ(ev[2].id, 1);
  EXPECT_EQ(ev[2].phase, PointerPhase::Move);
  EXPECT_EQ(ev[3].id, 1);
  EXPECT_EQ(ev[3].phase, PointerPhase::Up);
  // Finger 2002 still holds slot 2, so 3003 gets slot 1, which 1001 has just given up.
  EXPECT_EQ(ev[4].id, 1) << "the freed slot";
  EXPECT_FALSE(in.mouseInUse());
}

TEST(FingerSlotsTest, TenthFingerAndUnknownFingersAreRefused) {
  FingerSlots slots;
  // Ids 100 to 108 fill slots 1 to 9, so id 100 + i sits in slot 1 + i.
  for (int i = 0; i < kFingerSlots; ++i) EXPECT_EQ(slots.Acquire(100 + i), 1 + i);
  EXPECT_EQ(slots.Acquire(999), -1);
  // Id 104 is already in slot 5. The lookup has to come before the search for a free slot, or a
  // full table would refuse it.
  EXPECT_EQ(slots.Acquire(104), 5) << "a known finger keeps its slot";
  EXPECT_EQ(slots.Find(555), -1);
  EXPECT_EQ(slots.Release(555), -1);
  // Release returns the slot it freed, so the caller can still send the final event under that id.
  // The refused finger 999 then fits in.
  EXPECT_EQ(slots.Release(103), 4);
  EXPECT_EQ(slots.Acquire(999), 4);
}

TEST_F(ClientInputTest, MotionOfAnUnknownFingerIsDropped) {
  // A finger whose press was not seen has no slot, so there is no pointer id to report it under.
  EXPECT_FALSE(in.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), input));
  EXPECT_FALSE(in.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), input));
  EXPECT_TRUE(Take().empty());
}

// The keys in `held` are down together, and the two numbers are the axes they should give.
// Opposite keys cancel to 0, and two keys for one direction still give 1, not 2.
struct AxisCase {
  std::vector<SDL_Scancode> held;
  float horizontal, vertical;
};

class AxisTest : public ClientInputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, MovementKeysSetTheAxes) {
  for (auto sc : GetParam().held) in.Handle(Key(true, sc), input);
  EXPECT_EQ(input.GetAxis("Horizontal"), GetParam().horizontal);
  EXPECT_EQ(input.GetAxis("Vertical"), GetParam().vertical);
  // Every key is let go again, and both axes must return to exactly 0 with nothing left over.
  for (auto sc : GetParam().held) in.Handle(Key(false, sc), input);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
}

INSTANTIATE_TEST_SUITE_P(Render, AxisTest,
                         ::testing::Values(AxisCase{{SDL_SCANCODE_W}, 0, 1},
                                           AxisCase{{SDL_SCANCODE_S}, 0, -1},
                                           AxisCase{{SDL_SCANCODE_A}, -1, 0},
                                           AxisCase{{SDL_SCANCODE_D}, 1, 0},
                                           AxisCase{{SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, 1, 1},
                                           AxisCase{{SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN}, -1, -1},
                                           AxisCase{{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
                                           AxisCase{{SDL_SCANCODE_W, SDL_SCANCODE_UP}, 0, 1}),
                         CaseNameFrom([](const AxisCase& c) {
                           // The case name lists the held keys, so {W, Up} gives "W Up ".
                           std::string keys;
                           for (SDL_Scancode sc : c.held)
                             keys += std::string(SDL_GetScancodeName(sc)) + " ";
                           return keys;
                         }));

TEST_F(ClientInputTest, OneOfTwoKeysForADirectionStillHolds) {
  in.Handle(Key(true, SDL_SCANCODE_W), input);
  in.Handle(Key(true, SDL_SCANCODE_UP), input);
  // Held keys are tracked one by one, not per direction, so Up keeps the axis at 1 after W is
  // released.
  in.Handle(Key(false, SDL_SCANCODE_W), input);
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
}

TEST_F(ClientInputTest, GameKeysArriveByNameOncePerPress) {
  in.BeginFrame(input);
  for (auto sc : {SDL_SCANCODE_C, SDL_SCANCODE_SPACE, SDL_SCANCODE_Q, SDL_SCANCODE_ESCAPE,
                  SDL_SCANCODE_AC_BACK})
    in.Handle(Key(true, sc), input);
  // Neither the auto-repeat of C nor F5, which is not a game key, adds a name.
  in.Handle(Key(true, SDL_SCANCODE_C, /*repeat=*/true), input);
  in.Handle(Key(true, SDL_SCANCODE_F5), input);
  // Escape appears twice because the Android back button, AC_BACK, is reported under the same
  // name.
  EXPECT_EQ(input.keysDown, (std::vector<std::string>{"C", "Space", "Q", "Escape", "Escape"}));
  in.BeginFrame(input);
  EXPECT_TRUE(input.keysDown.empty()) << "keys last one frame";
}

TEST_F(ClientInputTest, GameKeysReleasedArriveByNameForOneFrame) {
  in.BeginFrame(input);
  in.Handle(Key(true, SDL_SCANCODE_ESCAPE), input);
  // F5 and W give no release name. AC_BACK does, although its press was never sent.
  for (auto sc : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_F5, SDL_SCANCODE_W})
    in.Handle(Key(false, sc), input);
  EXPECT_EQ(input.keysDown, std::vector<std::string>{"Escape"});
  EXPECT_EQ(input.keysUp, (std::vector<std::string>{"Escape", "Escape"}));
  in.BeginFrame(input);
  EXPECT_TRUE(input.keysUp.empty()) << "releases last one frame";
}

TEST_F(ClientInputTest, EKeyTapsTheScreenCentre) {
  in.Handle(Key(true, SDL_SCANCODE_E), input);
  EXPECT_EQ(input.keysDown, std::vector<std::string>{"E"});
  auto ev = Take();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].phase, PointerPhase::Down);
  EXPECT_EQ(ev[1].phase, PointerPhase::Up);
  for (auto& e : ev) {
    EXPECT_EQ(e.id, kKeyTapPointer) << "not the mouse: a drag may be going on";
    // Half of 1280x720, in pixels like other pointer positions. The key press alone yields both
    // the down and the up.
    EXPECT_EQ(e.position, Vec2(640, 360));
  }
}

TEST_F(ClientInputTest, ReleaseAllLiftsEveryPressAndStopsMoving) {
  in.Handle(MouseButton(true, 10, 10), input);
  in.Handle(MouseMotion(20, 30), input);
  in.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), input);
  in.Handle(Key(true, SDL_SCANCODE_D), input);
  // Discards the presses and the move, so that only what ReleaseAll adds is counted below.
  Take();
  in.ReleaseAll(input);
  auto ev = Take();
  // One lift for the mouse and one for the finger. The held D key adds no pointer event; its
  // effect is the axis going back to 0.
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].id, kMousePointer);
  EXPECT_EQ(ev[0].phase, PointerPhase::Up);
  EXPECT_EQ(ev[0].position, Vec2(40, 60)) << "where the mouse was last";
  EXPECT_EQ(ev[1].id, 1);
  EXPECT_EQ(ev[1].phase, PointerPhase::Up);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  // After the release a new press starts cleanly.
  in.Handle(MouseButton(true, 10, 10), input);
  // Only the new press arrives; a leftover release would make it two.
  EXPECT_EQ(Take().size(), 1u);
}

TEST_F(ClientInputTest, FingerDrivesTheOverlayPointerEvenForAQuickTap) {
  in.Handle(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.25f), input);
  in.Handle(Finger(SDL_FINGERUP, 9, 0.5f, 0.25f), input);
  const OverlayPointer& p = in.overlayPointer();
  EXPECT_TRUE(p.active);
  EXPECT_FALSE(p.down);
  // Press and release both came before the overlay looked, so `down` is already false and only the
  // latch keeps the tap from being lost.
  EXPECT_TRUE(p.pressedLatch) << "the overlay still sees the press this frame";
  // 0.5 * 640 = 320 and 0.25 * 360 = 90; in pixels it would be (640, 180).
  EXPECT_EQ(p.position, Vec2(320, 90)) << "in window units, as ImGui works";
  in.Handle(MouseMotion(1, 1), input);
  EXPECT_FALSE(in.overlayPointer().active) << "the mouse takes over again";
}

}  // namespace
}  // namespace hh::gl
