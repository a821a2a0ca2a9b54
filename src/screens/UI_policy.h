// UI_policy: the consent screen ("Policy"). It loads the saved progress, asks whether ads may be
// personalised, and leads to the main menu after either answer. The three panels (question,
// partners' list, the notice after declining) are shown one at a time.
#pragma once

#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

class UI_policy : public GameScript {
 public:
  ObjectRef Panel1;  // the question
  ObjectRef Panel2;  // the partners' list
  ObjectRef Panel3;  // the notice shown after declining

  void OnFirstFrame() override;
  void btnShowParntners();
  void btnPanel2Back();
  void btnPanel3Back();
  // Yes: ads may be personalised (AdmobNPA 0); saves, loads "main".
  void btnYes();
  // No: AdmobNPA 1; saves, shows the notice.
  void btnNo();
  void btnPanel3Agree();
  // Opens the policy address setting (empty by default: then nothing opens).
  void btnPolicyWeb();

 private:
  void ShowOnly(const ObjectRef& panel);
};

}  // namespace hh
