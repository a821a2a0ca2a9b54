// IcoDropDown: the drop icon. Its button empties the hand; the hand (MeHuman) puts the object
// back into the world in its next frame.
#pragma once

#include "platform/GameScript.h"

namespace hh {

class IcoDropDown : public GameScript {
 public:
  void ClickIco();
};

}  // namespace hh
