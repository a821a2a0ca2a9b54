// Engine components with no physics: animation state, audio, cameras, lights, meshes, 3D text.
#pragma once

#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace hh {

// Boolean parameters of an animation controller. The renderer poses figures from them.
class Animator : public Component {
 public:
  std::map<std::string, bool> params;
  // Unknown names are added (a controller accepts any parameter the scene declares).
  void SetBool(const std::string& name, bool value) { params[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = params.find(name);
    return it != params.end() && it->second;
  }
  bool Has(const std::string& name) const { return params.count(name) != 0; }
};

// Plays a clip of assets/sounds (path without ".wav"), once or looped, at a volume 0..1.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  // 0 = 2D (same volume everywhere), 1 = fades with distance from the listener.
  float spatialBlend = 0.0f;
  float maxDistance = 20.0f;  // metres at which a 3D source is silent

  void Play();
  void Stop();
  // Plays `clipName` over whatever plays, at this source's volume times `volumeScale`.
  void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_; }

  void Attached() override;
  void Detached() override;
  void ActiveChanged() override;

  // Written by the audio backend.
  bool playing_ = false;
  double playStartTime_ = 0;  // real seconds since start when the clip started
  int oneShots_ = 0;          // one-shots started so far
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 200.0f;
  // Higher depth draws later. A camera that clears only depth draws over the others (the hand).
  float depth = 0;
  bool clearDepthOnly = false;
  unsigned cullingMask = 0xffffffffu;  // layers drawn
  Color background{0.02f, 0.02f, 0.03f, 1};
  bool enabled = true;
};

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;      // metres
  float spotAngle = 45.0f;  // degrees, full cone
  // 0 a steady lamp; up to 1 a failing bulb that stutters, down to dark at 1. Its stutters
  // repeat under the same run seed.
  float flicker = 0.0f;
  bool enabled = true;
};

// Thicker (or thinner) distance fog while the camera is inside a box round the object: mist
// over a yard or a river. Where boxes overlap, the smaller one has the last word; over `fade`
// metres inside its edges a box blends in from the fog around it. A box of size 0 is the whole
// scene. The fog is the camera's background colour unless the box gives its own (alpha above
// 0), which is then also the sky's: a misty night has a grey sky, and far things fade into it.
class FogVolume : public Component {
 public:
  float density = 0.03f;  // per metre
  Vec3 size{0, 0, 0};     // metres, centred on the object; 0 = everywhere
  float fade = 2.0f;      // metres
  Color color{0, 0, 0, 0};
};

// The level builder's shapes. Figure is a posed character (grandpa, granny, dog) of unit size.
// Figure stays last: the drawn unit shapes come before it (see gl::kShapeCount).
enum class MeshShape {
  Box,
  Cylinder,
  Sphere,
  Capsule,
  Ramp,
  Plane,
  Cone,
  Frustum,
  Wedge,
  RoundedBox,
  Figure
};

class MeshRenderer : public Component {
 public:
  MeshShape shape = MeshShape::Box;
  Color color{0.8f, 0.8f, 0.8f, 1};
  // Procedural texture name ("", "wood", "brick", "tiles", "grass", "noise", "stripes").
  std::string texture;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};
  // Figure look: "grandpa", "granny", "dog", "player".
  std::string figure;
  bool emissive = false;
  // A soft dark disc on the ground under the mesh's box (upright furniture). Figures that walk
  // always have one.
  bool blobShadow = false;
  bool enabled = true;
};

// A text label placed in the world (signs, the door code on the wall).
class Text3D : public Component {
 public:
  std::string text;
  float size = 0.3f;  // metres of line height
  Color color{1, 1, 1, 1};
};

}  // namespace hh
