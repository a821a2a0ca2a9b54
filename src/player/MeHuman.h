// MeHuman: the first-person hand. Turns VariblesGlobal::SelectObject into what the player sees:
// notices a change of the held name one frame later, puts the previous object back into the
// world at the hand point, shows the new one with its hand pose, and drives the blood and
// stance overlays and the energy-drink count-down that share its frame step.
#pragma once

#include <map>
#include <string>

#include "platform/GameScript.h"

namespace hh {

struct HeldObject;

class MeHuman : public GameScript {
 public:
  // Partners, found by name before the first frame (all must be active then).
  ObjectRef Player;      // "FPSController"
  ObjectRef FPSimpulse;  // the hand point; put-back positions are measured from it
  ObjectRef MyHand;      // "FPSHand2", carries the hand's animator
  ObjectRef IcoShoot;
  ObjectRef IcoDropDown;
  ObjectRef IcoBullet;
  ObjectRef CanvasBlood;
  ObjectRef icoDownUp;
  std::map<std::string, ObjectRef> handModels;   // by object name ("FPS_saw")
  std::map<std::string, ObjectRef> worldModels;  // by object name ("gm_Saw")

  std::string AnimT2;            // the pose last applied; "" forces the next one
  std::string TMP_selectObject;  // the held name this frame's step works on

  void OnFirstFrame() override;
  void OnFrame() override;
  // Makes `pose` the only true one of the hand's pose parameters (skipped when already applied).
  void SetAnimate(const std::string& pose);

 private:
  void UpdateOverlays();
  void CountDownEnergy();
  void DetectChange();
  void ShowInHand(const HeldObject& row);
  bool IsUsedUp(const HeldObject& row) const;
  void EmptyHand(const HeldObject& row);
  void PutBack(const HeldObject& row);
  SceneObject* HandModel(const HeldObject& row) const;
  SceneObject* WorldModel(const HeldObject& row) const;
};

}  // namespace hh
