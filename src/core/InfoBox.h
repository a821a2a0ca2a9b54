// The two overlays many scripts share: the info box (one short message at a time, 5 seconds)
// and the loading panel shown right before a scene change.
#pragma once

#include <string>

#include "platform/GameScript.h"

namespace hh {

class Engine;

// Shows `text` in the info box unless one is showing already; then the message is dropped.
void ShowInfoBox(Engine& engine, const std::string& text);
// Puts one more loading panel ("PanelLoad") on the overlay; it goes with the scene.
void ShowLoadingPanel(Engine& engine);

// The script on the box ("UI/infobox"): shows the text, then removes the box after TimeLeft.
class infoboxText : public GameScript {
 public:
  float TimeLeft = 5.0f;  // seconds the box stays
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace hh
