// Dynamic resolution: the world is drawn at a fraction of the screen's pixels when frames run
// late, and back at full size when there is time to spare. The overlay always draws at full
// size.
//
// The scales it moves between are its rungs. On a GPU the stretch of a smaller world over the
// screen is nearly free, so the rungs are fine steps. Software GL pays for the stretch about
// what a world at three quarters of the size saves, so there it is full size or half.
#pragma once

#include <cstddef>
#include <vector>

namespace hh::gl {

class ResolutionGovernor {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kStep = 0.125f;
  static constexpr int kWindow = 30;  // frames judged together
  // Windows to wait before trying again a scale that was late as soon as it was climbed to;
  // the wait doubles with every such failure, up to kMaxHold.
  static constexpr int kFirstHold = 2;
  static constexpr int kMaxHold = 32;

  // 1 down to kMinScale in kSteps.
  static std::vector<float> FineRungs();
  static std::vector<float> SoftwareRungs() { return {1.0f, 0.5f}; }

  // `budgetMs`: the frame time aimed at (1000 / fps). `rungs`: the scales, largest first.
  // `start`: the scale to begin at (the nearest rung).
  explicit ResolutionGovernor(double budgetMs, std::vector<float> rungs = FineRungs(),
                              float start = 1.0f);
  // Feeds one frame's time; returns the scale to draw the world at from now on.
  float Feed(double frameMs);
  float scale() const { return rungs_[rung_]; }

 private:
  double budgetMs_;
  std::vector<float> rungs_;
  std::size_t rung_ = 0;
  std::vector<double> window_;
  long windows_ = 0;             // judged so far
  long climbedAt_ = -1;          // window of the last climb
  std::vector<long> holdUntil_;  // per rung: no climb to it before this window
  std::vector<int> hold_;        // per rung: the next wait after a failed climb
};

}  // namespace hh::gl
