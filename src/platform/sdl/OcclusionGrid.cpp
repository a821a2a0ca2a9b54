#include "platform/sdl/OcclusionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hh::gl {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The unit box's corner `i` (bit 0 x, bit 1 y, bit 2 z).
Vec4 Corner(int i) {
  return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1};
}

}  // namespace

void OcclusionGrid::Begin(const Mat4& viewProj, float nearClip) {
  viewProj_ = viewProj;
  // What is nearer than the near plane is not drawn, so it hides nothing; a hair further
  // keeps the clipped edge on the drawn side.
  nearW_ = std::max(nearClip, 0.0f) * 1.01f + 1e-4f;
  far_.fill(kInf);
}

void OcclusionGrid::AddOccluder(const Mat4& model, unsigned faces) {
  const Mat4 m = viewProj_ * model;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      if (!(faces & (1u << (2 * axis + (sign > 0 ? 1 : 0))))) continue;
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      std::array<Vec4, 4> clip;
      for (int k = 0; k < 4; ++k) {
        Vec4 p{0, 0, 0, 1};
        p[axis] = 0.5f * sign;
        p[ua] = (k == 1 || k == 2) ? 0.5f : -0.5f;
        p[va] = (k >= 2) ? 0.5f : -0.5f;
        clip[k] = m * p;
      }
      AddFace(clip);
    }
  }
}

void OcclusionGrid::AddFace(const std::array<Vec4, 4>& clip) {
  // Clip the quad at the near distance (w is the depth in metres).
  clipped_.clear();
  for (int k = 0; k < 4; ++k) {
    const Vec4& a = clip[k];
    const Vec4& b = clip[(k + 1) % 4];
    const bool aIn = a.w >= nearW_, bIn = b.w >= nearW_;
    if (aIn) clipped_.push_back(a);
    if (aIn != bIn) clipped_.push_back(a + (b - a) * ((nearW_ - a.w) / (b.w - a.w)));
  }
  if (clipped_.size() < 3) return;
  screen_.clear();
  float minX = kInf, maxX = -kInf, minY = kInf, maxY = -kInf;
  for (const Vec4& c : clipped_) {
    const float inv = 1.0f / c.w;
    const ScreenPoint p{(c.x * inv * 0.5f + 0.5f) * kColumns, (c.y * inv * 0.5f + 0.5f) * kRows,
                        inv};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    screen_.push_back(p);
  }
  // Which way round the outline winds, and the plane of 1/w over it from its widest corner.
  const size_t n = screen_.size();
  float area = 0, best = 0;
  size_t apex = 1;
  for (size_t k = 1; k + 1 < n; ++k) {
    const float a = (screen_[k].x - screen_[0].x) * (screen_[k + 1].y - screen_[0].y) -
                    (screen_[k + 1].x - screen_[0].x) * (screen_[k].y - screen_[0].y);
    area += a;
    if (std::abs(a) > best) {
      best = std::abs(a);
      apex = k;
    }
  }
  if (best < 1e-6f) return;  // seen edge-on
  const float wind = area > 0 ? 1.0f : -1.0f;
  const ScreenPoint &p0 = screen_[0], &p1 = screen_[apex], &p2 = screen_[apex + 1];
  const float d1x = p1.x - p0.x, d1y = p1.y - p0.y, d2x = p2.x - p0.x, d2y = p2.y - p0.y;
  const float di1 = p1.invW - p0.invW, di2 = p2.invW - p0.invW;
  const float det = d1x * d2y - d2x * d1y;
  const float A = (di1 * d2y - di2 * d1y) / det, B = (d1x * di2 - d2x * di1) / det;
  const float C = p0.invW - A * p0.x - B * p0.y;

  // The grid's corners inside the outline, with 1/w there.
  const int i0 = std::max(0, static_cast<int>(std::ceil(minX)));
  const int i1 = std::min(kColumns, static_cast<int>(std::floor(maxX)));
  const int j0 = std::max(0, static_cast<int>(std::ceil(minY)));
  const int j1 = std::min(kRows, static_cast<int>(std::floor(maxY)));
  if (i1 - i0 < 1 || j1 - j0 < 1) return;  // covers no whole cell
  const int row = i1 - i0 + 1;
  cornerInvW_.assign(static_cast<size_t>(row) * (j1 - j0 + 1), 0.0f);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      bool inside = true;
      for (size_t k = 0; k < n && inside; ++k) {
        const ScreenPoint &a = screen_[k], &b = screen_[(k + 1) % n];
        const float edge = (b.x - a.x) * (static_cast<float>(j) - a.y) -
                           (b.y - a.y) * (static_cast<float>(i) - a.x);
        inside = edge * wind >= 0;
      }
      if (inside)
        cornerInvW_[static_cast<size_t>(j - j0) * row + (i - i0)] =
            std::max(A * static_cast<float>(i) + B * static_cast<float>(j) + C, 0.0f);
    }
  // A cell whose four corners are inside is covered whole: its farthest point is the corner
  // with the least 1/w.
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      const size_t c = static_cast<size_t>(j - j0) * row + (i - i0);
      const float least = std::min(
          {cornerInvW_[c], cornerInvW_[c + 1], cornerInvW_[c + row], cornerInvW_[c + row + 1]});
      if (least <= 0) continue;
      float& cell = far_[static_cast<size_t>(j) * kColumns + i];
      cell = std::min(cell, 1.0f / least);
    }
}

bool OcclusionGrid::Hidden(const Mat4& model) const {
  const Mat4 m = viewProj_ * model;
  float minX = kInf, maxX = -kInf, minY = kInf, maxY = -kInf, nearest = kInf;
  for (int i = 0; i < 8; ++i) {
    const Vec4 c = m * Corner(i);
    if (!(c.w >= nearW_)) return false;  // reaches the eye: it may show anywhere
    const float x = (c.x / c.w * 0.5f + 0.5f) * kColumns, y = (c.y / c.w * 0.5f + 0.5f) * kRows;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    nearest = std::min(nearest, c.w);
  }
  if (!(maxX >= 0 && minX <= kColumns && maxY >= 0 && minY <= kRows)) return false;
  const int i0 = std::clamp(static_cast<int>(std::floor(minX)), 0, kColumns - 1);
  const int i1 = std::clamp(static_cast<int>(std::floor(maxX)), 0, kColumns - 1);
  const int j0 = std::clamp(static_cast<int>(std::floor(minY)), 0, kRows - 1);
  const int j1 = std::clamp(static_cast<int>(std::floor(maxY)), 0, kRows - 1);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i)
      if (!(far_[static_cast<size_t>(j) * kColumns + i] < nearest - kMargin)) return false;
  return true;
}

int OcclusionGrid::coveredCells() const {
  return static_cast<int>(
      std::count_if(far_.begin(), far_.end(), [](float f) { return f < kInf; }));
}

}  // namespace hh::gl
