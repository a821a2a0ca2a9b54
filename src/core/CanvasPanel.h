// Screen panels and icons made at run time: a copy of a template, given a fixed name (other
// scripts test for it by that name) and put under the overlay object "Canvas" without keeping
// its world placement, so the canvas lays it out.
//
//   if (SceneObject* icon = AddToCanvas(engine(), "UI/IcoCamera", "IcoCamera")) ...
#pragma once

#include <string>

namespace hh {

class Engine;
class SceneObject;

inline constexpr const char* kCanvasName = "Canvas";

// The named copy under "Canvas" (at the root when the scene has no canvas), or null when the
// template is missing (the error is logged).
SceneObject* AddToCanvas(Engine& engine, const std::string& path, const std::string& name);

}  // namespace hh
