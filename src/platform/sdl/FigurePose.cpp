#include "platform/sdl/FigurePose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace hh::gl {

namespace {

struct Look {
  Color skin, shirt, legs, hair;
  float width;   // shoulder width, fraction of the height
  bool dress;    // a long skirt instead of two trouser legs
  bool hairBun;  // a bun at the back of the head
};

Look LookFor(const std::string& figure, const Color& tint) {
  if (figure == "grandpa")
    return {{0.80f, 0.62f, 0.50f, 1},
            {0.36f, 0.30f, 0.24f, 1},
            {0.20f, 0.20f, 0.23f, 1},
            {0.62f, 0.60f, 0.56f, 1},
            0.34f,
            false,
            false};
  if (figure == "granny")
    return {{0.85f, 0.72f, 0.64f, 1},
            {0.34f, 0.16f, 0.30f, 1},
            {0.30f, 0.14f, 0.27f, 1},
            {0.72f, 0.72f, 0.74f, 1},
            0.28f,
            true,
            true};
  if (figure == "player")
    return {{0.85f, 0.68f, 0.55f, 1},
            {0.25f, 0.35f, 0.55f, 1},
            {0.18f, 0.22f, 0.35f, 1},
            {0.25f, 0.18f, 0.12f, 1},
            0.30f,
            false,
            false};
  return {{0.82f, 0.66f, 0.54f, 1},
          tint,
          tint * Color(0.6f, 0.6f, 0.6f, 1),
          {0.3f, 0.25f, 0.2f, 1},
          0.30f,
          false,
          false};
}

Mat4 Translate(const Vec3& t) {
  return glm::translate(Mat4{1}, t);
}
Mat4 Scale(const Vec3& s) {
  return glm::scale(Mat4{1}, s);
}
Mat4 RotX(float deg) {
  return glm::rotate(Mat4{1}, deg * kDeg2Rad, Vec3{1, 0, 0});
}
Mat4 RotY(float deg) {
  return glm::rotate(Mat4{1}, deg * kDeg2Rad, Vec3{0, 1, 0});
}
Mat4 RotZ(float deg) {
  return glm::rotate(Mat4{1}, deg * kDeg2Rad, Vec3{0, 0, 1});
}

// A limb hanging from `joint`, swung about X by `swing` degrees (negative swings it forward).
Mat4 Limb(const Vec3& joint, float swing, float length, float thickness, float sideways = 0) {
  return Translate(joint) * RotZ(sideways) * RotX(swing) * Translate({0, -length / 2, 0}) *
         Scale({thickness, length, thickness});
}

std::vector<FigurePart> Person(const Look& look, FigurePose pose, float t) {
  // Joint heights as fractions of the height, feet at -0.5.
  const float hipY = -0.05f, shoulderY = 0.25f, legLen = 0.45f, armLen = 0.36f;
  float legL = 0, legR = 0, armL = 0, armR = 0, headYaw = 0, bend = 0, armSpread = 4;
  switch (pose) {
    case FigurePose::Walk: {
      float s = std::sin(t * 7.0f);
      legL = 28 * s;
      legR = -28 * s;
      armL = -22 * s;
      armR = 22 * s;
      break;
    }
    case FigurePose::Idle:
      headYaw = 18 * std::sin(t * 0.8f);
      break;
    case FigurePose::Search:
      headYaw = 50 * std::sin(t * 1.7f);
      break;
    case FigurePose::Attack: {
      float s = 0.5f + 0.5f * std::sin(t * 9.0f);
      armR = -(80 + 80 * s);  // from forward to overhead
      armL = -70;
      break;
    }
    case FigurePose::Eat:
      bend = 65;
      armL = armR = -55;
      break;
    case FigurePose::Stun:
      armSpread = 25;
      break;
  }

  std::vector<FigurePart> parts;
  auto add = [&](MeshShape shape, const Mat4& m, const Color& c, bool emissive = false) {
    parts.push_back({shape, m, c, emissive});
  };
  // Legs (or a skirt) below the hip.
  if (look.dress) {
    add(MeshShape::Cylinder, Translate({0, hipY - 0.2f, 0}) * Scale({0.26f, 0.42f, 0.2f}),
        look.legs);
    add(MeshShape::Capsule, Limb({-0.05f, hipY - 0.38f, 0}, legL, 0.12f, 0.07f), look.skin);
    add(MeshShape::Capsule, Limb({0.05f, hipY - 0.38f, 0}, legR, 0.12f, 0.07f), look.skin);
  } else {
    add(MeshShape::Capsule, Limb({-0.07f, hipY, 0}, legL, legLen, 0.11f), look.legs);
    add(MeshShape::Capsule, Limb({0.07f, hipY, 0}, legR, legLen, 0.11f), look.legs);
  }
  // The upper body bends forward about the hip.
  Mat4 upper = Translate({0, hipY, 0}) * RotX(bend) * Translate({0, -hipY, 0});
  float halfW = look.width / 2;
  add(MeshShape::Box,
      upper * Translate({0, (hipY + shoulderY + 0.03f) / 2, 0}) *
          Scale({look.width * 0.85f, shoulderY - hipY + 0.03f, 0.16f}),
      look.shirt);
  add(MeshShape::Capsule, upper * Limb({-halfW, shoulderY, 0}, armL, armLen, 0.085f, -armSpread),
      look.shirt);
  add(MeshShape::Capsule, upper * Limb({halfW, shoulderY, 0}, armR, armLen, 0.085f, armSpread),
      look.shirt);
  // Head with eyes that catch the light a little, turning about the neck.
  Mat4 head = upper * Translate({0, shoulderY + 0.12f, 0}) * RotY(headYaw);
  add(MeshShape::Box, upper * Translate({0, shoulderY + 0.03f, 0}) * Scale({0.06f, 0.06f, 0.06f}),
      look.skin);
  add(MeshShape::Sphere, head * Scale({0.15f, 0.17f, 0.16f}), look.skin);
  add(MeshShape::Sphere, head * Translate({0, 0.04f, -0.015f}) * Scale({0.16f, 0.12f, 0.16f}),
      look.hair);
  if (look.hairBun)
    add(MeshShape::Sphere, head * Translate({0, 0.05f, -0.08f}) * Scale({0.08f, 0.08f, 0.08f}),
        look.hair);
  const Color eye{0.9f, 0.85f, 0.7f, 1};
  add(MeshShape::Sphere, head * Translate({-0.035f, 0.01f, 0.075f}) * Scale(Vec3{0.025f}), eye,
      true);
  add(MeshShape::Sphere, head * Translate({0.035f, 0.01f, 0.075f}) * Scale(Vec3{0.025f}), eye,
      true);

  if (pose == FigurePose::Stun) {
    // Lying on the back along the figure's forward, on the floor of its box.
    Mat4 lie = Translate({0, -0.5f + 0.09f, 0}) * RotX(-90);
    for (auto& p : parts) p.local = lie * p.local;
  }
  return parts;
}

std::vector<FigurePart> Dog(FigurePose pose, float t) {
  const Color fur{0.42f, 0.29f, 0.18f, 1}, dark{0.22f, 0.15f, 0.10f, 1};
  float swing = 0, headPitch = 0, headLunge = 0, tail = 20 * std::sin(t * 3.0f);
  switch (pose) {
    case FigurePose::Walk:
      swing = 30 * std::sin(t * 9.0f);
      tail = 30 * std::sin(t * 9.0f);
      break;
    case FigurePose::Attack:
      headLunge = 0.05f * (0.5f + 0.5f * std::sin(t * 12.0f));
      headPitch = -10;
      break;
    case FigurePose::Eat:
      headPitch = 70;
      break;
    case FigurePose::Search:
      headPitch = -15 * std::sin(t * 1.5f);
      break;
    case FigurePose::Idle:
    case FigurePose::Stun:
      break;
  }
  std::vector<FigurePart> parts;
  auto add = [&](MeshShape shape, const Mat4& m, const Color& c, bool emissive = false) {
    parts.push_back({shape, m, c, emissive});
  };
  const float bodyY = -0.12f, legTop = -0.2f, legLen = 0.3f;  // a low body on short legs
  add(MeshShape::Box, Translate({0, bodyY, 0}) * Scale({0.24f, 0.24f, 0.62f}), fur);
  // Diagonal pairs swing together.
  add(MeshShape::Capsule, Limb({-0.08f, legTop, 0.24f}, swing, legLen, 0.08f), fur);
  add(MeshShape::Capsule, Limb({0.08f, legTop, -0.24f}, swing, legLen, 0.08f), fur);
  add(MeshShape::Capsule, Limb({0.08f, legTop, 0.24f}, -swing, legLen, 0.08f), fur);
  add(MeshShape::Capsule, Limb({-0.08f, legTop, -0.24f}, -swing, legLen, 0.08f), fur);
  Mat4 head = Translate({0, bodyY + 0.14f, 0.3f + headLunge}) * RotX(headPitch);
  add(MeshShape::Box, head * Translate({0, 0.02f, 0.05f}) * Scale({0.18f, 0.17f, 0.2f}), fur);
  add(MeshShape::Box, head * Translate({0, -0.02f, 0.18f}) * Scale({0.1f, 0.09f, 0.12f}), dark);
  add(MeshShape::Box, head * Translate({-0.07f, 0.13f, 0.02f}) * Scale({0.05f, 0.09f, 0.04f}),
      dark);
  add(MeshShape::Box, head * Translate({0.07f, 0.13f, 0.02f}) * Scale({0.05f, 0.09f, 0.04f}), dark);
  const Color eye{0.95f, 0.8f, 0.4f, 1};
  add(MeshShape::Sphere, head * Translate({-0.05f, 0.05f, 0.15f}) * Scale(Vec3{0.03f}), eye, true);
  add(MeshShape::Sphere, head * Translate({0.05f, 0.05f, 0.15f}) * Scale(Vec3{0.03f}), eye, true);
  add(MeshShape::Capsule,
      Translate({0, bodyY + 0.08f, -0.31f}) * RotY(tail) * RotX(-55) * Translate({0, 0.1f, 0}) *
          Scale({0.05f, 0.2f, 0.05f}),
      fur);
  if (pose == FigurePose::Stun) {
    // On its side on the floor of the box.
    Mat4 lie = Translate({0, -0.5f + 0.12f, 0}) * RotZ(90) * Translate({0, 0.0f, 0});
    for (auto& p : parts) p.local = lie * p.local;
  }
  return parts;
}

}  // namespace

