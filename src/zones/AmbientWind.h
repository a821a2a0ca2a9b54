// The wind round the house. AmbientWind sits on the object whose looping audio source carries
// the wind, heard everywhere; WindShelter zones (the house, the sheds) mark where walls keep it
// out. While the player's collider is inside any shelter the wind falls to IndoorVolume, outside
// it rises to OutdoorVolume, each change spread over FadeSeconds so a doorway is no switch.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class AudioSource;

class AmbientWind : public GameScript {
 public:
  float OutdoorVolume = 0.7f;
  float IndoorVolume = 0.25f;
  float FadeSeconds = 1.5f;
  AudioSource* Wind = nullptr;  // the object's own looping source

  void OnFirstFrame() override;
  void OnFrame() override;

  // Shelter zones the player is inside now; written by WindShelter.
  int shelters = 0;
  bool sheltered() const { return shelters > 0; }

 private:
  float startGrace_ = 0.2f;  // seconds after the load in which the level is set, not faded
};

class WindShelter : public GameScript {
 public:
  ObjectRef Wind;  // "AmbientWind"

  void OnFirstFrame() override;
  void OnZoneEnter(Collider& other) override;
  void OnZoneExit(Collider& other) override;

 private:
  AmbientWind* wind();
};

}  // namespace hh
