#include "platform/sdl/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace hh::gl {

namespace {

// What sets one person apart from another: colours of skin, clothes and hair, build, and the
// pieces only some of them wear. Everything is in fractions of the figure's height.
struct Look {
  Color skin, shirt, legs, hair, shoes, accent;
  float width;     // shoulder width
  bool dress;      // a long skirt and an apron instead of trousers
  bool hairBun;    // grey hair drawn back into a bun
  bool bald;       // a bald crown with a fringe round the back, a moustache
  bool weapon;     // carries a club in the right hand
  float browTilt;  // degrees; positive lowers the inner ends (a frown)
};

Look LookFor(const std::string& figure, const Color& tint) {
  if (figure == "grandpa")
    return {{0.78f, 0.60f, 0.48f, 1},
            {0.30f, 0.33f, 0.22f, 1},
            {0.26f, 0.20f, 0.14f, 1},
            {0.70f, 0.68f, 0.64f, 1},
            {0.12f, 0.10f, 0.08f, 1},
            {0.45f, 0.12f, 0.10f, 1},
            0.36f,
            false,
            false,
            true,
            true,
            22};
  if (figure == "granny")
    return {{0.86f, 0.72f, 0.64f, 1},
            {0.36f, 0.17f, 0.30f, 1},
            {0.28f, 0.13f, 0.25f, 1},
            {0.60f, 0.60f, 0.66f, 1},
            {0.10f, 0.08f, 0.08f, 1},
            {0.78f, 0.76f, 0.66f, 1},
            0.29f,
            true,
            true,
            false,
            false,
            14};
  if (figure == "player")
    return {{0.85f, 0.68f, 0.55f, 1},
            {0.25f, 0.35f, 0.55f, 1},
            {0.18f, 0.22f, 0.35f, 1},
            {0.25f, 0.18f, 0.12f, 1},
            {0.15f, 0.12f, 0.10f, 1},
            {0.25f, 0.35f, 0.55f, 1},
            0.31f,
            false,
            false,
            false,
            false,
            0};
  return {{0.82f, 0.66f, 0.54f, 1},
          tint,
          tint * Color(0.6f, 0.6f, 0.6f, 1),
          {0.3f, 0.25f, 0.2f, 1},
          {0.15f, 0.12f, 0.10f, 1},
          tint,
          0.30f,
          false,
          false,
          false,
          false,
          0};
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

// A joint at `at` in `parent`, turned sideways about Z, then swung about X (negative swings
// the limb below it forward).
Mat4 Joint(const Mat4& parent, const Vec3& at, float swing, float sideways = 0) {
  return parent * Translate(at) * RotZ(sideways) * RotX(swing);
}
// A box-shaped bone hanging `length` down from a joint.
Mat4 Bone(const Mat4& joint, float length, float thickX, float thickZ) {
  return joint * Translate({0, -length / 2, 0}) * Scale({thickX, length, thickZ});
}

// Angles of every joint of a person, in degrees (negative swings forward), and a few offsets.
struct PersonPose {
  float thighL = 0, thighR = 0, kneeL = 0, kneeR = 0;
  float armL = 0, armR = 0, elbowL = -10, elbowR = -10, spreadL = 6, spreadR = 6;
  float lean = 0, headYaw = 0, headPitch = 0, bob = 0;
  float browDrop = 0;  // lowers the brows (shut, pained eyes)
  bool mouthOpen = false;
};

PersonPose PoseOfPerson(FigurePose pose, float t, bool weapon) {
  PersonPose p;
  switch (pose) {
    case FigurePose::Idle:
      // Looking slowly about, and breathing. Both begin at a turning point, so the first
      // frames of a scene stay still (compared frame to frame by the overlay tests).
      p.headYaw = 18 * std::cos(t * 0.8f);
      p.bob = 0.004f * std::cos(t * 2.0f);
      if (weapon) p.elbowR = -45;  // the club held ready across the body
      break;
    case FigurePose::Walk: {
      float s = std::sin(t * 7.0f);
      p.thighL = 26 * s;
      p.thighR = -26 * s;
      // The knee bends while the leg swings through.
      p.kneeL = 30 * std::max(0.0f, std::sin(t * 7.0f + 1.2f));
      p.kneeR = 30 * std::max(0.0f, -std::sin(t * 7.0f + 1.2f));
      p.armL = -22 * s;
      p.armR = weapon ? -20 : 22 * s;
      p.elbowL = -20;
      p.elbowR = weapon ? -50 : -20;
      p.lean = 4;
      p.bob = 0.008f * std::abs(s);
      break;
    }
    case FigurePose::Run: {
      float s = std::sin(t * 11.0f);
      p.thighL = 45 * s - 10;
      p.thighR = -45 * s - 10;
      p.kneeL = 20 + 55 * std::max(0.0f, std::sin(t * 11.0f + 1.4f));
      p.kneeR = 20 + 55 * std::max(0.0f, -std::sin(t * 11.0f + 1.4f));
      p.armL = -45 * s;
      p.armR = weapon ? -60 : 45 * s;
      p.elbowL = -85;
      p.elbowR = weapon ? -60 : -85;
      p.lean = 16;
      p.bob = 0.02f * std::abs(s);
      p.mouthOpen = true;
      break;
    }
    case FigurePose::Search:
      // Peering about with a hand shading the eyes, bent a little forward.
      p.headYaw = 50 * std::sin(t * 1.7f);
      p.headPitch = 8;
      p.lean = 12;
      p.armL = -150;
      p.elbowL = -100;
      p.spreadL = 18;
      p.kneeL = p.kneeR = 12;
      p.thighL = p.thighR = -8;
      if (weapon) p.elbowR = -45;
      break;
    case FigurePose::Attack: {
      float s = 0.5f + 0.5f * std::sin(t * 9.0f);
      if (weapon) {
        // The club comes down from overhead to the front.
        p.armR = -(60 + 90 * s);
        p.elbowR = -60 * s;
        p.armL = -40;
        p.elbowL = -50;
      } else {
        // Both hands reach out to grab.
        p.armL = p.armR = -(75 + 15 * s);
        p.elbowL = p.elbowR = -10;
        p.spreadL = p.spreadR = 10;
      }
      p.lean = 14;
      p.thighL = -20;
      p.kneeL = 25;
      p.thighR = 10;
      p.mouthOpen = true;
      break;
    }
    case FigurePose::Eat:
      p.lean = 65;
      p.armL = p.armR = -55;
      break;
    case FigurePose::Stun:
      // Flat on the back, arms flung out, one knee up, eyes screwed shut.
      p.spreadL = p.spreadR = 70;
      p.elbowL = p.elbowR = -25;
      p.thighR = -35;
      p.kneeR = 70;
      p.headYaw = 25;
      p.browDrop = 0.012f;
      p.mouthOpen = true;
      break;
  }
  return p;
}

struct PartList {
  std::vector<FigurePart> parts;
  void Add(MeshShape shape, const Mat4& m, const Color& c, bool emissive = false) {
    parts.push_back({shape, m, c, emissive});
  }
};

// Eyes, brows, nose, mouth and ears on a head whose centre is `head` (facing +Z, radius about
// 0.08 of the height).
void AddFace(PartList& out, const Mat4& head, const Look& look, const PersonPose& p) {
  const Color white{0.92f, 0.90f, 0.85f, 1}, pupil{0.06f, 0.05f, 0.05f, 1};
  const Color lips = look.skin * Color(0.72f, 0.48f, 0.46f, 1);
  const Color shade = look.skin * Color(0.8f, 0.72f, 0.68f, 1);
  for (float side : {-1.0f, 1.0f}) {
    // A white with a dark pupil: reads as an eye without glowing.
    if (p.browDrop <= 0) {
      out.Add(MeshShape::Box,
              head * Translate({side * 0.032f, 0.012f, 0.068f}) * Scale({0.026f, 0.016f, 0.012f}),
              white, true);
      out.Add(MeshShape::Box,
              head * Translate({side * 0.030f, 0.011f, 0.074f}) * Scale({0.012f, 0.014f, 0.006f}),
              pupil);
    } else {
      out.Add(MeshShape::Box,
              head * Translate({side * 0.032f, 0.010f, 0.070f}) * Scale({0.028f, 0.005f, 0.008f}),
              pupil);
    }
    // Brows: heavy and grey, tilted into a frown.
    out.Add(MeshShape::Box,
            head * Translate({side * 0.033f, 0.034f - p.browDrop, 0.070f}) *
                RotZ(side * look.browTilt) * Scale({0.036f, 0.010f, 0.014f}),
            look.hair);
    // Ears: flat slabs on the sides.
    out.Add(MeshShape::Box,
            head * Translate({side * 0.078f, 0.0f, 0.0f}) * RotY(side * 15) *
                Scale({0.014f, 0.040f, 0.028f}),
            shade);
  }
  // A nose sloping out of the face.
  out.Add(MeshShape::Box,
          head * Translate({0, -0.006f, 0.080f}) * RotX(-18) * Scale({0.020f, 0.036f, 0.024f}),
          shade);
  // The mouth: a thin dark line, or a gap when shouting or winded.
  out.Add(MeshShape::Box,
          head * Translate({0, -0.040f, 0.066f}) *
              Scale({0.034f, p.mouthOpen ? 0.014f : 0.006f, 0.012f}),
          p.mouthOpen ? pupil : lips);
  if (look.bald)  // a thick grey moustache
    out.Add(MeshShape::Box,
            head * Translate({0, -0.028f, 0.074f}) * Scale({0.050f, 0.012f, 0.012f}), look.hair);
}

void AddHair(PartList& out, const Mat4& head, const Look& look) {
  if (look.bald) {
    // A fringe of grey round the back of a bald crown.
    out.Add(MeshShape::Box, head * Translate({0, -0.004f, -0.058f}) * Scale({0.13f, 0.05f, 0.04f}),
            look.hair);
    for (float side : {-1.0f, 1.0f})
      out.Add(MeshShape::Box,
              head * Translate({side * 0.066f, 0.008f, -0.02f}) * Scale({0.03f, 0.05f, 0.07f}),
              look.hair);
    return;
  }
  // A cap of hair over the crown and the back of the head, down over the tops of the ears.
  out.Add(MeshShape::Sphere, head * Translate({0, 0.018f, -0.014f}) * Scale({0.172f, 0.16f, 0.17f}),
          look.hair);
  if (look.hairBun)
    out.Add(MeshShape::Sphere, head * Translate({0, 0.05f, -0.082f}) * Scale(Vec3{0.075f}),
            look.hair);
}

std::vector<FigurePart> Person(const Look& look, FigurePose pose, float t) {
  const PersonPose p = PoseOfPerson(pose, t, look.weapon);
  // Joint heights, feet at -0.5.
  const float hipY = -0.04f + p.bob, shoulderY = 0.27f + p.bob, thigh = 0.23f, shin = 0.21f;
  const float upperArm = 0.17f, forearm = 0.16f;
  PartList out;
  const Mat4 root{1};
  // Legs: thigh, knee, shin and a shoe pointing forward.
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    Mat4 hip = Joint(root, {side * 0.07f, hipY, 0}, i == 0 ? p.thighL : p.thighR);
    Mat4 knee = Joint(hip, {0, -thigh, 0}, i == 0 ? p.kneeL : p.kneeR);
    if (!look.dress) out.Add(MeshShape::Box, Bone(hip, thigh + 0.02f, 0.11f, 0.12f), look.legs);
    out.Add(MeshShape::Box,
            Bone(knee, shin, look.dress ? 0.07f : 0.10f, look.dress ? 0.07f : 0.11f),
            look.dress ? look.skin * Color(0.7f, 0.65f, 0.65f, 1) : look.legs);
    out.Add(MeshShape::Box, knee * Translate({0, -shin, 0.03f}) * Scale({0.10f, 0.04f, 0.17f}),
            look.shoes);
  }
  // The upper body leans about the hip.
  const Mat4 upper = Translate({0, hipY, 0}) * RotX(p.lean) * Translate({0, -hipY, 0});
  const float halfW = look.width / 2;
  const float torsoH = shoulderY - hipY + 0.04f, torsoMid = (hipY + shoulderY + 0.04f) / 2;
  if (look.dress) {
    // A long skirt flaring to mid-shin, an apron over it, a cardigan above.
    out.Add(MeshShape::Box, upper * Translate({0, hipY - 0.17f, 0}) * Scale({0.27f, 0.38f, 0.22f}),
            look.legs);
    out.Add(MeshShape::Box, Translate({0, hipY - 0.3f, 0}) * Scale({0.30f, 0.16f, 0.25f}),
            look.legs);
    out.Add(MeshShape::Box,
            upper * Translate({0, hipY - 0.10f, 0.113f}) * Scale({0.20f, 0.40f, 0.01f}),
            look.accent);
  } else {
    // A belt between trousers and shirt.
    out.Add(MeshShape::Box, upper * Translate({0, hipY + 0.01f, 0}) * Scale({0.27f, 0.04f, 0.18f}),
            look.shoes);
  }
  out.Add(MeshShape::Box,
          upper * Translate({0, torsoMid, 0}) * Scale({look.width * 0.82f, torsoH, 0.17f}),
          look.shirt);
  if (look.bald) {
    // Braces over the shirt: a farmer's work clothes.
    for (float side : {-1.0f, 1.0f})
      out.Add(MeshShape::Box,
              upper * Translate({side * 0.07f, torsoMid, 0.087f}) * Scale({0.025f, torsoH, 0.01f}),
              look.accent);
  } else if (look.dress) {
    // A white collar.
    out.Add(MeshShape::Box,
            upper * Translate({0, shoulderY + 0.02f, 0.02f}) * Scale({0.14f, 0.03f, 0.14f}),
            look.accent);
  }
  // Arms: upper arm, elbow, forearm and a hand; the right hand may hold the club.
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    Mat4 shoulder = Joint(upper, {side * (halfW - 0.01f), shoulderY, 0}, i == 0 ? p.armL : p.armR,
                          side * (i == 0 ? p.spreadL : p.spreadR));
    Mat4 elbow = Joint(shoulder, {0, -upperArm, 0}, i == 0 ? p.elbowL : p.elbowR);
    out.Add(MeshShape::Box, Bone(shoulder, upperArm + 0.02f, 0.085f, 0.09f), look.shirt);
    out.Add(MeshShape::Box, Bone(elbow, forearm, 0.075f, 0.08f), look.shirt);
    Mat4 hand = elbow * Translate({0, -forearm - 0.03f, 0});
    out.Add(MeshShape::Box, hand * Scale({0.06f, 0.07f, 0.07f}), look.skin);
    if (i == 1 && look.weapon) {
      // A wooden club gripped at the handle, pointing forward and down past the fist.
      Mat4 grip = hand * RotX(-45);
      out.Add(MeshShape::Box, grip * Translate({0, -0.03f, 0}) * Scale({0.03f, 0.09f, 0.03f}),
              {0.30f, 0.20f, 0.12f, 1});
      out.Add(MeshShape::Box, grip * Translate({0, -0.15f, 0}) * Scale({0.05f, 0.17f, 0.05f}),
              {0.46f, 0.32f, 0.18f, 1});
    }
  }
  // Neck and head, turning about the neck.
  out.Add(MeshShape::Box, upper * Translate({0, shoulderY + 0.03f, 0}) * Scale(Vec3{0.06f}),
          look.skin);
  const Mat4 head =
      upper * Translate({0, shoulderY + 0.13f, 0.005f}) * RotY(p.headYaw) * RotX(p.headPitch);
  out.Add(MeshShape::Sphere, head * Scale({0.15f, 0.17f, 0.155f}), look.skin);
  AddHair(out, head, look);
  AddFace(out, head, look, p);

