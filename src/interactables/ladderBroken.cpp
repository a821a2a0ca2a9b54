// ladderBroken: the broken ladder to the barn loft. The hammer and the nails mend it: the whole
// ladder "ladderLong811u82" appears and this one goes. Hammer and nails stay where they are.
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"

namespace hh {

class ladderBroken : public ToolFixture {
 public:
  ladderBroken() : ToolFixture(GateOf("ladderBroken")) {}
  ObjectRef set_ladderLong;  // "ladderLong811u82", hidden until the repair

  void OnFirstFrame() override {
    if (SceneObject* l = set_ladderLong.get()) l->SetActive(false);
  }
  void TakeObject() override {
    Instantiate("Sound/SoundComplete");
    if (SceneObject* l = set_ladderLong.get()) l->SetActive(true);
    Destroy(&self());
  }
};

HH_SCRIPT(ladderBroken) {
  ToolFixture::Describe(r);
  r.Partner("ladderLong811u82", &ladderBroken::set_ladderLong);
  r.Templates({"Sound/SoundComplete"});
}

}  // namespace hh
