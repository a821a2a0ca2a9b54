// The cursor lock of the look: releasing Escape unlocks it, a later release of the primary pointer
// (the mouse button or the first finger) locks it again; Escape wins when both come in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement_rig.h"

namespace hh::test {
namespace {

class CursorLock : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.LoadFixture("player_room"));
    w.Step(1);
    rig = FindRig(w);
    ASSERT_NE(rig.fpc, nullptr);
  }
  bool locked() const { return rig.fpc->m_MouseLook.m_cursorIsLocked; }
  // One frame in which these keys go up and these pointers lift.
  void Frame(std::vector<std::string> keysUp, std::vector<int> pointersUp = {},
             std::vector<std::string> keysDown = {}) {
    for (int id : pointersUp) {
      w->input().Push({id, PointerPhase::Down, {100, 100}});
      w.Step(1);
      w->input().Push({id, PointerPhase::Up, {100, 100}});
    }
    w->input().keysUp = std::move(keysUp);
    w->input().keysDown = std::move(keysDown);
    w.Step(1);
    w->input().keysUp.clear();
    w->input().keysDown.clear();
  }
  TestWorld w;
  Rig rig;
};

TEST_F(CursorLock, StartsLocked) {
  EXPECT_TRUE(locked());
}

TEST_F(CursorLock, ReleasingEscapeUnlocksAndALaterPointerReleaseLocksAgain) {
  Frame({"Escape"});
  EXPECT_FALSE(locked());
  w.Step(5);
  EXPECT_FALSE(locked()) << "it stays unlocked until the pointer is released";
  Frame({}, {0});
  EXPECT_TRUE(locked());
}

TEST_F(CursorLock, TheFirstFingerLocksLikeTheMouseButtonAndOtherPointersDoNot) {
  Frame({"Escape"});
  Frame({}, {10});  // the E key's tap at the crosshair
  EXPECT_FALSE(locked());
  Frame({}, {2});  // a second finger
  EXPECT_FALSE(locked());
  Frame({}, {1});
  EXPECT_TRUE(locked());
}

TEST_F(CursorLock, PressingEscapeWithoutReleasingItKeepsTheLock) {
  Frame({}, {}, {"Escape"});
  EXPECT_TRUE(locked());
}

TEST_F(CursorLock, EscapeWinsOverAPointerReleaseInTheSameFrame) {
  Frame({"Escape"}, {0});
  EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace hh::test
