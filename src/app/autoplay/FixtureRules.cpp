/*
 * Answers what a fixture needs and whether it blocks the way, from a constant table keyed by
 * script type name plus the live state of the scene. FixtureScriptOf finds the script and its rule
 * together, and that pair is then handed to FixtureBlocks and FixtureTool. Both cast the script by
 * what the rule says, so a rule from another script must not be passed in.
 */
#include "app/autoplay/FixtureRules.h"

#include "core/VariblesGlobal.h"
#include "interactables/Door.h"
#include "interactables/DoorBase.h"
#include "platform/Engine.h"
#include "platform/GameScript.h"
#include "platform/SceneObject.h"

namespace hh {

namespace {

using K = FixtureKind;
using N = FixtureNeed;

// clang-format off
constexpr FixtureRule kRules[] = {
  // script          kind          need            tool          reach  releases
  {"Door",          K::Door,      N::HeldItem,    "",           4.0f,  ""},  // key from the scene
  {"DoorV2",        K::Door,      N::Nothing,     "",           4.0f,  ""},
  {"DoorCode",      K::Door,      N::Code,        "",           4.0f,  ""},
  {"DoorReshetka",  K::Door,      N::HeldItem,    "Crowbar",    4.0f,  ""},
  {"DoorSafe",      K::Door,      N::HeldItem,    "Screwdriver",4.0f,  ""},
  {"DoorGame2",     K::Door,      N::Power,       "",           4.0f,  ""},
  {"ActionBochka",  K::Breakable, N::HeldItem,    "Axe",        5.0f,  ""},
  {"ActionBox",     K::Breakable, N::HeldItem,    "Axe",        5.0f,  ""},
  {"WallBreak",     K::Breakable, N::HeldItem,    "Molotok",    5.0f,  ""},
  {"ActionWood",    K::Gap,       N::HeldItem,    "Wood",       3.0f,  "set_wood"},
  {"Wood",          K::Releaser,  N::HeldItem,    "Saw",        8.0f,  "gm_wood"},
  {"ladderBroken",  K::Releaser,  N::Nails,       "Molotok",    5.0f,  "ladderLong811u82"},
  {"RedCabel",      K::PowerCut,  N::HeldItem,    "Kusachki",   3.0f,  ""},
  {"ladder",        K::Climb,     N::Nothing,     "",           5.0f,  ""},
};
// clang-format on

}  // namespace

const FixtureRule* FindFixtureRule(const std::string& script) {
  for (const FixtureRule& r : kRules)
    if (script == r.script) return &r;
  return nullptr;
}

// The first script with a rule wins. When there is none, the caller's rule pointer stays as it
// was, so set it to null beforehand; passing null for it is allowed.
GameScript* FixtureScriptOf(const SceneObject& obj, const FixtureRule** rule) {
  for (GameScript* s : obj.scripts())
    if (const FixtureRule* r = FindFixtureRule(s->typeName())) {
      if (rule) *rule = r;
      return s;
    }
  return nullptr;
}

bool FixtureBlocks(const SceneObject& obj, const GameScript& script, const FixtureRule& rule) {
  // An object waiting to be destroyed already counts as gone, so a broken barrel stops blocking
  // before it is removed.
  if (!obj.activeInHierarchy() || obj.destroyed() || obj.destroyPending()) return false;
  switch (rule.kind) {
    case K::Door:
      return !static_cast<const DoorBase&>(script).Open;
    case K::Breakable:
      return true;
    // Looks for the covering board by name in the scene: the gap blocks until "set_wood" is found.
    case K::Gap: {
      SceneObject* cover = obj.engine().Find(rule.releases);
      return cover == nullptr;
    }
    case K::Releaser:
    case K::PowerCut:
    case K::Climb:
      return false;
  }
  return false;
}

// DoorSafe gives "Screwdriver", while DoorCode and DoorGame2 give "", as their needs are not held
// items.
std::string FixtureTool(const GameScript& script, const FixtureRule& rule) {
  // Only this script keeps its key in the scene; its table entry is empty. Other door scripts must
  // not reach the cast to Door. The name is wrapped in a string to compare text, not pointers.
  if (rule.kind == K::Door && std::string(rule.script) == "Door") {
    const auto& door = static_cast<const Door&>(script);
    return door.Lock ? door.LockNameKey : "";
  }
  if (rule.need == N::HeldItem || rule.need == N::Nails) return rule.tool;
  return "";
}

}  // namespace hh
