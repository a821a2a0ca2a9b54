// The board and the gap it covers: the saw frees a board ("gm_wood", then taken as "Wood"),
// and the board laid over the gap in the floor becomes the plank "set_wood" that bridges it.
#include "core/VariblesGlobal.h"
#include "interactables/ToolFixture.h"
#include "platform/Components.h"
#include "platform/Engine.h"

namespace hh {

// The board nailed high up: sawing it off shows the loose board below and removes this one.
class Wood : public ToolFixture {
 public:
  Wood() : ToolFixture(GateOf("Wood")) {}
  ObjectRef gm_wood;  // "gm_wood", hidden until sawn off

  void OnFirstFrame() override {
    if (SceneObject* w = gm_wood.get()) w->SetActive(false);
  }
  void TakeObject() override {
    if (SceneObject* w = gm_wood.get()) w->SetActive(true);
    DestroyNow(&self());  // gone within this frame: no second tap reaches it
  }
};

// The gap: laying the board uses it up (the hand does not put it back into the world, because
// "set_wood" is now there); the gap turns invisible but keeps its collider.
class ActionWood : public ToolFixture {
 public:
  ActionWood() : ToolFixture(GateOf("ActionWood")) {}
  ObjectRef set_wood;  // "set_wood", hidden until the board is laid

  void OnFirstFrame() override {
    if (SceneObject* s = set_wood.get()) s->SetActive(false);
  }
  void TakeObject() override {
    VariblesGlobal::SelectObject = "";
    if (auto* mesh = self().Get<MeshRenderer>()) mesh->enabled = false;
    if (SceneObject* s = set_wood.get()) s->SetActive(true);
  }
};

HH_SCRIPT(Wood) {
  ToolFixture::Describe(r);
  r.Partner("gm_wood", &Wood::gm_wood);
}
HH_SCRIPT(ActionWood) {
  ToolFixture::Describe(r);
  r.Partner("set_wood", &ActionWood::set_wood);
}

}  // namespace hh
