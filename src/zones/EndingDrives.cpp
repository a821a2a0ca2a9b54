// The drives of the ending scenes: the escape car speeding off along x, a vehicle at a constant
// speed, and the two chapter-two endings (canoe or bridge), of which only the one matching
// VariblesGlobal::game2_Final stays; each sweeps its camera over a look target.
#include <algorithm>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"

namespace hh {

namespace {

void PlaceXY(SceneObject* target, float x, float y) {
  if (!target) return;
  Vec3 p = target->position();
  target->SetPosition({x, y, p.z});
}

}  // namespace

// The escape car: gathers 3 units/s of speed each second up to 60.
class bmwx5 : public GameScript {
 public:
  static constexpr float kTopSpeed = 60.0f;
  float Speed = 0;
  void OnFrame() override {
    if (Speed > kTopSpeed) {
      Speed = kTopSpeed;  // this frame does not move
      return;
    }
    const float dt = deltaTime();
    Speed += 3.0f * dt;
    self().Translate({Speed * dt, 0, 0});
  }
};

// A vehicle at a constant speed along x (negative drives toward -x).
class game2FinishTaxi : public GameScript {
 public:
  float Xpos = 0;
  float Speed = 0;
  void OnFirstFrame() override { Xpos = self().position().x; }
  void OnFrame() override {
    Xpos += Speed * deltaTime();
    const Vec3 p = self().position();
    self().SetPosition({Xpos, p.y, p.z});
  }
};

// The canoe ending: the canoe sails to "SphereCanoe" while the camera sweeps 4 s one way,
// pauses 3 s and sweeps 3 s back.
class Game2Canoe : public GameScript {
 public:
  NavAgent* navMeshAgent = nullptr;
  ObjectRef CameraCanoe, CameraLookCanoe;
  float Timer1 = 4.0f, Timer2 = 3.0f, Timer3 = 3.0f;
  float CamX1 = 0, CamY1 = 0;
  int State1 = 0, State2 = 1, State3 = 1;

  void OnFirstFrame() override {
    if (VariblesGlobal::game2_Final != 0) {
      DestroyNow(&self());
      return;
    }
    navMeshAgent = self().Get<NavAgent>();
    if (SceneObject* goal = Find("SphereCanoe"); goal && navMeshAgent)
      navMeshAgent->SetDestination(goal->position());
    if (SceneObject* cam = Find("CameraCanoe")) CameraCanoe = cam->ref();
    SceneObject* look = Find("CameraLookCanoe");
    if (!look) return;
    CameraLookCanoe = look->ref();
    CamX1 = look->position().x;
    CamY1 = look->position().y;
  }
  void OnFrame() override {
    const float dt = deltaTime();
    SceneObject* look = CameraLookCanoe.get();
    if (State1 == 0) {
      Timer1 -= dt;
      if (Timer1 > 0) {
        CamX1 += -40.0f * dt;
        CamY1 += 1.0f * dt;
        PlaceXY(look, CamX1, CamY1);
      } else {
        State1 = 1;
        State2 = 0;
      }
    }
    if (State2 == 0) {
      Timer2 -= dt;
      if (Timer2 < 0) {
        State2 = 1;
        State3 = 0;
      }
    }
    if (State3 == 0) {
      Timer3 -= dt;
      if (Timer3 > 0) {
        CamX1 += 48.0f * dt;
        CamY1 += -2.0f * dt;
        PlaceXY(look, CamX1, CamY1);
      }
    }
    if (SceneObject* cam = CameraCanoe.get(); cam && look) cam->LookAt(look->position());
  }
};

// The bridge ending: the figure walks to "SphereWalk"; the camera sweeps for 2 s, then follows
// the police car.
class game2WalkFinish : public GameScript {
 public:
  NavAgent* navMeshAgent = nullptr;
  ObjectRef CameraLookWalk, CameraWalk, CopCar;
  float Timer1 = 2.0f;
  float CamX1 = 0, CamY1 = 0;
  int State1 = 0, State2 = 1;

  void OnFirstFrame() override {
    if (VariblesGlobal::game2_Final != 1) {
      DestroyNow(&self());
      return;
    }
    navMeshAgent = self().Get<NavAgent>();
    if (SceneObject* goal = Find("SphereWalk"); goal && navMeshAgent)
      navMeshAgent->SetDestination(goal->position());
    if (SceneObject* cam = Find("CameraWalk")) CameraWalk = cam->ref();
    if (SceneObject* car = Find("CopCar")) CopCar = car->ref();
    SceneObject* look = Find("CameraLookWalk");
    if (!look) return;
    CameraLookWalk = look->ref();
    CamX1 = look->position().x;
    CamY1 = look->position().y;
  }
  void OnFrame() override {
    const float dt = deltaTime();
    SceneObject* look = CameraLookWalk.get();
    if (State1 == 0) {
      Timer1 -= dt;
      if (Timer1 > 0) {
        CamX1 += -30.0f * dt;
        CamY1 += 1.0f * dt;
        PlaceXY(look, CamX1, CamY1);
      } else {
        State1 = 1;
        State2 = 0;
      }
    }
    if (State2 == 0 && look && CopCar.get()) look->SetPosition(CopCar->position());
    if (SceneObject* cam = CameraWalk.get(); cam && look) cam->LookAt(look->position());
  }
};

HH_SCRIPT(bmwx5) {}
HH_SCRIPT(game2FinishTaxi) {
  r.Field("Speed", &game2FinishTaxi::Speed);
}
HH_SCRIPT(Game2Canoe) {
  r.Finds({"SphereCanoe", "CameraCanoe", "CameraLookCanoe"});
}
HH_SCRIPT(game2WalkFinish) {
  r.Finds({"SphereWalk", "CameraWalk", "CameraLookWalk", "CopCar"});
}

}  // namespace hh