  if (pose == FigurePose::Stun) {
    // Lying on the back along the figure's forward, on the floor of its box.
    const Mat4 lie = Translate({0, -0.5f + 0.09f, 0}) * RotX(-90);
    for (auto& part : out.parts) part.local = lie * part.local;
  }
  return std::move(out.parts);
}

struct DogPose {
  float legFL = 0, legFR = 0, legBL = 0, legBR = 0;  // swing of each leg, negative forward
  float kneeF = 0, kneeB = 0;
  float bodyPitch = 0, bodyY = 0, headPitch = 0, headLunge = 0, jaw = 0;
  float tailUp = -55, tailWag = 0, earBack = 0;
  bool eyesShut = false;
};

DogPose PoseOfDog(FigurePose pose, float t) {
  DogPose d;
  d.tailWag = 20 * std::sin(t * 3.0f);
  switch (pose) {
    case FigurePose::Walk: {
      // Diagonal pairs swing together.
      // Started mid-stride, so even the first frame of a walk shows it.
      float s = 28 * std::sin(t * 9.0f + 1.2f);
      d.legFL = d.legBR = s;
      d.legFR = d.legBL = -s;
      d.kneeF = 10;
      d.kneeB = -10;
      d.tailWag = 30 * std::sin(t * 9.0f + 1.2f);
      break;
    }
    case FigurePose::Run: {
      // A gallop: front legs together, back legs together, the body rocking, ears laid back.
      float s = std::sin(t * 14.0f);
      d.legFL = d.legFR = -40 * s;
      d.legBL = d.legBR = 40 * s;
      d.kneeF = 25;
      d.kneeB = -25;
      d.bodyPitch = 6 * s;
      d.bodyY = 0.02f * std::abs(s);
      d.tailUp = -80;
      d.tailWag = 0;
      d.earBack = 45;
      d.jaw = 12;
      break;
    }
    case FigurePose::Attack:
      // Crouched on braced legs, head low and forward, snapping.
      d.headLunge = 0.05f * (0.5f + 0.5f * std::sin(t * 12.0f));
      d.jaw = 20 + 15 * std::sin(t * 12.0f);
      d.headPitch = 8;
      d.legFL = d.legFR = -20;
      d.legBL = d.legBR = 15;
      d.bodyY = -0.04f;
      d.kneeF = 20;
      d.kneeB = -30;
      d.tailUp = -20;
      d.earBack = 35;
      break;
    case FigurePose::Eat:
      d.headPitch = 70;
      d.jaw = 10 * (0.5f + 0.5f * std::sin(t * 8.0f));
      break;
    case FigurePose::Search:
      // Nose to the ground, sniffing side to side.
      d.headPitch = 35 + 10 * std::sin(t * 1.5f);
      d.tailUp = -30;
      break;
    case FigurePose::Stun:
      d.legFL = d.legBL = -15;
      d.legFR = d.legBR = 15;
      d.tailWag = 0;
      d.eyesShut = true;
      d.jaw = 12;
      break;
    case FigurePose::Idle:
      break;
  }
  return d;
}

