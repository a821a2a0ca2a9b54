// The character screen ("infocharacter"): the three pursuers one at a time, each a copy of its
// play model turning slowly (40 degrees a second) while it walks on the spot. ChInfoMain's buttons
// pick the model; each model's display script starts its walk, hides the model's catch camera and
// keeps the turn angle while the model is hidden.
#pragma once

#include <string>

#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

class AudioSource;

class ChInfoMain : public GameScript {
 public:
  ObjectRef Ma, Pa, Dog, Son;
  void OnFirstFrame() override;
  void SelectMa();
  void SelectPa();
  void SelectDog();
  void SelectSon();
  void HideAll();
  void BackMenu();

 private:
  void ShowOnly(const ObjectRef& model);
};

// What differs between the three display scripts.
struct ChInfoModelRow {
  const char* catchCamera;
  const char* params[5];  // cleared before each request
  const char* startAnimation;
  bool muteSteps;
  const char* startLog;  // a developer log line at the first frame, "" for none
};

class ChInfoModel : public GameScript {
 public:
  static constexpr float kTurnSpeed = 40.0f;  // degrees per second
  AudioSource* StepSound = nullptr;
  ObjectRef CatchCamera;
  std::string AnimT2;
  float Yrot = 0;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnFrame() override;
  void SetAnimate(const std::string& AnimT);

 protected:
  virtual const ChInfoModelRow& row() const = 0;
};

class ChInfoMa : public ChInfoModel {
  const ChInfoModelRow& row() const override;
};
class ChInfoPa : public ChInfoModel {
  const ChInfoModelRow& row() const override;
};
class ChInfoDog : public ChInfoModel {
  const ChInfoModelRow& row() const override;
};

}  // namespace hh
