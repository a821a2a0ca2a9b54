// What each tappable fixture of the game asks of the player, as the autopilot knows it: the item
// to hold when tapping it, its reach, and what makes it stand in the way. Doors with a key read
// their key from the scene (`Door.LockNameKey`); the rest is the rule of the fixture's script.
#pragma once

#include <string>

namespace hh {

class GameScript;
class SceneObject;

enum class FixtureKind {
  Door,       // opens on a tap; blocks the way while closed
  Breakable,  // goes away when broken; blocks the way while it stands
  Gap,        // a hole that a board covers; blocks the way while uncovered
  Releaser,   // frees or shows another object (the board on the shelf, the broken ladder)
  PowerCut,   // cutting it lets the powered door open
  Climb,      // carries the player up
};

enum class FixtureNeed {
  Nothing,
  HeldItem,  // the item named by `tool` in the hand at the tap
  Code,      // the keypad code typed first
  Power,     // the power cut first (the red cable)
  Nails,     // the nails found first, and the hammer in the hand
};

struct FixtureRule {
  const char* script;
  FixtureKind kind;
  FixtureNeed need;
  const char* tool;      // held-object name for HeldItem and Nails; "" otherwise
  float reach;           // metres, from the player body to the fixture's origin
  const char* releases;  // Releaser: the object it shows ("" for none)
};

// The rule of a script type, or null when the script is no fixture.
const FixtureRule* FindFixtureRule(const std::string& script);
// The first fixture script on the object with its rule, or null.
GameScript* FixtureScriptOf(const SceneObject& obj, const FixtureRule** rule);

// Whether the fixture on `obj` still stands in the way now (a closed door, an unbroken barrel,
// an uncovered gap).
bool FixtureBlocks(const SceneObject& obj, const GameScript& script, const FixtureRule& rule);
// The held-object name a tap on it needs now: the key of a locked door, the tool of the rule;
// "" when an empty or any hand will do.
std::string FixtureTool(const GameScript& script, const FixtureRule& rule);

}  // namespace hh
