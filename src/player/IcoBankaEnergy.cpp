/*
 * Spends one can per accepted press and starts the shared timer that MeHuman counts down.
 */
#include "player/IcoBankaEnergy.h"

#include <string>

#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

void IcoBankaEnergy::OnFirstFrame() {
  ShowCount();
}

void IcoBankaEnergy::ShowCount() {
  if (SceneObject* label = TextBankaEnergy.get())
    if (auto* ui = label->Get<UIElement>()) ui->text = std::to_string(VariblesGlobal::BankaEnergy);
}

void IcoBankaEnergy::StartEnergy() {
  // Tested before anything is spent, so an ignored press costs no can.
  if (VariblesGlobal::BankaEnergyTime > 0.0f) return;  // a drink still works
  VariblesGlobal::BankaEnergyTime = kDrinkSeconds;
  VariblesGlobal::BankaEnergy -= 1;
  ShowCount();
  Instantiate("Sound/SoundDrink");
  // The last can, 1 down to 0, removes the button itself, after the label has been updated.
  if (VariblesGlobal::BankaEnergy <= 0) Destroy(&self());
}

HH_SCRIPT(IcoBankaEnergy) {
  r.Op("StartEnergy", &IcoBankaEnergy::StartEnergy);
  r.Partner("TextBankaEnergy", &IcoBankaEnergy::TextBankaEnergy);
  r.Templates({"Sound/SoundDrink"});
}

}  // namespace hh
