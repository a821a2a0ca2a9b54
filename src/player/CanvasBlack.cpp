#include "player/CanvasBlack.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

namespace {

constexpr float kMiddleBand = 4.0f;  // screen units around the middle where a bar stops

}  // namespace

void CanvasBlack::OnFirstFrame() {
  // Whole units per second: a 1080-pixel screen gives 36, a 1079-pixel one 35.
  Speed = static_cast<float>(engine().device().screenHeight / 30);
}

void CanvasBlack::OnFrame() {
  TimeChapter -= deltaTime();
  if (TimeChapter <= 0.0f && !StateChapter) {
    StateChapter = true;
    if (SceneObject* caption = Instantiate("UI/Chapter1")) {
      caption->SetName("Chapter1");
      caption->SetParent(Find("CanvasBlack"), false);
    }
  }

  const float y = Height();
  if (std::fabs(y) > kMiddleBand) {
    if (Parametr == 1) SetHeight(y - Speed * deltaTime());
    if (Parametr == 2) SetHeight(y + Speed * deltaTime());
  } else {
    StateChapter = true;  // a bar at the middle means the opening is over: no caption
  }
}

float CanvasBlack::Height() const {
  if (auto* ui = self().Get<UIElement>()) return ui->position.y;
  return self().position().y;
}

void CanvasBlack::SetHeight(float y) {
  if (auto* ui = self().Get<UIElement>()) {
    ui->position.y = y;
    return;
  }
  Vec3 p = self().position();
  p.y = y;
  self().SetPosition(p);
}

HH_SCRIPT(CanvasBlack) {
  r.Field("Parametr", &CanvasBlack::Parametr);
  r.Field("Speed", &CanvasBlack::Speed);
  r.Field("StateChapter", &CanvasBlack::StateChapter);
  r.Field("TimeChapter", &CanvasBlack::TimeChapter);
  r.Finds({"CanvasBlack"});
  r.Templates({"UI/Chapter1"});
}

}  // namespace hh
