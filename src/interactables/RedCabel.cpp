// RedCabel: the red cable. The wire cutters cut the power: in the house ("game") the camera on
// the house wall goes blind; in the yard ("game2") the boathouse door loses its lock current and
// its green lamp "CodeDoorGreen" lights. In any other scene the cable is just cut.
#include "core/VariblesGlobal.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"

namespace hh {

class RedCabel : public ToolFixture {
 public:
  RedCabel() : ToolFixture(GateOf("RedCabel")) {}
  std::string sceneName;    // the scene active at the first frame
  ObjectRef CodeDoorGreen;  // "game2" only: the lamp, dark until the power is cut

  void OnFirstFrame() override {
    sceneName = engine().activeSceneName();
    if (sceneName != "game2") CodeDoorGreen = {};  // the lamp is the yard's only
    if (SceneObject* lamp = CodeDoorGreen.get()) lamp->SetActive(false);
  }
  void TakeObject() override {
    if (sceneName == "game") {
      VariblesGlobal::Camera01 = 1;
    } else if (sceneName == "game2") {
      VariblesGlobal::game2_OpenDoor = 1;
      Instantiate("sound/SoundElectricalReset");
      if (SceneObject* lamp = CodeDoorGreen.get()) lamp->SetActive(true);
    }
    Destroy(&self());
  }
};

HH_SCRIPT(RedCabel) {
  ToolFixture::Describe(r);
  r.OptionalPartner("CodeDoorGreen", &RedCabel::CodeDoorGreen);
  r.Templates({"sound/SoundElectricalReset"});
}

}  // namespace hh
