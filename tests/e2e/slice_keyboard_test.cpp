// The desktop keys of the gameplay scene (KeyboardShortcuts on its GameManager): each presses its
// on-screen button only while that button is shown, and Escape opens and closes the settings panel.
#include <gtest/gtest.h>

#include <string>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "player/KeyboardShortcuts.h"
#include "screens/PanelSetup.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Each test gets its own TestWorld with the gameplay scene loaded. Key feeds one frame of keyboard
// input, and the tests then read the outcome from the VariblesGlobal statics, the engine clock and
// which icons can be found.
class SliceKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w->LoadSceneNow("gameplay"));
    // Two frames run before the first key, so the scene's scripts have started by then.
    w.Step(2);
  }
  // A key pressed for one frame, as the client reports it.
  void Key(const std::string& name) {
    w->input().keysDown = {name};
    w.Step(1);
    // Cleared by hand so that later Step calls run with no key down; one Key call stands for one
    // press.
    w->input().keysDown.clear();
  }
  // Relies on Find skipping inactive objects, unlike FindAny, so a hidden icon counts as not
  // shown.
  bool Shown(const std::string& name) { return w.Find(name) != nullptr; }
  TestWorld w;
};

TEST(SliceShortcutTable, KeysNameTheirButtons) {
  EXPECT_EQ(ShortcutButton("C"), "IcoDown");
  EXPECT_EQ(ShortcutButton("Space"), "IcoUp");
  EXPECT_EQ(ShortcutButton("Q"), "IcoDropDown");
  EXPECT_EQ(ShortcutButton("F"), "IcoShoot");
  // An empty name means the key has no button to press.
  EXPECT_EQ(ShortcutButton("E"), "") << "E taps the world, it presses no button";
  EXPECT_EQ(ShortcutButton("Escape"), "");
}

TEST_F(SliceKeys, CrouchesWithCAndStandsUpWithSpace) {
  ASSERT_TRUE(VariblesGlobal::PositionUP);
  Key("Space");  // the stand-up button is hidden while standing
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  Key("C");
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(Shown("IcoUp"));
  EXPECT_FALSE(Shown("IcoDown"));
  // A second C must not toggle the crouch back: IcoDown is hidden, so only Space can stand him up.
  Key("C");  // hidden now: nothing
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  Key("Space");
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(Shown("IcoDown"));
}

TEST_F(SliceKeys, QPutsTheHeldObjectDownAndDoesNothingWithAnEmptyHand) {
  Key("Q");
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0) << "the hidden drop icon was not pressed";

  SceneObject* key = w.Find("gm_KeyDark");
  ASSERT_TRUE(key);
  VariblesGlobal::SelectObject = "KeyDark";  // what the key's pick-up does
  // Taking the key is imitated by hand: its name goes into SelectObject and the object is switched
  // off. The two frames after it let the drop icon appear.
  key->SetActive(false);
  w.Step(2);
  ASSERT_TRUE(Shown("IcoDropDown"));
  Key("Q");
  w.Step(1);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(key->activeInHierarchy()) << "put back into the world";
  EXPECT_NEAR(glm::distance(key->position(), w.Find("FPSimpulse")->position()), 0.0f, 0.01f);
}

TEST_F(SliceKeys, FFiresOnlyWhileTheFireButtonIsShown) {
  // Starting from 3 makes both outcomes visible: the ignored press leaves 3, the real shot leaves
  // 2.
  VariblesGlobal::Ammo = 3;
  Key("F");
  EXPECT_EQ(VariblesGlobal::Ammo, 3) << "no stun gun in the hand, no fire button";
  VariblesGlobal::SelectObject = "Pistol";
  w.Find("gm_Pistol")->SetActive(false);
  w.Step(2);
  ASSERT_TRUE(Shown("IcoShoot"));
  Key("F");
  EXPECT_EQ(VariblesGlobal::Ammo, 2);
}

TEST_F(SliceKeys, EscapeOpensTheSettingsPanelPausedAndASecondEscapeClosesIt) {
  Key("Escape");
  EXPECT_EQ(w->time().timeScale, 0.0f);
  // Read after the pause began, so 30 frames at time scale 0 must leave exactly this value.
  const double before = w->time().time;
  SceneObject* panel = w.Find(PanelSetup::kName);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), w.Find("Canvas"));
  w.Step(30);
  EXPECT_DOUBLE_EQ(w->time().time, before) << "game time stands still";
  Key("C");
  EXPECT_TRUE(VariblesGlobal::PositionUP) << "the other keys wait for the game";

  Key("Escape");
  EXPECT_EQ(w->time().timeScale, 1.0f);
  w.Step(1);
  // FindAny also sees inactive objects, so null here means the panel is gone, not merely hidden.
  EXPECT_FALSE(w->FindAny(PanelSetup::kName));
  w.Step(30);
  // 30 frames at 60 a second are 0.5 s of game time; 0.4 leaves some margin.
  EXPECT_GT(w->time().time, before + 0.4);
}

TEST_F(SliceKeys, SettingsIconOpensTheSamePanel) {
  ASSERT_TRUE(w.Press("IcoSetup"));
  EXPECT_TRUE(w.Find(PanelSetup::kName));
  EXPECT_EQ(w->time().timeScale, 0.0f);
  // Escape also closes a panel that the icon opened.
  Key("Escape");
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

TEST_F(SliceKeys, LeavingTheScenePausedDoesNotFreezeTheNext) {
  Key("Escape");
  ASSERT_EQ(w->time().timeScale, 0.0f);
  // The scene is loaded with the panel still open, so the load itself has to bring the time scale
  // back to 1.
  ASSERT_TRUE(w->LoadSceneNow("playground"));
  EXPECT_EQ(w->time().timeScale, 1.0f);
}

}  // namespace
}  // namespace hh::test
