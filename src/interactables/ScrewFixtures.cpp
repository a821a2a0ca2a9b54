// The screws of the four screw groups. Each screw the wrench takes out counts for its group;
// the fourth frees the group's panel: the lids "Krishka" (groups 1 and 2) drop, the panels
// "Dver" and "Dver2" (groups 3 and 4) are pushed in the way the player faces with a crash.
// A freed panel disappears 2 s later. The groups count apart, in any order of screws.
//
// A panel that is already gone when its group's fourth (or a later) screw comes out is simply
// not there to free: the screw goes as usual and nothing else happens.
#include "core/VariblesGlobal.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/Destroy.h"

namespace hh {

namespace {

struct ScrewGroup {
  int* removed;       // screws of this group taken out so far (VariblesGlobal)
  const char* panel;  // the scene object the fourth screw frees
  bool pushed;        // pushed in the player's facing direction with a crash, or just dropped
};

constexpr int kScrewsPerPanel = 4;
constexpr float kPanelPush = 100.0f;      // newtons, for one physics step
constexpr float kPanelLifetime = 2.0f;    // seconds from freeing to removal
using V = VariblesGlobal;

// clang-format off
const ScrewGroup kGroup1 = {&V::Wrench,  "Krishka", false};
const ScrewGroup kGroup2 = {&V::Wrench2, "Krishka", false};
const ScrewGroup kGroup3 = {&V::Wrench3, "Dver",    true};
const ScrewGroup kGroup4 = {&V::Wrench4, "Dver2",   true};
// clang-format on

}  // namespace

class Screw : public ToolFixture {
 public:
  Screw(const char* script, const ScrewGroup& group) : ToolFixture(GateOf(script)), group_(group) {}

  void TakeObject() override {
    if (++*group_.removed >= kScrewsPerPanel)
      if (SceneObject* panel = Find(group_.panel)) Free(*panel);
    Destroy(&self());
  }

 private:
  void Free(SceneObject& panel) {
    // A panel that is already falling (the other lid group found the same lid) keeps its body.
    RigidBody* body = panel.Get<RigidBody>();
    if (!body) body = panel.Add<RigidBody>();
    if (group_.pushed) {
      if (SceneObject* p = tap.player()) body->AddForce(p->forward() * kPanelPush);
      Instantiate("sound/SoundDoorCrash");
    }
    if (!panel.Get<hh::Destroy>()) panel.Add<hh::Destroy>()->DestroyTimer = kPanelLifetime;
  }

  const ScrewGroup& group_;
};

class screwObject : public Screw {
 public:
  screwObject() : Screw("screwObject", kGroup1) {}
};
class screwObject2 : public Screw {
 public:
  screwObject2() : Screw("screwObject2", kGroup2) {}
};
class screwObject3 : public Screw {
 public:
  screwObject3() : Screw("screwObject3", kGroup3) {}
};
class screwObject4 : public Screw {
 public:
  screwObject4() : Screw("screwObject4", kGroup4) {}
};

HH_SCRIPT(screwObject) {
  ToolFixture::Describe(r);
}
HH_SCRIPT(screwObject2) {
  ToolFixture::Describe(r);
}
HH_SCRIPT(screwObject3) {
  ToolFixture::Describe(r);
  r.Templates({"sound/SoundDoorCrash"});
}
HH_SCRIPT(screwObject4) {
  ToolFixture::Describe(r);
  r.Templates({"sound/SoundDoorCrash"});
}

}  // namespace hh
