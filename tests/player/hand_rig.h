// Shared helpers for the hand tests: the rig fixture "hand_rig" holds the player body, the hand
// point, the hand "FPSHand2" with its twenty models on the hand layer, the twenty-one world
// models and the screen icons the hand drives.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "support/TestWorld.h"

namespace hh::test {

// Copies of a template that are still in the world ("SoundPut(Clone)").
inline int CountLive(Engine& e, const std::string& name) {
  int n = 0;
  for (SceneObject* o : e.AllObjects())
    if (o->name() == name && !o->destroyed() && !o->destroyPending()) ++n;
  return n;
}

// Steps `frames` frames and returns how many distinct copies named `name` were alive at some
// frame end (copies that remove themselves still count once).
inline int CountSeenWhileStepping(TestWorld& w, const std::string& name, int frames) {
  std::set<uint64_t> seen;
  auto look = [&] {
    for (SceneObject* o : w->AllObjects())
      if (o->name() == name && !o->destroyed()) seen.insert(o->id());
  };
  look();
  for (int i = 0; i < frames; ++i) {
    w.Step(1);
    look();
  }
  return static_cast<int>(seen.size());
}

inline SceneObject* Any(TestWorld& w, const std::string& name) {
  SceneObject* o = w->FindAny(name);
  EXPECT_NE(o, nullptr) << "no object '" << name << "'";
  return o;
}

inline bool Active(TestWorld& w, const std::string& name) {
  SceneObject* o = w->FindAny(name);
  return o && o->activeInHierarchy();
}

// The pose parameter that is true on the hand's animator ("" when none, "+" when several).
inline std::string TruePose(TestWorld& w) {
  SceneObject* hand = w->FindAny("FPSHand2");
  auto* anim = hand ? hand->Get<Animator>() : nullptr;
  if (!anim) return "";
  std::string pose;
  for (const char* p : {"pistol", "keypos", "sawpos", "wood"}) {
    if (!anim->GetBool(p)) continue;
    if (!pose.empty()) return "+";
    pose = p;
  }
  return pose;
}

// A pick-up as the tap-to-take rule does it: writes the name and hides its own world model
// (the meat and wood pick-ups leave theirs to the hand).
inline void PickUp(TestWorld& w, const std::string& selectName, const std::string& worldModel) {
  VariblesGlobal::SelectObject = selectName;
  if (selectName != "meat" && selectName != "Wood")
    if (SceneObject* m = w->FindAny(worldModel)) m->SetActive(false);
}

inline Vec3 HandPoint(TestWorld& w) {
  SceneObject* p = w->FindAny("FPSimpulse");
  return p ? p->position() : Vec3(0.0f);
}

}  // namespace hh::test
