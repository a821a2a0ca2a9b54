// meatbig: the big piece of meat in the smokehouse. The knife cuts off a piece: "gm_meat" lands
// a metre below this object's origin, to be taken as "meat" and put down for the dog. The big
// piece stays, so it can be cut again (which moves the same piece again).
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"

namespace hh {

class meatbig : public ToolFixture {
 public:
  static constexpr float kPieceDrop = 1.0f;  // metres below this object's origin

  meatbig() : ToolFixture(GateOf("meatbig")) {}

  void TakeObject() override {
    Instantiate("Sound/SoundPut");
    // The piece may be hidden in the hand just now: look among the inactive objects too.
    if (SceneObject* piece = engine().FindAny("gm_meat"))
      piece->SetPosition(self().position() - Vec3(0, kPieceDrop, 0));
  }
};

HH_SCRIPT(meatbig) {
  ToolFixture::Describe(r);
  r.Finds({"gm_meat"});
  r.Templates({"Sound/SoundPut"});
}

}  // namespace hh