FigurePose PoseFromParams(const std::map<std::string, bool>& params) {
  auto on = [&](const char* name) {
    auto it = params.find(name);
    return it != params.end() && it->second;
  };
  // The dog's controller ("isIdle" ... "isEat", and "die"): its animation switch never clears
  // "die", so a raised flag of its own wins and "die" alone is the stun.
  if (params.count("isIdle")) {
    if (on("isEat")) return FigurePose::Eat;
    if (on("isAttacking")) return FigurePose::Attack;
    if (on("isWalking") || on("isWalking2")) return FigurePose::Walk;
    if (on("isIdle")) return FigurePose::Idle;
    return on("die") ? FigurePose::Stun : FigurePose::Idle;
  }
  for (const auto& [name, value] : params)
    if (value && (name.find("stun") != std::string::npos || name.find("Stun") != std::string::npos))
      return FigurePose::Stun;
  // The pursuers' controllers call lying stunned "die".
  if (on("die")) return FigurePose::Stun;
  if (on("eat")) return FigurePose::Eat;
  if (on("attack")) return FigurePose::Attack;
  if (on("walk")) return FigurePose::Walk;
  if (on("search")) return FigurePose::Search;
  return FigurePose::Idle;
}

std::vector<FigurePart> BuildFigure(const std::string& figure, FigurePose pose, float time,
                                    const Color& tint) {
  if (figure == "dog") return Dog(pose, time);
  return Person(LookFor(figure, tint), pose, time);
}

}  // namespace hh::gl
