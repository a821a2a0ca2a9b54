// The fixtures that break under a tool: barrels and boxes under the axe, the thin wall under
// the hammer. Each leaves a heap of debris (a template of loose rigid pieces that fall and
// settle) and calls the granny to the player with the noise: PositionGo is her mailbox.
#include "adversaries/HumanMa.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"

namespace hh {

namespace {

struct Breakable {
  const char* debris;  // the debris template
  Vec3 offset;         // metres from the broken object's world position to the heap
};

// clang-format off
constexpr Breakable kBarrel = {"BochkaEmu", {1.5f, 0.6f, 1.5f}};
constexpr Breakable kBox    = {"BoxEmu",    {1.2f, 0.6f, 1.2f}};
constexpr Breakable kWall   = {"WallEmu",   {0.26f, 1.5f, 0.0f}};
// clang-format on

constexpr Quat kNoTurn{1, 0, 0, 0};

}  // namespace

// A barrel or a box: the noise (unless the scene keeps this one quiet), the debris, the crack
// of wood, and the object is gone.
class WoodenBreakable : public ToolFixture {
 public:
  WoodenBreakable(const char* script, const Breakable& kind)
      : ToolFixture(GateOf(script)), kind_(kind) {}
  bool SoundKick = true;  // breaking this one draws the granny

  void TakeObject() override {
    if (SoundKick)
      if (SceneObject* p = tap.player()) HumanMa::PositionGo = p->position();
    const Vec3 at = self().position();
    Instantiate(kind_.debris, at + kind_.offset, kNoTurn);
    Instantiate("Sound/breakwood", at, kNoTurn);
    Destroy(&self());
  }

  template <class T>
  static void Describe(ScriptBuilder<T>& r, const char* debris) {
    ToolFixture::Describe(r);
    r.template Field<bool>("SoundKick", &WoodenBreakable::SoundKick);
    r.Templates({debris, "Sound/breakwood"});
  }

 private:
  const Breakable& kind_;
};

class ActionBochka : public WoodenBreakable {
 public:
  ActionBochka() : WoodenBreakable("ActionBochka", kBarrel) {}
};

class ActionBox : public WoodenBreakable {
 public:
  ActionBox() : WoodenBreakable("ActionBox", kBox) {}
};

// The thin wall always makes a noise.
class WallBreak : public ToolFixture {
 public:
  WallBreak() : ToolFixture(GateOf("WallBreak")) {}

  void TakeObject() override {
    Instantiate("Sound/wallBreak");
    if (SceneObject* p = tap.player()) HumanMa::PositionGo = p->position();
    Instantiate(kWall.debris, self().position() + kWall.offset, kNoTurn);
    Destroy(&self());
  }
};

HH_SCRIPT(ActionBochka) {
  WoodenBreakable::Describe(r, kBarrel.debris);
}
HH_SCRIPT(ActionBox) {
  WoodenBreakable::Describe(r, kBox.debris);
}
HH_SCRIPT(WallBreak) {
  ToolFixture::Describe(r);
  r.Templates({kWall.debris, "Sound/wallBreak"});
}

}  // namespace hh
