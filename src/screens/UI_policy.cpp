/*
 * The answer lives in VariblesGlobal::AdmobNPA and is saved the moment a button is pressed, before
 * any change of scene or panel. Every panel change goes through ShowOnly, which sets all three
 * panels in one pass.
 */
#include "screens/UI_policy.h"

#include "core/VariblesGlobal.h"
#include "persistence/SaveLoadG.h"
#include "platform/AddressOpener.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "screens/ScreenParts.h"

namespace hh {

void UI_policy::OnFirstFrame() {
  // Comes before either answer can call SaveData, so the save follows a load of the stored
  // progress.
  SaveLoadG::LoadData(engine());
  ShowOnly(Panel1);
}

// Compares the objects behind the references, so an empty `panel` hides every panel that is set.
void UI_policy::ShowOnly(const ObjectRef& panel) {
  for (const ObjectRef* p : {&Panel1, &Panel2, &Panel3}) Show(p->get(), p->get() == panel.get());
}

void UI_policy::btnShowParntners() {
  ShowOnly(Panel2);
}
void UI_policy::btnPanel2Back() {
  ShowOnly(Panel1);
}
// Going back does not undo the refusal: AdmobNPA stays 1, as saved by btnNo, until btnYes is
// pressed.
void UI_policy::btnPanel3Back() {
  ShowOnly(Panel1);
}

void UI_policy::btnYes() {
  VariblesGlobal::AdmobNPA = 0;
  SaveLoadG::SaveData(engine());
  engine().LoadScene("main");
}

void UI_policy::btnNo() {
  VariblesGlobal::AdmobNPA = 1;
  SaveLoadG::SaveData(engine());
  ShowOnly(Panel3);
}

// Nothing to save here, since btnNo has already stored the answer.
void UI_policy::btnPanel3Agree() {
  engine().LoadScene("main");
}

void UI_policy::btnPolicyWeb() {
  const std::string url = engine().settings().GetString(web_settings::kConsentPolicy);
  // An empty address is this button's normal state: nothing opens and nothing is said.
  if (!url.empty()) OpenAddress(engine(), url);
}

HH_SCRIPT(UI_policy) {
  r.Field("Panel1", &UI_policy::Panel1);
  r.Field("Panel2", &UI_policy::Panel2);
  r.Field("Panel3", &UI_policy::Panel3);
  r.Op("btnShowParntners", &UI_policy::btnShowParntners);
  r.Op("btnPanel2Back", &UI_policy::btnPanel2Back);
  r.Op("btnPanel3Back", &UI_policy::btnPanel3Back);
  r.Op("btnYes", &UI_policy::btnYes);
  r.Op("btnNo", &UI_policy::btnNo);
  r.Op("btnPanel3Agree", &UI_policy::btnPanel3Agree);
  r.Op("btnPolicyWeb", &UI_policy::btnPolicyWeb);
}

}  // namespace hh
