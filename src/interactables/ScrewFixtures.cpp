// The screws of the four screw groups. Each screw the wrench takes out counts for its group;
// the fourth frees the group's panel: the lids "Krishka" (groups 1 and 2) drop, the panels
// "Dver" and "Dver2" (groups 3 and 4) are pushed in the way the player faces with a crash.
// A freed panel disappears 2 s later. The groups count apart, in any order of screws.
//
// A house has two lids of the same name: a lid group frees the nearest lid that is not already
// falling, so the second lid opens too and the screws never drop the other group's lid. A panel
// that is already gone (or falling) when its group's fourth or a later screw comes out is not
// there to free: the screw goes as usual and nothing else happens.
#include "core/VariblesGlobal.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/Destroy.h"

namespace hh {

namespace {
constexpr int kScrewsPerPanel = 4;
constexpr float kPanelPush = 100.0f;    // newtons, for one physics step
constexpr float kPanelLifetime = 2.0f;  // seconds from freeing to removal
}  // namespace

struct ScrewRow {
  const char* script;
  int* removed;       // screws of this group taken out so far (VariblesGlobal)
  const char* panel;  // the scene object the fourth screw frees
  bool pushed;        // pushed in the player's facing direction with a crash, or just dropped
  bool sharedName;    // several panels carry the name: the nearest loose one is meant
};

class Screw : public ToolFixture {
 public:
  using Row = ScrewRow;
  explicit Screw(const Row& row) : ToolFixture(GateOf(row.script)), row_(row) {}

  void TakeObject() override {
    if (++*row_.removed >= kScrewsPerPanel)
      if (SceneObject* panel = LoosePanel()) Free(*panel);
    Destroy(&self());
  }

 private:
  static bool Falling(const SceneObject& panel) { return panel.Get<RigidBody>() != nullptr; }

  // The panel this screw holds: the nearest active one of the group's name that is not falling.
  SceneObject* LoosePanel() const {
    if (!row_.sharedName) {
      SceneObject* panel = Find(row_.panel);
      return panel && !Falling(*panel) ? panel : nullptr;
    }
    SceneObject* best = nullptr;
    float bestDistance = 0;
    for (SceneObject* o : engine().AllObjects()) {
      if (o->name() != row_.panel || o->destroyed() || o->destroyPending() ||
          !o->activeInHierarchy() || Falling(*o))
        continue;
      const float d = Distance(o->position(), self().position());
      if (!best || d < bestDistance) best = o, bestDistance = d;
    }
    return best;
  }

  void Free(SceneObject& panel) {
    auto* body = panel.Add<RigidBody>();
    if (row_.pushed) {
      if (SceneObject* p = tap.player()) body->AddForce(p->forward() * kPanelPush);
      Instantiate("sound/SoundDoorCrash");
    }
    panel.Add<hh::Destroy>()->DestroyTimer = kPanelLifetime;
  }

  const Row& row_;
};

using V = VariblesGlobal;

// clang-format off
constexpr ScrewRow kScrews[] = {
  // script          counter      panel      pushed  shared name
  {"screwObject",    &V::Wrench,  "Krishka", false,  true},
  {"screwObject2",   &V::Wrench2, "Krishka", false,  true},
  {"screwObject3",   &V::Wrench3, "Dver",    true,   false},
  {"screwObject4",   &V::Wrench4, "Dver2",   true,   false},
};
// clang-format on

HH_SCRIPT_ROWS(Screw, kScrews) {
  ToolFixture::Describe(r);
  if (row.pushed) r.Templates({"sound/SoundDoorCrash"});
}

}  // namespace hh
