// HingedDoor: the ordinary hinged door that Door and DoorGame2 share. It turns about the vertical
// axis between its closed angle (AngleY, read at the first frame) and the closed angle plus Angle,
// opens or closes on a release that counts, sounds by its kind, and is pushed open by a pursuer
// (tag "Bot") that bumps into it or whose volume reaches it while it is closed. The doors differ
// only in their press (a lock, or the power of chapter two).
#pragma once

#include <string>

#include "interactables/DoorBase.h"

namespace hh {

class HingedDoor : public DoorBase {
 public:
  std::string typeGO;  // "door": the wooden door sound at the door; else the generic one
  float AngleY = 0;    // closed angle about the vertical axis, degrees

  void OnFirstFrame() override;
  void OnTapUp() override;
  void OnContact(const Contact& contact) override;
  void OnZoneEnter(Collider& other) override;
  void OpenClose();

  // The door fields, typeGO, the OpenClose operation and the door sounds (the rattle included).
  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    DoorBase::Describe(r);
    r.template Field<std::string>("typeGO", &HingedDoor::typeGO);
    r.Op("OpenClose", &HingedDoor::OpenClose);
    r.Templates({"Sound/doorClose", "Sound/doorOpen", "Sound/SoundDoor2"});
  }
};

}  // namespace hh
