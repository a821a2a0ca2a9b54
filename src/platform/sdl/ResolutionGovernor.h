// Dynamic resolution: the world is drawn at a fraction of the screen's pixels when frames run
// late (software GL pays per pixel), and back at full size when there is time to spare.
// The overlay always draws at full size.
#pragma once

#include <vector>

namespace hh::gl {

class ResolutionGovernor {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kStep = 0.125f;
  static constexpr int kWindow = 30;  // frames judged together

  // `budgetMs`: the frame time aimed at (1000 / fps).
  explicit ResolutionGovernor(double budgetMs) : budgetMs_(budgetMs) {}
  // Feeds one frame's time; returns the scale to draw the world at from now on.
  float Feed(double frameMs);
  float scale() const { return scale_; }

 private:
  double budgetMs_;
  float scale_ = 1.0f;
  std::vector<double> window_;
};

}  // namespace hh::gl
