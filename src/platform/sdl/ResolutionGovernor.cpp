#include "platform/sdl/ResolutionGovernor.h"

#include <algorithm>
#include <cmath>

namespace hh::gl {

std::vector<float> ResolutionGovernor::FineRungs() {
  std::vector<float> r;
  for (float s = 1.0f; s >= kMinScale - 1e-4f; s -= kStep) r.push_back(s);
  return r;
}

ResolutionGovernor::ResolutionGovernor(double budgetMs, std::vector<float> rungs, float start)
    : budgetMs_(budgetMs), rungs_(std::move(rungs)) {
  if (rungs_.empty()) rungs_ = {1.0f};
  std::sort(rungs_.begin(), rungs_.end(), [](float a, float b) { return a > b; });
  for (size_t i = 0; i < rungs_.size(); ++i)
    if (std::abs(rungs_[i] - start) < std::abs(rungs_[rung_] - start)) rung_ = i;
  holdUntil_.assign(rungs_.size(), 0);
  hold_.assign(rungs_.size(), kFirstHold);
}

float ResolutionGovernor::Feed(double frameMs) {
  window_.push_back(frameMs);
  if (static_cast<int>(window_.size()) < kWindow) return scale();
  std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
  const double median = window_[kWindow / 2];
  window_.clear();
  const long now = windows_++;
  // Late by a fifth: fewer pixels. Well inside the budget: more. Between: stay (no flicker).
  if (median > budgetMs_ * 1.2 && rung_ + 1 < rungs_.size()) {
    if (climbedAt_ == now - 1) {
      // Late right after climbing here: this scale does not fit, wait longer before retrying.
      holdUntil_[rung_] = now + hold_[rung_];
      hold_[rung_] = std::min(hold_[rung_] * 2, kMaxHold);
    }
    ++rung_;
  } else if (median < budgetMs_ * 0.7 && rung_ > 0 && now >= holdUntil_[rung_ - 1]) {
    --rung_;
    climbedAt_ = now;
  }
  return scale();
}

}  // namespace hh::gl
