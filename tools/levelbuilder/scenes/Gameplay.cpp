// Chapter one, the story start: the ground floor of the house and its porch, in the yard with
// the car. The house spans x -10..10 and z -8..8 (metres), floor at y 0, walls 3 high; the porch
// lies south of the front door, and the car stands in the yard further south.
#include "HouseParts.h"

namespace lb {

Scene BuildGameplay() {
  Scene s("gameplay");
  AddHouseGroundFloor(s);
  AddYard(s);
  return s;
}

}  // namespace lb
