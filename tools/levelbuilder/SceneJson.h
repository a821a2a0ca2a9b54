// The builder's JSON layout: objects indented two spaces a level, arrays of plain values
// (positions, rotations, colours, sizes, masks) on one line, so a scene reads as a list of
// objects and a diff shows the number that changed.
//
//   std::string text = lb::WriteSceneJson(scene.ToJson());  // ends with a newline
#pragma once

#include <string>

#include "Builder.h"

namespace lb {

std::string WriteSceneJson(const json& doc);

}  // namespace lb
