// The hand template "Player/FPSHand": the hand object "FPSHand2" in front of the camera and,
// under it, every hand model of the held-object table, each the item's own world model held in
// its grip by a hand of its own (one row of the grip table per hand model).
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

// The hand models that have a grip, in table order.
std::vector<std::string> GripHandModels();
// The template's root: "FPSHand2" and its hand models.
Obj HandTemplate();

}  // namespace lb
