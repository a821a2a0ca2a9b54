/*
 * Shows short messages and the loading panel on the canvas; the message text travels through
 * VariblesGlobal to the script on the box, which copies it to the label on its first frame.
 */
#include "core/InfoBox.h"

#include "core/CanvasPanel.h"
#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"

namespace hh {

void ShowInfoBox(Engine& engine, const std::string& text) {
  if (engine.Find("infobox")) return;  // a box is showing: the message is lost
  // Set before the box exists, because its script reads the text from there.
  VariblesGlobal::infoboxText = text;
  AddToCanvas(engine, "UI/infobox", "infobox");
}

void ShowLoadingPanel(Engine& engine) {
  AddToCanvas(engine, "UI/PanelLoad", "PanelLoad");
}

void infoboxText::OnFirstFrame() {
  if (SceneObject* label = Find("infoboxText"))
    if (auto* ui = label->Get<UIElement>()) ui->text = VariblesGlobal::infoboxText;
}

void infoboxText::OnFrame() {
  TimeLeft -= deltaTime();
  if (TimeLeft <= 0.0f) engine().Destroy(&self());
}

HH_SCRIPT(infoboxText) {
  r.Field("TimeLeft", &infoboxText::TimeLeft);
  r.Finds({"infoboxText"});
}

}  // namespace hh
