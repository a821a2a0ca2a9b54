// The stun gun's fire button: a charge per shot, a projectile at the muzzle, the discharge
// sound, the empty message, and no shot while the player is hidden or struck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "hand_rig.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/Layers.h"
#include "platform/UI.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

const char* kBullet = "bullet(Clone)";

// Stands in for a pursuer: remembers the tags of what entered its volume.
class ZoneListener : public GameScript {
 public:
  // Tags are kept in order of entry, repeats included, so a count can tell one entry from several.
  std::vector<std::string> entered;
  void OnZoneEnter(Collider& other) override { entered.push_back(other.object().tag); }
};
const char* kSpark = "electricsound(Clone)";

// Each test gets its own world with the pistol already in hand and the fire button showing.
// VariblesGlobal is reached as static state, so a test sets Ammo itself before it presses.
class StunGun : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobalText::Text1 = "No more bullets.";
    ASSERT_TRUE(w.LoadFixture("hand_rig"));
    w.Step(1);
    PickUp(w, "Pistol", "gm_Pistol");
    w.Step(2);
    // A fatal failure in SetUp keeps the test body from running, so no test presses a fire button
    // that never appeared.
    ASSERT_TRUE(Active(w, "IcoShoot"));
  }
  std::string Counter() {
    auto* ui = Any(w, "IcoBulletText")->Get<UIElement>();
    return ui ? ui->text : "<none>";
  }
  TestWorld w;
};

TEST_F(StunGun, OneChargeFiresOnceThenTellsThatThereAreNoMoreBullets) {
  VariblesGlobal::Ammo = 1;
  ASSERT_TRUE(w.Press("IcoShoot"));
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
  EXPECT_EQ(Counter(), "0");
  EXPECT_EQ(CountLive(w.engine(), kBullet), 1);
  EXPECT_EQ(CountLive(w.engine(), kSpark), 1);
  EXPECT_EQ(w->Find("infobox"), nullptr);

  // With Ammo at 0 this press may only bring up the message. The counts below stay at 1 because
  // the first projectile and its sound are still live; a second shot would make them 2.
  ASSERT_TRUE(w.Press("IcoShoot"));
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
  EXPECT_EQ(CountLive(w.engine(), kBullet), 1);
  EXPECT_EQ(CountLive(w.engine(), kSpark), 1);
  ASSERT_NE(w->Find("infobox"), nullptr);
  EXPECT_EQ(VariblesGlobal::infoboxText, "No more bullets.");
}

TEST_F(StunGun, TheEmptyMessageIsDroppedWhileAnotherBoxShows) {
  VariblesGlobal::Ammo = 0;
  VariblesGlobal::infoboxText = "The door is locked.";
  SceneObject* box = w->Instantiate("UI/infobox");
  ASSERT_NE(box, nullptr);
  // Instances are looked up here under names ending in "(Clone)", so the box is renamed to the
  // plain "infobox" under which the first test finds the gun's own message.
  box->SetName("infobox");
  w.Press("IcoShoot");
  EXPECT_EQ(VariblesGlobal::infoboxText, "The door is locked.");
}

TEST_F(StunGun, EveryPressSpendsOneChargeAndLaunchesOneProjectile) {
  VariblesGlobal::Ammo = 3;
  for (int expected : {2, 1, 0}) {
    w.Press("IcoShoot");
    EXPECT_EQ(VariblesGlobal::Ammo, expected);
    EXPECT_EQ(Counter(), std::to_string(expected));
  }
  // Nothing has removed the earlier shots by now, so three presses leave three live projectiles.
  // This also shows that a new shot does not replace the one before it.
  EXPECT_EQ(CountLive(w.engine(), kBullet), 3);
}

TEST_F(StunGun, NothingHappensWhileThePlayerIsHidden) {
  // The two values cover both outcomes of a press: with 2 it would fire, with 0 it would show the
  // empty message. Hiding has to suppress both.
  for (int ammo : {2, 0}) {
    SCOPED_TRACE(ammo);
    VariblesGlobal::Ammo = ammo;
    VariblesGlobal::PlayerHide = 1;
    w.Press("IcoShoot");
    EXPECT_EQ(VariblesGlobal::Ammo, ammo);
    EXPECT_EQ(CountLive(w.engine(), kBullet), 0);
    EXPECT_EQ(CountLive(w.engine(), kSpark), 0);
    EXPECT_EQ(w->Find("infobox"), nullptr);
  }
  // A frame passes before the button is checked, so per-frame logic has had its chance to hide it.
  w.Step(1);
  EXPECT_TRUE(Active(w, "IcoShoot"));  // the gun is still held
}

