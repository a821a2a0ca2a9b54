// RadioAchiv: the radio in the workshop. Its sound plays from the start at volume 0; each tap
// switches it on (volume 1) or off again. The first switch-on earns the radio achievement and
// saves the progress, once. A press of any length counts: the release needs only the reach.
#include "core/VariblesGlobal.h"
#include "interactables/TapToTake.h"
#include "persistence/SaveLoadG.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

class RadioAchiv : public GameScript {
 public:
  AudioSource* AudioSource1 = nullptr;  // the radio's own sound
  TapToTake tap{*this, {.window = false}};

  void OnFirstFrame() override {
    AudioSource1 = self().Get<AudioSource>();
    if (AudioSource1) AudioSource1->volume = 0.0f;
  }
  void OnTapDown() override { tap.Press(); }
  void OnTapUp() override {
    if (tap.InReach()) TakeObject();
  }

  void TakeObject() {
    if (VariblesGlobal::Achievement4 == 0) {
      VariblesGlobal::Achievement4 = 1;
      SaveLoadG::SaveData(engine());
    }
    if (AudioSource1) AudioSource1->volume = AudioSource1->volume == 0.0f ? 1.0f : 0.0f;
  }
};

HH_SCRIPT(RadioAchiv) {
  TapToTake::Describe(r);
}

}  // namespace hh
