/*
 * Reads back what a screen left behind: a label's text, or a marker string when it has none, and
 * the save file.
 */
#include "ScreenWorld.h"

#include "platform/Storage.h"
#include "platform/UI.h"

namespace hh::test {

std::string ScreenWorld::Label(const std::string& name) {
  SceneObject* o = engine().FindAny(name);
  UIElement* ui = o ? o->Get<UIElement>() : nullptr;
  return ui ? ui->text : "<missing " + name + ">";
}

std::string ScreenWorld::SaveFile() {
  std::string s;
  ReadTextFile(dataDir() + "/progress/save.txt.json", s);
  return s;
}

}  // namespace hh::test