// Only the value 1 blocks the gun. A test of PlayerHide for "not zero" would pass the hidden case
// above and fail here.
TEST_F(StunGun, OtherHideValuesDoNotBlockTheShot) {
  VariblesGlobal::Ammo = 1;
  VariblesGlobal::PlayerHide = 2;
  w.Press("IcoShoot");
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
}

// The press comes in the frame right after the button appeared, before its own first frame.
TEST_F(StunGun, TheProjectileIsASolidBodyTaggedBulletAtTheMuzzle) {
  VariblesGlobal::Ammo = 1;
  // Turning the body moves the muzzle away from where it was at load, so a shot placed from a
  // stale position would miss the comparison with BulletPos below.
  Any(w, "FPSController")->SetEulerAngles({0, 90, 0});
  w.Press("IcoShoot");
  SceneObject* bullet = w->Find(kBullet);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->tag, "bullet");
  auto* collider = bullet->Get<Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->isTrigger);  // it stops at what it hits
  EXPECT_EQ(bullet->layer, kLayerPlayerShot);
  EXPECT_NE(bullet->Get<RigidBody>(), nullptr);
  EXPECT_LT(Distance(bullet->position(), Any(w, "BulletPos")->position()), 1e-4f);
  // The discharge sound is made at the fire button.
  EXPECT_LT(Distance(w->Find(kSpark)->position(), Any(w, "IcoShoot")->position()), 1e-4f);
}

TEST_F(StunGun, ProjectilesRemoveThemselvesAfterAWhile) {
  VariblesGlobal::Ammo = 1;
  w.Press("IcoShoot");
  // Five seconds is an upper bound on the projectile's life; the test does not pin the exact
  // moment of removal.
  w.StepSeconds(5.0f);
  EXPECT_EQ(CountLive(w.engine(), kBullet), 0);
}

// The projectile flies along the camera's view, pitch included.
TEST_F(StunGun, TheProjectileFliesAlongTheCamerasViewPitchIncluded) {
  struct Case {
    Vec3 cameraEuler;  // degrees, local to the player body
    float bodyYaw;
  };
  // Level, nearly straight up (-89), nearly straight down (89), and a raised view of 30 degrees
  // with the body turned by 135. The last one fails if the shot follows only the body or only the
  // camera's local pitch.
  for (const Case& c :
       std::vector<Case>{{{0, 0, 0}, 0}, {{-89, 0, 0}, 0}, {{89, 0, 0}, 0}, {{-30, 0, 0}, 135}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.cameraEuler.x << " yaw " << c.bodyYaw);
    VariblesGlobal::Ammo = 1;
    Any(w, "FPSController")->SetEulerAngles({0, c.bodyYaw, 0});
    SceneObject* cam = Any(w, "FirstPersonCharacter");
    cam->SetLocalEulerAngles(c.cameraEuler);
    w.Press("IcoShoot");
    SceneObject* bullet = w->Find(kBullet);
    ASSERT_NE(bullet, nullptr);
    const Vec3 start = bullet->position();
    w.Step(3);
    const Vec3 moved = bullet->position() - start;
    ASSERT_GT(glm::length(moved), 0.1f) << "the projectile did not move";
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.6 degrees of drift over the three frames.
    EXPECT_GT(glm::dot(glm::normalize(moved), cam->forward()), 0.999f);
    // The projectile is removed at once, so that Find in the next round returns the new shot and
    // not this one.
    w->DestroyNow(bullet);
  }
}

TEST_F(StunGun, APursuerInFrontHearsTheProjectileArrive) {
  VariblesGlobal::Ammo = 1;
  SceneObject* pursuer = w->CreateObject("Pursuer");
  // The body has not been turned in this test, so four metres along +z from the muzzle lies in the
  // line of fire.
  pursuer->SetPosition(Any(w, "BulletPos")->position() + Vec3(0, 0, 4));
  auto* body = pursuer->Add<Collider>();
  body->shape = ColliderShape::Capsule;
  body->radius = 0.4f;
  body->height = 1.8f;
  body->isTrigger = true;  // the pursuers' own volume is a trigger
  auto* ears = pursuer->Add<ZoneListener>();
  w.Step(1);
  w.Press("IcoShoot");
  w.StepSeconds(1.0f);
  // Exactly one: the entry is reported when the projectile goes in, not again for each frame it
  // spends inside. Other tags that enter are left out of the count.
  EXPECT_EQ(std::count(ears->entered.begin(), ears->entered.end(), "bullet"), 1);
}

}  // namespace
}  // namespace hh::test
