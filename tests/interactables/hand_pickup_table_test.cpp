// The hand pick-up table and the held-object table name the same items: every held object's
// pick-up is a registered script that writes that held name, and every pick-up row has its held
// object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interactables/HandPickup.h"
#include "platform/ScriptRegistry.h"
#include "player/HeldObjects.h"

namespace hh::test {
namespace {

TEST(HandPickupTable, EveryHeldObjectsPickUpIsRegisteredAndWritesItsName) {
  for (const HeldObject& held : HeldObjects()) {
    SCOPED_TRACE(held.pickup);
    auto script = ScriptRegistry::Global().Make(held.pickup);
    ASSERT_NE(script, nullptr);
    auto* pickup = dynamic_cast<HandPickup*>(script.get());
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->heldName(), held.selectName);
    EXPECT_EQ(std::string(pickup->row().script), held.pickup);
  }
}

TEST(HandPickupTable, EveryRowHasOneHeldObjectAndNoScriptIsListedTwice) {
  std::set<std::string> scripts;
  for (const HandPickupRow& row : HandPickup::Rows()) {
    SCOPED_TRACE(row.script);
    EXPECT_NE(FindHeldObjectByPickup(row.script), nullptr);
    EXPECT_TRUE(scripts.insert(row.script).second);
  }
  EXPECT_EQ(scripts.size(), HeldObjects().size());
}

TEST(HandPickupTable, APickUpThatSpeaksCopiesTheInfoBoxAndTheOthersCopyNothing) {
  for (const HandPickupRow& row : HandPickup::Rows()) {
    SCOPED_TRACE(row.script);
    const ScriptType* t = ScriptRegistry::Global().Find(row.script);
    ASSERT_NE(t, nullptr);
    const bool speaks = row.when != TakeMessage::None;
    EXPECT_EQ(t->templates,
              speaks ? std::vector<std::string>{"UI/infobox"} : std::vector<std::string>{});
    EXPECT_EQ(t->finds, std::vector<std::string>{"FPSController"});
  }
}

}  // namespace
}  // namespace hh::test
