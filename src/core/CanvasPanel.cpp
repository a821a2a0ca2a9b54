/*
 * Instantiates a template, names the copy, then parents it to the canvas; a missing template gives
 * null.
 */
#include "core/CanvasPanel.h"

#include "platform/Engine.h"

namespace hh {

SceneObject* AddToCanvas(Engine& engine, const std::string& path, const std::string& name) {
  SceneObject* obj = engine.Instantiate(path);
  if (!obj) return nullptr;
  obj->SetName(name);
  obj->SetParent(engine.Find(kCanvasName), false);
  return obj;
}

}  // namespace hh
