// TapToTake: the tap rule every world interactable shares (pick-ups, doors, fixtures).
//
// A press counts when the player body "FPSController" stands within reach of the tapped object
// (straight-line distance between the two world positions, all three axes). The release counts
// when it comes at most 0.3 s after the last counted press, is not on the drop icon (for the
// scripts that guard against it) and the player is still within reach. Then the script runs its
// action.
//
// A script embeds one as `tap`, forwards its hooks and registers the player body as its partner:
//
//   class Crowbar : public GameScript {
//     TapToTake tap{*this};                       // reach 3 m, window on, no drop-icon guard
//     void OnTapDown() override { tap.Press(); }
//     void OnTapUp() override { if (tap.Release()) TakeObject(); }
//   };
//   HH_SCRIPT(Crowbar) { TapToTake::Describe(r); }
//
// Scripts with conditions at the press use the parts: InReach(), then MarkPress().
#pragma once

#include "platform/GameScript.h"
#include "platform/SceneObject.h"
#include "platform/ScriptRegistry.h"

namespace hh {

struct TapRule {
  float reach = 3.0f;          // metres; a distance equal to the reach passes
  bool window = true;          // false: the release may come any time after the press
  bool dropIconGuard = false;  // true: a release on the selected drop icon is ignored
};

class TapToTake {
 public:
  static constexpr float kDefaultReach = 3.0f;   // metres
  static constexpr float kReleaseWindow = 0.3f;  // seconds; exactly 0.3 passes
  static constexpr const char* kPlayerName = "FPSController";
  static constexpr const char* kDropIconName = "IcoDropDown";

  explicit TapToTake(GameScript& owner, TapRule rule = {}) : rule(rule), owner_(owner) {}
  TapToTake(const TapToTake&) = delete;
  TapToTake& operator=(const TapToTake&) = delete;

  // The player body as the partner of a script that holds its rule as `tap`: found before the
  // script's first frame. Without a player no press or release ever passes.
  template <class T>
  static void Describe(ScriptBuilder<T>& r) {
    r.Partner(kPlayerName, [](T& s) -> ObjectRef& { return s.tap.Player; });
  }
  // Looks the player body up now (for a rule that is not registered as above).
  void FindPlayer();
  SceneObject* player() const { return Player.get(); }

  // Metres from the player body to the owner's object; infinity without a player.
  float Distance() const;
  bool InReach() const { return Distance() <= rule.reach; }

  // Remembers the press time (seconds since start) for the release window.
  void MarkPress();
  // The plain press: reach test, then MarkPress. True when the press counted.
  bool Press();

  // Release parts, in the order the release runs them.
  // Sets ClickUI: the pointer is over the UI and the selected element is the drop icon.
  bool ReleasedOnDropIcon();
  // At most 0.3 s since the last counted press. False while no press has ever counted.
  bool WithinWindow() const;
  // The plain release: drop-icon guard (when the rule has it), window (when the rule has it),
  // reach. True when the owner should run its action.
  bool Release();

  TapRule rule;
  ObjectRef Player;      // the player body "FPSController"
  double clickTime = 0;  // seconds since start at the last counted press
  bool ClickUI = false;  // the last release landed on the drop icon
  bool everPressed = false;

 private:
  GameScript& owner_;
};

}  // namespace hh
