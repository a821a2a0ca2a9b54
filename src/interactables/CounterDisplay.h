// Small helpers of the counting pick-ups: the count labels on the overlay.
#pragma once

#include <string>

namespace hh {

class Engine;

// Writes `value` in decimal into the UI text of the active scene object `labelName`; does
// nothing when there is no such object (the count still counts).
void SetCountLabel(Engine& engine, const std::string& labelName, int value);

}  // namespace hh
