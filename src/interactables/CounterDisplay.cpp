/*
 * Finds the label by name on every call, so no pointer to it is kept between counts.
 */
#include "interactables/CounterDisplay.h"

#include "platform/Engine.h"
#include "platform/UI.h"

namespace hh {

void SetCountLabel(Engine& engine, const std::string& labelName, int value) {
  SceneObject* label = engine.Find(labelName);
  if (!label) return;
  if (auto* ui = label->Get<UIElement>()) ui->text = std::to_string(value);
}

}  // namespace hh
