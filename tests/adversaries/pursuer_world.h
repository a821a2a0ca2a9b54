// Fixture worlds for the pursuers: a floor, a wall, a safe area, the player rig and one pursuer
// (tests/fixtures/scenes/pursuer_*.json), stepped by frames with real physics and navigation.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "adversaries/DogGrandpa.h"
#include "adversaries/HumanMa.h"
#include "adversaries/HumanPa.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "interactables/Door.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/UI.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace hh::test {

constexpr float kFrame = 1.0f / 60.0f;

// Where the fixtures put things (metres).
inline const Vec3 kPost{0, 0, 0};          // "PosGrandPA", also the granny's start
inline const Vec3 kBehindWall{-20, 0, 0};  // the player's start: the wall hides him
inline const Vec3 kSpawn{-20, 0, 2};       // "SpawnPoint", hidden by the wall too
inline const Vec3 kInSafeArea{22, 0, 0};   // the middle of the 6 x 6 m safe area
inline const Vec3 kSafeMin{19, -1, -3}, kSafeMax{25, 1, 3};
inline const Vec3 kAlarmZone{-20, 0, -3.2};  // inside the Zone2 trigger box (2 m cube), hidden

// One pursuer as the table-driven tests see it.
struct Pursuer {
  const char* name;     // for traces
  const char* fixture;  // tests/fixtures/scenes/<fixture>.json
  const char* object;   // its scene object
  const char* type;     // its script
  const char* camera;   // its catch camera
  Vec3* target;         // its class-wide PositionGo
  int* seeFlag;         // VariblesGlobal::PaSee or MaSee
  float stunSeconds;
  int badEndNumber;
};
inline const Pursuer kGrandpa{"grandpa",
                              "pursuer_grandpa",
                              "GrandPA",
                              "HumanPa",
                              "CameraGrandPA",
                              &HumanPa::PositionGo,
                              &VariblesGlobal::PaSee,
                              200.0f,
                              1};
inline const Pursuer kGranny{"granny",
                             "pursuer_granny",
                             "GrandMA",
                             "HumanMa",
                             "CameraGrandMA",
                             &HumanMa::PositionGo,
                             &VariblesGlobal::MaSee,
                             120.0f,
                             0};
inline const Pursuer kDog{"dog",
                          "pursuer_dog",
                          "DogGrandPa",
                          "DogGrandpa",
                          "CameraDogPA",
                          &DogGrandpa::PositionGo,
                          &VariblesGlobal::DogSee,
                          5.0f,
                          -1};

class PursuerWorld {
 public:
  // `mode`: VariblesGlobal::GameMode before the scene starts (the pursuer reads it once).
  explicit PursuerWorld(const std::string& fixture, int mode = 1, uint64_t seed = 1)
      : w_("", seed) {
    HumanPa::ResetClassWide();
    HumanMa::ResetClassWide();
    DogGrandpa::ResetClassWide();
    VariblesGlobal::GameMode = mode;
    loaded_ = w_.LoadFixture(fixture);
  }
  // The pursuer's fixture under another scene name (the granny picks her spots by it).
  PursuerWorld(const Pursuer& p, const std::string& sceneName, int mode) : w_("", 1), who_(&p) {
    HumanPa::ResetClassWide();
    HumanMa::ResetClassWide();
    DogGrandpa::ResetClassWide();
    VariblesGlobal::GameMode = mode;
    nlohmann::json j;
    std::string err;
    EXPECT_TRUE(w_->loader().ReadJsonFile(FixturesDir() + "/scenes/" + p.fixture + ".json", j, err))
        << err;
    j["scene"] = sceneName;
    loaded_ = w_->LoadSceneJson(j, std::string(p.fixture) + ".json", &err);
    EXPECT_TRUE(loaded_) << err;
  }
  PursuerWorld(const Pursuer& p, int mode, uint64_t seed = 1)
      : PursuerWorld(p.fixture, mode, seed) {
    who_ = &p;
  }

  bool loaded() const { return loaded_; }
  // The pursuer of the Pursuer constructor.
  SceneObject& body() { return *engine().FindAny(who_->object); }
  HumanPursuer& pursuer() { return Script<HumanPursuer>(who_->object, who_->type); }
  SceneObject& catchCamera() { return *engine().FindAny(who_->camera); }
  TestWorld& world() { return w_; }
  Engine& engine() { return w_.engine(); }
  void Step(int frames = 1) { w_.Step(frames, kFrame); }
  void StepSeconds(float s, float dt = kFrame) { w_.StepSeconds(s, dt); }

  SceneObject& player() { return *w_.Find("FPSController"); }
  // Teleports the player; the physics world sees the head there at once.
  void PlacePlayer(const Vec3& p) {
    player().SetPosition(p);
    engine().physics().SyncObject(player());
  }
  SceneObject* FindAny(const std::string& name) { return engine().FindAny(name); }

  template <class T>
  T& Script(const std::string& object, const std::string& type) {
    SceneObject* o = engine().FindAny(object);
    EXPECT_NE(o, nullptr) << object;
    return *static_cast<T*>(o->FindScript(type));
  }
  // Sets the pursuer's yaw (degrees, 0 = facing +Z).
  static void Face(SceneObject& o, float yaw) { o.SetEulerAngles({0, yaw, 0}); }

  // Steps until `done` holds or `seconds` of game time ran out; the game time it took, or -1.
  template <class F>
  float StepUntil(F done, float seconds, float dt = kFrame) {
    const double start = engine().time().time;
    while (engine().time().time - start < seconds) {
      w_.Step(1, dt);
      if (done()) return static_cast<float>(engine().time().time - start);
    }
    return -1.0f;
  }

  // A stun-gun projectile dropped right onto `at` (a solid sphere tagged "bullet").
  SceneObject* ShootAt(const Vec3& at) {
    SceneObject* b = engine().CreateObject("Bullet");
    b->tag = "bullet";
    b->SetPosition(at + Vec3{0, 0.6f, 0});  // inside every pursuer's volume, the dog's too
    auto* c = b->Add<Collider>();
    c->shape = ColliderShape::Sphere;
    c->radius = 0.1f;
    return b;
  }

 private:
  TestWorld w_;
  bool loaded_ = false;
  const Pursuer* who_ = &kGrandpa;
};

inline float Flat(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

// Strictly inside the box seen from above.
inline bool InsideXZ(const Vec3& p, const Vec3& min, const Vec3& max) {
  return p.x > min.x && p.x < max.x && p.z > min.z && p.z < max.z;
}

// The names of the animation flags that are true, joined by spaces.
inline std::string TrueFlags(const SceneObject& o) {
  std::string s;
  for (auto& [name, on] : o.Get<Animator>()->params)
    if (on) s += (s.empty() ? "" : " ") + name;
  return s;
}

}  // namespace hh::test
