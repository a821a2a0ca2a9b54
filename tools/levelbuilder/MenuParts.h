// The screens' vocabulary: panels, labels, buttons and pictures of the UI overlay, laid out on
// the 1280 x 720 design screen. Positions are the element's centre as an offset from its anchor
// point (design pixels, y up); anchors are fractions of the parent (0,0 bottom left).
//
//   s.Add(MenuCanvas().Child(UiButton("BtnStart", {0.5, 0.5}, {0, -20}, {360, 90}, "START",
//                                     {{"MainMenu", "loadscnes1"}})));
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Builder.h"

namespace lb {

struct V2 {
  double x = 0, y = 0;
};
// A button's bound calls: (object name, operation).
using Calls = std::vector<std::pair<std::string, std::string>>;

inline const RGB kScreenBack{0.05, 0.045, 0.04};
inline const RGB kPanelBack{0.1, 0.09, 0.08, 0.96};
inline const RGB kButtonBack{0.32, 0.12, 0.08};
inline const RGB kButtonDim{0.2, 0.18, 0.16};
inline const RGB kInk{0.96, 0.92, 0.84};
inline const RGB kGold{0.95, 0.75, 0.35};

// "Canvas", the overlay root that the loading panel and the info box go under.
Obj MenuCanvas();
// The object that fills the text table in the chosen language; first in every screen scene.
Obj TextTableFiller();
// The ad bootstrap: the first screen of a run that carries it makes the single ad manager.
Obj AdBootstrap();
// A panel covering the whole of its parent.
Obj UiFullPanel(const std::string& name, const RGB& color);
Obj UiPanel(const std::string& name, V2 anchor, V2 pos, V2 size, const RGB& color);
Obj UiLabel(const std::string& name, V2 anchor, V2 pos, V2 size, const std::string& text,
            double fontSize, const RGB& color = kInk);
// A button; its text is its own label unless `labelName` names a child label that a script
// writes.
Obj UiButton(const std::string& name, V2 anchor, V2 pos, V2 size, const std::string& text,
             const Calls& calls, const RGB& color = kButtonBack, double fontSize = 34,
             const std::string& labelName = "");
// A picture: flat colour with an icon drawn over it ("check_on", "skull" ...; "" for none).
Obj UiImage(const std::string& name, V2 anchor, V2 pos, V2 size, const RGB& color,
            const std::string& picture = "");

}  // namespace lb
