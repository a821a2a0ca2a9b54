// DebrisSettle: on the root of a debris template (the heaps of a broken barrel, box or wall).
// The pieces under it are loose rigid bodies that fall and tumble. A piece that has stayed put
// for a second (moved less than 2 cm and turned less than 3 degrees, whatever it jittered in
// between) is frozen where it lies (made kinematic), so a heap never creeps and costs the
// physics step nothing once it has come to rest. A piece still moving after 8 s (wedged,
// rocking) is frozen as it is. When every piece is frozen the script switches off.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

// Degrees between two rotations, from the vector part of the difference (precise when small).
float TurnBetween(const Quat& a, const Quat& b) {
  const Quat d = a * glm::inverse(b);
  const float sinHalf = std::min(1.0f, glm::length(Vec3(d.x, d.y, d.z)));
  return glm::degrees(2.0f * std::asin(sinHalf));
}

}  // namespace

class DebrisSettle : public GameScript {
 public:
  static constexpr float kWindow = 1.0f;       // seconds a piece must stay put
  static constexpr float kStillMove = 0.02f;   // metres it may wander in that time
  static constexpr float kStillTurn = 3.0f;    // degrees it may turn in that time
  static constexpr float kLongestFall = 8.0f;  // seconds after which every piece is frozen

  void OnFirstFrame() override {
    for (SceneObject* child : self().children())
      if (auto* body = child->Get<RigidBody>(); body && !body->isKinematic())
        pieces_.push_back({child->ref(), child->position(), child->rotation(), 0.0f});
  }

  void OnFrame() override {
    const float dt = deltaTime();
    if (dt <= 0) return;  // paused: nothing moves, nothing settles
    age_ += dt;
    bool anyLoose = false;
    for (Piece& p : pieces_) {
      SceneObject* obj = p.object.get();
      RigidBody* body = obj ? obj->Get<RigidBody>() : nullptr;
      if (!body || body->isKinematic()) continue;
      const bool stayed = Distance(obj->position(), p.windowPosition) < kStillMove &&
                          TurnBetween(obj->rotation(), p.windowRotation) < kStillTurn;
      if (!stayed) {  // still on the move: a new window starts here
        p.windowPosition = obj->position();
        p.windowRotation = obj->rotation();
        p.stillFor = 0;
      } else {
        p.stillFor += dt;
      }
      if (p.stillFor >= kWindow || age_ >= kLongestFall)
        body->SetKinematic(true);
      else
        anyLoose = true;
    }
    if (!anyLoose) SetEnabled(false);
  }

 private:
  struct Piece {
    ObjectRef object;
    Vec3 windowPosition;  // where the piece was when its stillness window began
    Quat windowRotation;
    float stillFor;  // seconds within the window so far
  };
  std::vector<Piece> pieces_;
  float age_ = 0;  // seconds since the heap appeared
};

HH_SCRIPT(DebrisSettle) {}

}  // namespace hh
