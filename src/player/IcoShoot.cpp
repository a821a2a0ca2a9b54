#include "player/IcoShoot.h"

#include <string>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

// Newtons for one physics step: the launch speed depends on the projectile's mass.
constexpr float kShotForce = 1300.0f;

}  // namespace

void IcoShoot::Shoot() {
  if (VariblesGlobal::PlayerHide == 1) return;  // hidden in a cabinet or being struck
  if (VariblesGlobal::Ammo <= 0) {
    ShowInfoBox(engine(), VariblesGlobalText::Text1);
    return;
  }

  // The button is hidden until the gun is held, so a press can arrive before its first frame.
  FindPartners(*this);
  VariblesGlobal::Ammo -= 1;
  if (SceneObject* label = Find("IcoBulletText"))
    if (auto* ui = label->Get<UIElement>()) ui->text = std::to_string(VariblesGlobal::Ammo);

  if (SceneObject* bullet = Instantiate("bullet")) {
    if (BulletPos) bullet->SetPosition(BulletPos->position());
    if (auto* body = bullet->Get<RigidBody>(); body && PlayerC)
      body->AddForce(PlayerC->forward() * kShotForce);
  }
  Instantiate("Sound/electricsound", self().position(), Quat(1, 0, 0, 0));
}

HH_SCRIPT(IcoShoot) {
  r.Op("Shoot", &IcoShoot::Shoot);
  r.Partner("FirstPersonCharacter", &IcoShoot::PlayerC);
  r.Partner("BulletPos", &IcoShoot::BulletPos);
  r.Finds({"IcoBulletText"});
  r.Templates({"bullet", "Sound/electricsound"});
}

}  // namespace hh
