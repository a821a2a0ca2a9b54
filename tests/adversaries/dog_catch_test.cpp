// The dog's bite: the attack of 1.5 s with the blood from its start, the bite, the end of the
// catch 4 s later, and what follows it: the chapter starts over while the dark door is locked,
// the player respawns once it is open.
#include "pursuer_world.h"

namespace hh::test {
namespace {

// Plays whole catches by the dog and checks what each stage does to its State, the shared
// VariblesGlobal values and the catch camera. A player put 1.5 m in front of the dog is attacked
// in the next step; kAttack then turns into kAfterStrike, and that into kSearch or a fresh load of
// the chapter. The lock of "doorKeyDark" decides between the two, so each test sets it before the
// catch ends. CountNamed counts live objects of one name, which shows that a sound was made once
// or not at all.
size_t CountNamed(Engine& e, const std::string& name) {
  size_t n = 0;
  for (auto* o : e.AllObjects())
    if (!o->destroyed() && o->name() == name) ++n;
  return n;
}

TEST(DogCatch, BiteAfterOneAndAHalfSecondsAndTheEndFourSecondsLater) {
  PursuerWorld pw(kDog, 1);
  ASSERT_TRUE(pw.loaded());
  pw.Step();
  HumanPursuer& dog = pw.pursuer();
  SceneObject& cam = pw.catchCamera();
  const Vec3 camLocal = cam.localPosition();
  // These starting values make the later changes visible: the axe must outlast the start of the
  // attack and go at the bite, the energy time must drop to 0, and Death must rise from 1 to 2.
  VariblesGlobal::SelectObject = "Axe";
  VariblesGlobal::BankaEnergyTime = 9.0f;
  VariblesGlobal::Death = 1;
  PursuerWorld::Face(pw.body(), 0);
  pw.PlacePlayer(pw.body().position() + Vec3{0, 0, 1.5f});
  pw.Step();

  ASSERT_EQ(dog.State, HumanPursuer::kAttack);
  EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1) << "the blood shows from the start of the attack";
  EXPECT_EQ(VariblesGlobal::BankaEnergyTime, 0.0f);
  EXPECT_EQ(CountNamed(pw.engine(), "soundDogAttack(Clone)"), 1u);
  EXPECT_TRUE(cam.activeInHierarchy());
  pw.Step();
  EXPECT_EQ(TrueFlags(pw.body()), "isAttacking");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
  EXPECT_EQ(CountNamed(pw.engine(), "soundDogAttack(Clone)"), 1u) << "once per attack";

  const float toBite = pw.StepUntil([&] { return dog.State == HumanPursuer::kAfterStrike; }, 3);
  // Two steps have already run since the player was placed, so they are added to the measured
  // time.
  EXPECT_NEAR(toBite + 2 * kFrame, 1.5f, 1.5f * kFrame);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 1);
  EXPECT_EQ(dog.TimerAttack, 1.5f);
  EXPECT_FALSE(cam.Get<RigidBody>()->isKinematic());
  // 315 degrees is a roll of -45: the camera tips over as its body is released to physics.
  EXPECT_NEAR(cam.eulerAngles().z, 315.0f, 0.5f);
  EXPECT_EQ(CountNamed(pw.engine(), "deadman(Clone)"), 1u);
  EXPECT_EQ(CountNamed(pw.engine(), "kickSound(Clone)"), 0u) << "a bite, not a kick";
  EXPECT_EQ(TrueFlags(pw.body()), "isIdle");

  // With the door still locked the end of the catch would load the chapter anew and replace the
  // dog and camera that the checks below refer to.
  pw.Script<Door>("doorKeyDark", "Door").Lock = false;
  const float toEnd = pw.StepUntil([&] { return dog.State != HumanPursuer::kAfterStrike; }, 5);
  EXPECT_NEAR(toEnd, 4.0f, 1.5f * kFrame);
  EXPECT_EQ(dog.State, HumanPursuer::kSearch) << "it waits, then picks a new target";
  EXPECT_EQ(VariblesGlobal::Death, 2);
  EXPECT_EQ(pw.FindAny("IcoSkullText")->Get<UIElement>()->text, "2");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(dog.TimerAttackOfftime, 4.0f);
  EXPECT_FALSE(cam.activeSelf());
  EXPECT_TRUE(cam.Get<RigidBody>()->isKinematic());
  // The released camera has moved, so its saved local position must be restored for the next
  // catch.
  EXPECT_LT(Distance(cam.localPosition(), camLocal), 1e-4f);
}

TEST(DogCatch, TheDarkDoorsLockChoosesBetweenRestartAndRespawn) {
  struct Case {
    const char* what;
    bool locked;
    int mode;
  };
  const Case cases[] = {
      {"locked: the chapter starts over", true, 1},
      {"open: the player respawns", false, 1},
      {"open in Hard: still no bad ending", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PursuerWorld pw(kDog, c.mode);
    ASSERT_TRUE(pw.loaded());
    pw.Step();
    pw.Script<Door>("doorKeyDark", "Door").Lock = c.locked;
    const Vec3 home = pw.body().position();
    PursuerWorld::Face(pw.body(), 0);
    const Vec3 caughtAt = home + Vec3{0, 0, 1.5f};
    pw.PlacePlayer(caughtAt);
    // The restart replaces the scene (and the pursuer with it): stop looking at him once it came.
    std::string loaded;
    // Set only after the fixture's own scene is in place, so `loaded` stays empty unless the catch
    // itself brings a new scene.
    pw.engine().onSceneLoaded = [&](const std::string& name) { loaded = name; };
    ASSERT_GT(pw.StepUntil([&] { return pw.pursuer().State == HumanPursuer::kAfterStrike; }, 2), 0);
    Vec3 lastSeen = pw.player().position();
    ASSERT_GT(pw.StepUntil(
                  [&] {
                    // This check must come first: after a restart the player and the pursuer of
                    // the old scene may no longer be asked for. `lastSeen` thus keeps the position
                    // from the last frame before the change.
                    if (!loaded.empty()) return true;
                    lastSeen = pw.player().position();
                    return pw.pursuer().State == HumanPursuer::kSearch;
                  },
                  5),
              0);
    if (c.locked) {
      EXPECT_EQ(loaded, "game2") << "the chapter starts over";
      EXPECT_LT(Distance(lastSeen, caughtAt), 0.01f) << "not carried to the spawn";
      continue;
    }
    EXPECT_EQ(loaded, "");
    EXPECT_EQ(pw.FindAny("PanelLoad"), nullptr);
    EXPECT_EQ(pw.engine().activeSceneName(), "pursuer_dog");
    EXPECT_LT(Distance(pw.player().position(), kSpawn), 1e-4f);
    // After a respawn the dog is back at its starting place as well, not beside the spot where it
    // caught the player.
    EXPECT_LT(Flat(pw.body().position(), home), 0.05f);
  }
}

}  // namespace
}  // namespace hh::test
