// The fixtures that break under a tool: barrels and boxes under the axe, the thin wall under
// the hammer. Each leaves a heap of debris (a template of loose rigid pieces that fall and
// settle) and calls the granny to the player with the noise: PositionGo is her mailbox.
//
// Barrels and boxes are rows of one table:
//   debris  the template of the heap
//   offset  metres from the broken object's world position to where the heap's copy is placed
//           (the templates lay their pieces out so that they fall where the object stood)
#include "adversaries/HumanMa.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"

namespace hh {

namespace {
constexpr Quat kNoTurn{1, 0, 0, 0};
}  // namespace

struct BreakableRow {
  const char* script;
  const char* debris;
  Vec3 offset;
};

// A barrel or a box: the noise (unless the scene keeps this one quiet), the debris, the crack
// of wood, and the object is gone.
class WoodenBreakable : public ToolFixture {
 public:
  using Row = BreakableRow;
  explicit WoodenBreakable(const Row& row) : ToolFixture(GateOf(row.script)), row_(row) {}
  bool SoundKick = true;  // breaking this one draws the granny

  void TakeObject() override {
    if (SoundKick)
      if (SceneObject* p = tap.player()) HumanMa::PositionGo = p->position();
    const Vec3 at = self().position();
    Instantiate(row_.debris, at + row_.offset, kNoTurn);
    Instantiate("Sound/breakwood", at, kNoTurn);
    Destroy(&self());
  }

 private:
  const Row& row_;
};

// clang-format off
constexpr BreakableRow kBreakables[] = {
  // script         debris       offset
  {"ActionBochka",  "BochkaEmu", {1.5f, 0.6f, 1.5f}},  // barrel
  {"ActionBox",     "BoxEmu",    {1.2f, 0.6f, 1.2f}},  // box
};
// clang-format on

// The thin wall always makes a noise; its heap is placed 0.26 m along x and 1.5 m up.
class WallBreak : public ToolFixture {
 public:
  static constexpr Vec3 kHeapOffset{0.26f, 1.5f, 0.0f};
  WallBreak() : ToolFixture(GateOf("WallBreak")) {}

  void TakeObject() override {
    Instantiate("Sound/wallBreak");
    if (SceneObject* p = tap.player()) HumanMa::PositionGo = p->position();
    Instantiate("WallEmu", self().position() + kHeapOffset, kNoTurn);
    Destroy(&self());
  }
};

HH_SCRIPT_ROWS(WoodenBreakable, kBreakables) {
  ToolFixture::Describe(r);
  r.Field("SoundKick", &WoodenBreakable::SoundKick);
  r.Templates({row.debris, "Sound/breakwood"});
}
HH_SCRIPT(WallBreak) {
  ToolFixture::Describe(r);
  r.Templates({"WallEmu", "Sound/wallBreak"});
}

}  // namespace hh
