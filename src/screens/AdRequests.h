// Where the screens ask the single ad manager for an interstitial: the settings icon, the end
// of the instructions, the death counter and the chapter screen's delayed play.
#pragma once

namespace hh {

class Engine;

// Asks the ad manager for an interstitial (its own delay counts real time, so a request made
// while the game is paused still runs).
void RequestInterstitial(Engine& engine);
// Requests made since the program started (tests read it).
int InterstitialRequests();

}  // namespace hh
