// ShowReward: the reward display. It turns each outcome of a rewarded ad, left in the
// preference "reward" by the ad layer, into one message in its label and clears the preference;
// the message stays until the next outcome. An outcome left from an earlier run shows too.
#include "persistence/SaveLoadG.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

class ShowReward : public GameScript {
 public:
  static constexpr const char* kLoaded = "Loaded";
  static constexpr const char* kPaid = "Congratulation you got your reward";
  static constexpr const char* kFailed = "Sorry! Video failed to load";

  ObjectRef Result;  // the label the outcome is written into

  void OnFirstFrame() override { Write(kLoaded); }
  void OnFrame() override {
    Preferences& prefs = engine().prefs();
    const int reward = prefs.GetInt(kRewardPreference, kRewardNothing);
    if (reward != kRewardPaid && reward != kRewardFailed) return;
    Write(reward == kRewardPaid ? kPaid : kFailed);
    prefs.SetInt(kRewardPreference, kRewardNothing);
  }

 private:
  void Write(const char* text) const {
    if (SceneObject* label = Result.get())
      if (auto* ui = label->Get<UIElement>()) ui->text = text;
  }
};

HH_SCRIPT(ShowReward) {
  r.Field("Result", &ShowReward::Result);
}

}  // namespace hh
