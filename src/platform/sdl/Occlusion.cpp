#include "platform/sdl/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace hh::gl {

namespace {

constexpr float kHalf = 0.5f;
// The segment must enter the box this far (as a share of its length) before its end: a corner
// lying on the occluder's near face is not behind it.
constexpr float kBeforeEnd = 1e-4f;

}  // namespace

bool SegmentMeetsUnitBox(const Vec3& a, const Vec3& b) {
  const Vec3 d = b - a;
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (std::abs(a[axis]) > kHalf) return false;  // parallel to the slab and outside it
      continue;
    }
    float t0 = (-kHalf - a[axis]) / d[axis], t1 = (kHalf - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return enter < 1 - kBeforeEnd;
}

void OcclusionCuller::Begin(const Vec3& eye, float minGap) {
  eye_ = eye;
  minGap_ = minGap;
  offers_.clear();
  chosen_.clear();
}

bool OcclusionCuller::BigEnough(const Vec3& size) {
  // The face it shows at best: its two largest sides.
  float sides[3] = {std::abs(size.x), std::abs(size.y), std::abs(size.z)};
  std::sort(sides, sides + 3);
  return sides[1] >= kMinOccluderSize;
}

void OcclusionCuller::Offer(const Mat4& model, const Mat4& toLocal, const void* id) {
  const Vec3 size{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                  glm::length(Vec3(model[2]))};
  if (!BigEnough(size)) return;
  float sides[3] = {size.x, size.y, size.z};
  std::sort(sides, sides + 3);
  const Vec3 localEye = Vec3(toLocal * Vec4(eye_, 1));
  // Metres from the eye to the box, along its own axes: the eye must be well outside.
  const Vec3 outside = (glm::abs(localEye) - Vec3(kHalf)) * size;
  const float gap = std::max({outside.x, outside.y, outside.z});
  if (gap < minGap_) return;
  const Vec3 nearest = Vec3(model * Vec4(glm::clamp(localEye, Vec3(-kHalf), Vec3(kHalf)), 1));
  const float d2 = std::max(glm::dot(nearest - eye_, nearest - eye_), 1e-4f);
  offers_.push_back({toLocal, localEye, id, sides[1] * sides[2] / d2});
}

void OcclusionCuller::Choose() {
  const size_t keep = std::min(offers_.size(), static_cast<size_t>(kMaxOccluders));
  std::partial_sort(offers_.begin(), offers_.begin() + static_cast<long>(keep), offers_.end(),
                    [](const Occluder& a, const Occluder& b) { return a.cover > b.cover; });
  chosen_.assign(offers_.begin(), offers_.begin() + static_cast<long>(keep));
}

bool OcclusionCuller::Hidden(const Mat4& model, const void* id) const {
  if (chosen_.empty()) return false;
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = Vec3(model * Vec4((i & 1) ? kHalf : -kHalf, (i & 2) ? kHalf : -kHalf,
                                   (i & 4) ? kHalf : -kHalf, 1));
  for (const Occluder& o : chosen_) {
    if (id && o.id == id) continue;
    bool all = true;
    for (const Vec3& c : corners)
      if (!SegmentMeetsUnitBox(o.localEye, Vec3(o.toLocal * Vec4(c, 1)))) {
        all = false;
        break;
      }
    if (all) return true;
  }
  return false;
}

}  // namespace hh::gl
