// The recipe of every clip the game plays: the sound templates (copied by path, e.g.
// "Sound/SoundPut") and the clips that audio sources in the scenes play ("clips/footstep1").
#pragma once

#include <vector>

#include "Synth.h"

namespace hh::soundgen {

// Every clip, in a fixed order.
const std::vector<ClipRecipe>& Recipes();

}  // namespace hh::soundgen
