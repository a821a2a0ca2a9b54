// Figures (MeshShape::Figure): characters built from unit shapes and posed from their
// Animator's boolean parameters. Pure math, so the poses can be checked without a GPU.
//
// A figure fits the 1x1x1 box centred on its object (feet at y -0.5, facing +Z); the object's
// scale sizes it, so a uniform scale of 1.8 makes a person 1.8 metres tall.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Math.h"

namespace hh::gl {

// Segments around a figure's round parts (head, hair) at the most: with the boxes of its
// limbs and face a figure stays within a few hundred triangles even close up.
inline constexpr int kFigureRoundSegments = 12;

enum class FigurePose { Idle, Search, Walk, Attack, Stun, Eat, Run };

// The pose an animator's parameters call for. Stunned (any true parameter whose name contains
// "stun" or "Stun") wins over eating, eating over attacking, attacking over walking. A dog's
// controller (it has "isIdle") is read by its own flags, "die" counting only when none is raised.
FigurePose PoseFromParams(const std::map<std::string, bool>& params);

// Walking turns into running when the figure moves faster than its kind walks (`speed` in
// metres per second, from its navigation agent); every other pose is kept.
FigurePose GaitFor(const std::string& figure, FigurePose pose, float speed);

struct FigurePart {
  MeshShape shape = MeshShape::Box;
  Mat4 local{1};  // part to figure space
  Color color{1};
  bool emissive = false;
};

// The parts of a figure ("grandpa", "granny", "dog", "player"; others are a person dressed in
// `tint`) in `pose` at `time` seconds (drives the walk cycle and the looking about).
std::vector<FigurePart> BuildFigure(const std::string& figure, FigurePose pose, float time,
                                    const Color& tint);

}  // namespace hh::gl
