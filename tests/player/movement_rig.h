// Shared helpers of the player tests: the rig's objects and scripts in a loaded fixture, and an
// audio backend that records which clips play.
#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/FirstPersonController.h"
#include "support/TestWorld.h"

namespace hh::test {

struct Rig {
  SceneObject* body = nullptr;    // "FPSController"
  SceneObject* camera = nullptr;  // "FirstPersonCharacter"
  FirstPersonController* fpc = nullptr;
  CharacterMover* mover = nullptr;
};

inline Rig FindRig(TestWorld& w) {
  Rig r;
  r.body = w.Find("FPSController");
  r.camera = w.Find("FirstPersonCharacter");
  if (r.body) {
    r.fpc = r.body->Get<FirstPersonController>();
    r.mover = r.body->Get<CharacterMover>();
  }
  return r;
}

// Holds the stick at `v` (x right, y forward) from the next frame on.
inline void HoldStick(TestWorld& w, Vec2 v) {
  w->input().stickOverride = true;
  w->input().stickValue = v;
}

// A look drag of `pixels` (screen pixels, y down) delivered in the next frame.
inline void Drag(TestWorld& w, Vec2 pixels) {
  w->input().lookDelta = pixels;
  w.Step(1);
}

// Records every clip started, in order: "play:<clip>" or "shot:<clip>".
class RecordingAudio : public AudioBackend {
 public:
  explicit RecordingAudio(std::vector<std::string>& out) : out_(out) {}
  void Play(AudioSource& s) override { out_.push_back("play:" + s.clip); }
  void Stop(AudioSource&) override {}
  void PlayOneShot(AudioSource&, const std::string& clip, float) override {
    out_.push_back("shot:" + clip);
  }
  void Remove(AudioSource&) override {}
  void Update(double) override {}

 private:
  std::vector<std::string>& out_;
};

inline Vec3 Horizontal(const Vec3& v) {
  return Vec3{v.x, 0, v.z};
}

}  // namespace hh::test