std::vector<FigurePart> Dog(FigurePose pose, float t) {
  const Color fur{0.42f, 0.29f, 0.18f, 1}, dark{0.22f, 0.15f, 0.10f, 1},
      pale{0.62f, 0.50f, 0.36f, 1}, collar{0.55f, 0.08f, 0.06f, 1}, black{0.05f, 0.04f, 0.04f, 1};
  const DogPose d = PoseOfDog(pose, t);
  PartList out;
  const float legTop = -0.16f, upper = 0.17f, lower = 0.16f;
  const Mat4 body = Translate({0, -0.10f + d.bodyY, 0}) * RotX(d.bodyPitch);
  // Barrel, a deeper chest, a pale belly.
  out.Add(MeshShape::Box, body * Scale({0.22f, 0.21f, 0.58f}), fur);
  out.Add(MeshShape::Box, body * Translate({0, -0.01f, 0.17f}) * Scale({0.25f, 0.25f, 0.24f}), fur);
  out.Add(MeshShape::Box, body * Translate({0, -0.1f, 0.02f}) * Scale({0.18f, 0.04f, 0.40f}), pale);
  // Legs in two parts with paws.
  const float swings[4] = {d.legFL, d.legFR, d.legBL, d.legBR};
  for (int i = 0; i < 4; ++i) {
    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
    const bool front = i < 2;
    Mat4 hip = Joint(body, {side * 0.08f, legTop + 0.10f, front ? 0.22f : -0.22f}, swings[i]);
    Mat4 knee = Joint(hip, {0, -upper, 0}, front ? d.kneeF : d.kneeB);
    out.Add(MeshShape::Box, Bone(hip, upper + 0.02f, 0.08f, 0.10f), fur);
    out.Add(MeshShape::Box, Bone(knee, lower, 0.06f, 0.06f), dark);
    out.Add(MeshShape::Box, knee * Translate({0, -lower, 0.02f}) * Scale({0.07f, 0.03f, 0.09f}),
            dark);
  }
  // Neck with a red collar, then the head.
  Mat4 neck = body * Translate({0, 0.08f, 0.28f + d.headLunge}) * RotX(d.headPitch);
  out.Add(MeshShape::Box, neck * RotX(-30) * Scale({0.13f, 0.15f, 0.12f}), fur);
  out.Add(MeshShape::Box, neck * RotX(-30) * Scale({0.145f, 0.035f, 0.135f}), collar);
  Mat4 head = neck * Translate({0, 0.08f, 0.06f});
  out.Add(MeshShape::Box, head * Scale({0.17f, 0.15f, 0.16f}), fur);
  // Snout: upper muzzle with a black nose, and a lower jaw that opens.
  out.Add(MeshShape::Box, head * Translate({0, -0.025f, 0.12f}) * Scale({0.10f, 0.06f, 0.12f}),
          pale);
  out.Add(MeshShape::Box, head * Translate({0, -0.005f, 0.18f}) * Scale({0.05f, 0.035f, 0.025f}),
          black);
  Mat4 jaw = head * Translate({0, -0.055f, 0.07f}) * RotX(d.jaw);
  out.Add(MeshShape::Box, jaw * Translate({0, -0.01f, 0.05f}) * Scale({0.085f, 0.025f, 0.10f}),
          dark);
  if (d.jaw > 5)
    out.Add(MeshShape::Box, head * Translate({0, -0.058f, 0.11f}) * Scale({0.07f, 0.012f, 0.08f}),
            {0.55f, 0.10f, 0.12f, 1});  // the inside of the mouth
  // Pointed ears that lie back when running or snarling.
  for (float side : {-1.0f, 1.0f}) {
    out.Add(MeshShape::Box,
            head * Translate({side * 0.06f, 0.08f, -0.03f}) * RotX(-d.earBack) * RotZ(side * -12) *
                Translate({0, 0.03f, 0}) * Scale({0.045f, 0.08f, 0.025f}),
            dark);
    // Eyes, and a dark brow ridge over each.
    if (d.eyesShut) {
      out.Add(MeshShape::Box,
              head * Translate({side * 0.045f, 0.025f, 0.081f}) * Scale({0.03f, 0.006f, 0.006f}),
              black);
    } else {
      out.Add(MeshShape::Box,
              head * Translate({side * 0.045f, 0.025f, 0.081f}) * Scale({0.024f, 0.022f, 0.006f}),
              {0.95f, 0.75f, 0.30f, 1}, true);
      out.Add(MeshShape::Box,
              head * Translate({side * 0.045f, 0.024f, 0.085f}) * Scale({0.011f, 0.016f, 0.004f}),
              black);
    }
    out.Add(MeshShape::Box,
            head * Translate({side * 0.045f, 0.046f, 0.080f}) * RotZ(side * 15) *
                Scale({0.036f, 0.010f, 0.012f}),
            black);
  }
  // The tail.
  out.Add(MeshShape::Box,
          body * Translate({0, 0.07f, -0.29f}) * RotY(d.tailWag) * RotX(d.tailUp) *
              Translate({0, 0.1f, 0}) * Scale({0.045f, 0.2f, 0.045f}),
          fur);
  if (pose == FigurePose::Stun) {
    // On its side on the floor of the box.
    const Mat4 lie = Translate({0, -0.5f + 0.12f, 0}) * RotZ(90);
    for (auto& part : out.parts) part.local = lie * part.local;
  }
  return std::move(out.parts);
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

FigurePose GaitFor(const std::string& figure, FigurePose pose, float speed) {
  // A person breaks into a run at a brisk pace; the dog only at a gallop, well above its trot.
  const float runSpeed = figure == "dog" ? 5.0f : 2.7f;
  return pose == FigurePose::Walk && speed > runSpeed ? FigurePose::Run : pose;
}

std::vector<FigurePart> BuildFigure(const std::string& figure, FigurePose pose, float time,
                                    const Color& tint) {
  if (figure == "dog") return Dog(pose, time);
  return Person(LookFor(figure, tint), pose, time);
}

}  // namespace hh::gl
