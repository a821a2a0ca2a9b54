// Hidden-object culling behind big boxes: walls, floors and ceilings hide most of a house from
// any one room, and the software rasteriser pays for every hidden triangle it bins, so what is
// entirely behind one of them is not drawn at all.
//
// An occluder is an opaque box mesh (a unit cube under its model matrix). A box B is hidden
// behind it when the segment from the eye to each of B's eight corners passes through the
// occluder: the points whose segment from the eye meets a convex occluder form a convex set,
// so it then holds every point of B. An occluder that the eye stands in, or nearly (closer than
// the camera's near plane may clip), hides nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"

namespace hh::gl {

class OcclusionCuller {
 public:
  // Most occluders tried per camera: the ones that cover the most of the view.
  static constexpr int kMaxOccluders = 24;
  // Metres: a face smaller than this across hides too little to be worth the tests.
  static constexpr float kMinOccluderSize = 1.0f;

  // Starts a camera: no occluders yet. `minGap` (metres) is how far the eye must stay outside
  // an occluder for it to count (a margin over the near plane).
  void Begin(const Vec3& eye, float minGap);
  // Offers an opaque box (a unit cube under `model`, `toLocal` its inverse) that is in view;
  // the biggest offers become the occluders. `id` names it so it does not hide itself.
  void Offer(const Mat4& model, const Mat4& toLocal, const void* id);
  // Keeps the kMaxOccluders that cover the most of the view.
  void Choose();
  // True when the unit box under `model` is entirely behind one occluder (other than the one
  // offered as `id`, when it is not null).
  bool Hidden(const Mat4& model, const void* id) const;
  int occluders() const { return static_cast<int>(chosen_.size()); }
  // True when a box of `size` metres has a face big enough to hide things.
  static bool BigEnough(const Vec3& size);

 private:
  struct Occluder {
    Mat4 toLocal;
    Vec3 localEye;
    const void* id;
    float cover;  // face area over distance squared: the share of the view it may hide
  };
  Vec3 eye_{0};
  float minGap_ = 0;
  std::vector<Occluder> offers_, chosen_;
};

// True when the segment from `a` to `b` (in the unit box's own space) meets the box
// [-0.5, 0.5]^3 before `b`.
bool SegmentMeetsUnitBox(const Vec3& a, const Vec3& b);

}  // namespace hh::gl
