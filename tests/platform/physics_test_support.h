// Small worlds for the physics tests: objects with colliders built in code, and a script that
// writes down every physics event its object hears.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace hh::test {

// Lines such as "Zone enter Box" (object heard, event, other object), shared by all recorders.
class EventRecorder : public GameScript {
 public:
  explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnZoneEnter(Collider& other) override { Write("enter", other); }
  void OnZoneExit(Collider& other) override { Write("exit", other); }
  void OnContact(const Contact& c) override {
    Write("contact", *c.other);
    contacts.push_back(c);
  }
  void OnMoverHit(const MoverHit& h) override {
    Write("hit", *h.collider);
    hits.push_back(h);
  }
  std::vector<Contact> contacts;
  std::vector<MoverHit> hits;

 private:
  void Write(const char* what, Collider& other) {
    log_->push_back(object().name() + " " + what + " " + other.object().name());
  }
  std::vector<std::string>* log_;
};

// Walks the object's mover at `velocity` (metres per second) every physics step, under gravity
// while airborne and pressed to the ground while grounded, as the player's controller does.
class WalkScript : public GameScript {
 public:
  Vec3 velocity{0};
  uint32_t lastFlags = 0;
  void OnPhysicsStep() override {
    auto* m = object().Get<CharacterMover>();
    fall_ = m->isGrounded() ? -2.0f : fall_ - 9.81f * deltaTime();
    lastFlags = m->Move((velocity + Vec3(0, fall_, 0)) * deltaTime());
  }

 private:
  float fall_ = 0;
};

class PhysicsWorldTest : public ::testing::Test {
 public:
  Engine& engine() { return world_.engine(); }
  PhysicsWorld& physics() { return engine().physics(); }
  // An object at `position` with a collider whose settings `setup` fills in.
  template <class F>
  SceneObject* Make(const std::string& name, const Vec3& position, F&& setup) {
    SceneObject* o = engine().CreateObject(name);
    o->SetPosition(position);
    auto* c = o->Add<Collider>();
    setup(*c);
    return o;
  }
  SceneObject* Box(const std::string& name, const Vec3& position, const Vec3& size,
                   bool trigger = false) {
    return Make(name, position, [&](Collider& c) {
      c.size = size;
      c.isTrigger = trigger;
    });
  }
  SceneObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
  // The player rig: "FPSController" with the mover on the player-body layer, its feet at
  // `feet`, and the solid head sphere "PlayerHead" on the default layer.
  SceneObject* Player(const Vec3& feet, float radius = 0.4f) {
    SceneObject* body = engine().CreateObject("FPSController");
    body->tag = "Player";
    body->layer = kLayerPlayerBody;
    body->SetPosition(feet);
    auto* m = body->Add<CharacterMover>();
    m->radius = radius;
    SceneObject* head = engine().CreateObject("PlayerHead", body);
    head->SetLocalPosition({0, 1.6f, 0});
    auto* h = head->Add<Collider>();
    h->shape = ColliderShape::Sphere;
    h->radius = 0.25f;
    return body;
  }
  EventRecorder* Record(SceneObject* o) { return o->Add<EventRecorder>(&log); }
  void Frames(int n, float dt = 1.0f / 60) { world_.Step(n, dt); }
  // Log lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  // Declared first: the world's teardown still delivers exits that the recorders write here.
  std::vector<std::string> log;
  TestWorld world_;
};

}  // namespace hh::test
