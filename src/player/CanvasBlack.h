// CanvasBlack: one black bar of the chapter-one opening ("UI/CanvasBlack"). The bar slides away
// from the middle of the screen; if it has not come within 4 units of the middle after
// TimeChapter seconds, it puts the chapter caption "Chapter1" under "CanvasBlack".
#pragma once

#include "platform/GameScript.h"

namespace hh {

class CanvasBlack : public GameScript {
 public:
  int Parametr = 0;           // 1: slides down, 2: slides up, other values: stays
  float Speed = 16.0f;        // screen units per second, replaced at the first frame
  bool StateChapter = false;  // the caption was shown or can no longer be shown
  float TimeChapter = 10.0f;  // seconds until the caption

  void OnFirstFrame() override;
  void OnFrame() override;

  // The bar's height: its UI offset from the middle of its parent (design pixels, y up), or
  // its world y when it is not a UI element.
  float Height() const;
  void SetHeight(float y);
};

}  // namespace hh
