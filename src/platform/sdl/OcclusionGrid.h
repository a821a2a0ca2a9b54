// Hidden-object culling behind several boxes together. OcclusionCuller drops what is behind
// one wall; from a room most of the house is behind a wall and the floor at once (a stair
// behind the landing, the yard behind the front wall and the ground), which it cannot see.
//
// The big boxes in view are drawn on the CPU into a coarse grid of screen cells, each cell
// keeping the farthest depth that an occluder face covering it whole reaches there (a face's
// depth is a plane, so the farthest point of a cell is one of its corners), and the nearest of
// those over the occluders. A box whose nearest corner lies behind that depth in every cell its
// outline touches is hidden. Only cells an occluder covers entirely count, and faces are clipped
// at the eye, so it never hides what shows even in part.
#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"

namespace hh::gl {

class OcclusionGrid {
 public:
  static constexpr int kColumns = 80, kRows = 45;  // 16 pixels a cell at 1280 x 720
  // Metres a box must lie behind the occluders' depth to count as hidden.
  static constexpr float kMargin = 0.05f;

  // Starts a camera: every cell open to the far distance. `nearClip`: the camera's near
  // distance (metres), before which nothing is drawn, so nothing hides.
  void Begin(const Mat4& viewProj, float nearClip);
  // Draws the faces in `faces` (BoxFacesSeenFrom: the ones that face the eye, as drawn) of the
  // opaque box (a unit cube under `model`) into the grid.
  void AddOccluder(const Mat4& model, unsigned faces);
  // True when the unit box under `model` is behind the occluders in every cell it touches.
  bool Hidden(const Mat4& model) const;
  // Cells some occluder covers (for tests and statistics).
  int coveredCells() const;

 private:
  struct ScreenPoint {
    float x, y;  // cells
    float invW;  // 1 / depth (metres), which is linear over a face on screen
  };
  void AddFace(const std::array<Vec4, 4>& clip);

  Mat4 viewProj_{1};
  float nearW_ = 0;
  std::array<float, kColumns * kRows> far_{};  // metres; +inf where nothing covers the cell
  std::vector<Vec4> clipped_;
  std::vector<ScreenPoint> screen_;
  std::vector<float> cornerInvW_;  // of the grid's corners inside the face being drawn; 0 outside
};

}  // namespace hh::gl
