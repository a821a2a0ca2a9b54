/*
 * Snapshots the held-item table against the loaded scene, then tests each entry once per call to
 * Check. Faults collect as text stamped with the frame number and survive a restart, since Start
 * resets only the items and the scene name.
 */
#include "app/autoplay/ItemLedger.h"

#include <fmt/format.h>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "player/HeldObjects.h"

namespace hh {

namespace {
constexpr size_t kFaultsKept = 20;

bool UsedUp(Engine& engine, const HeldObject& row) {
  switch (row.usedUp) {
    case UsedUpWhen::Never:
      return false;
    case UsedUpWhen::FuelPoured:
      return VariblesGlobal::carBenzin != 0;
    // The remaining cases leave a named object in the scene as proof of use; finding none means
    // not used yet.
    default:
      return engine.Find(UsedUpObjectName(row.usedUp)) != nullptr;
  }
}
}  // namespace

void ItemLedger::Start(Engine& engine) {
  items_.clear();
  scene_ = engine.activeSceneName();
  for (const HeldObject& row : HeldObjects())
    if (SceneObject* model = engine.FindAny(row.worldModel))
      items_.push_back({row.selectName, model->ref()});
}

void ItemLedger::Check(Engine& engine) {
  // An empty list also restarts, so a scene without items is searched again on each call. The
  // restarting call checks nothing.
  if (engine.activeSceneName() != scene_ || items_.empty() || !items_.front().model) {
    Start(engine);
    return;
  }
  auto fault = [&](const std::string& what) {
    // The earliest faults are kept: one lasting loss adds a line per call and fills the list after
    // twenty.
    if (faults_.size() < kFaultsKept)
      faults_.push_back(fmt::format("frame {}: {}", engine.time().frameCount, what));
  };
  for (Item& item : items_) {
    SceneObject* model = item.model.get();
    const HeldObject* row = FindHeldObject(item.select);
    const bool inHand = VariblesGlobal::SelectObject == item.select ||
                        VariblesGlobal::SelectObjectOld == item.select;
    const bool inWorld = model && model->activeInHierarchy();
    if (!model) {
      fault(fmt::format("the world model of \"{}\" is gone", item.select));
      continue;
    }
    // Stays set until a restart, so a later disappearance counts as a loss.
    if (inWorld || inHand) item.out = true;
    if (item.out && !inWorld && !inHand && !UsedUp(engine, *row))
      fault(
          fmt::format("\"{}\" is lost: not in the world, not in the hand, not used", item.select));
  }
  int shown = 0;
  for (const char* hand : HandModelNames())
    if (SceneObject* o = engine.FindAny(hand); o && o->activeInHierarchy()) ++shown;
  if (shown > 1) fault(fmt::format("{} items show in the hand at once", shown));
}

}  // namespace hh
