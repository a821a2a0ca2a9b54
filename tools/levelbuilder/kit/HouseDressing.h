// The chapter-one house dressed with the model kit: windows, the gable roof, the stair's
// handrail, ceiling beams, lamps, pictures and pumpkins. Look only: nothing here has a collider.
#pragma once

#include "Builder.h"

namespace lb {

void DressChapterOneHouse(Scene& s);

}  // namespace lb
