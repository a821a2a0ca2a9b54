#include "platform/sdl/ResolutionGovernor.h"

#include <algorithm>

namespace hh::gl {

float ResolutionGovernor::Feed(double frameMs) {
  window_.push_back(frameMs);
  if (static_cast<int>(window_.size()) < kWindow) return scale_;
  std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
  const double median = window_[kWindow / 2];
  window_.clear();
  // Late by a fifth: fewer pixels. Well inside the budget: more. Between: stay (no flicker).
  if (median > budgetMs_ * 1.2 && scale_ > kMinScale)
    scale_ = std::max(kMinScale, scale_ - kStep);
  else if (median < budgetMs_ * 0.7 && scale_ < 1.0f)
    scale_ = std::min(1.0f, scale_ + kStep);
  return scale_;
}

}  // namespace hh::gl
