// The engine's components as a scene writes them: one description per component, read by the
// same loader as the scripts' fields and printed by `hollowhouse --list-schema`. A field's
// default is the component's own initial value. Sizes and radii of shapes must be above 0: the
// physics and the navmesh build have no meaning for a shape without extent.
#include <string>

#include "platform/Components.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh {

namespace {

using json = nlohmann::json;

// Each three numbers make one corner, so 18 numbers give 6 corners, or 2 triangles. Corners gather
// in a local list and reach the collider only when all have passed, so a bad number halfway leaves
// its triangles untouched. The new ones are added after those already there, and an empty list is
// accepted.
bool ReadTriangles(Collider& c, const json& t, std::string& error) {
  if (!t.is_array() || t.size() % 9 != 0) {
    error = "expected a flat list of numbers, nine per triangle";
    return false;
  }
  std::vector<Vec3> list;
  list.reserve(t.size() / 3);
  for (size_t i = 0; i < t.size(); i += 3) {
    // All three numbers of a corner are tested before any is converted. The message tells a number
    // too large for a float from a value that is no number at all.
    for (size_t k = 0; k < 3; ++k)
      if (!detail::FitsFloat(t[i + k])) {
        error = t[i + k].is_number() ? "expected numbers within float range" : "expected numbers";
        return false;
      }
    list.push_back(Vec3{t[i].get<float>(), t[i + 1].get<float>(), t[i + 2].get<float>()});
  }
  c.triangles.insert(c.triangles.end(), list.begin(), list.end());
  return true;
}

// Writes the corners back as the same flat list that ReadTriangles takes.
json WriteTriangles(const Collider& c) {
  json out = json::array();
  for (const Vec3& v : c.triangles) out.insert(out.end(), {v.x, v.y, v.z});
  return out;
}

void DescribeCollider(ComponentBuilder<Collider>& r) {
  r.Enum("shape", &Collider::shape,
         {{"box", ColliderShape::Box},
          {"sphere", ColliderShape::Sphere},
          {"capsule", ColliderShape::Capsule},
          {"mesh", ColliderShape::Mesh}});
  r.Field("center", &Collider::center);
  // The bound belongs to the field, not to the chosen shape: a sphere whose scene entry gives a
  // size of 0 is refused too, although a sphere is described by its radius.
  r.Field("size", &Collider::size).Positive();
  r.Field("radius", &Collider::radius).Positive();
  r.Field("height", &Collider::height).Positive();
  r.Field("isTrigger", &Collider::isTrigger);
  r.Enum("nav", &Collider::nav,
         {{"none", NavUse::None}, {"walkable", NavUse::Walkable}, {"obstacle", NavUse::Obstacle}});
  // The flag is reached through enabled() and SetEnabled(), not as a plain member that Field could
  // bind, so it needs its own reader and writer. A reader returns false with error filled when it
  // refuses a value, and the other Custom fields below follow the same contract.
  r.Custom(
      "enabled", "bool",
      [](Collider& c, const json& j, std::string& error) {
        if (!j.is_boolean()) {
          error = "expected true or false";
          return false;
        }
        c.SetEnabled(j.get<bool>());
        return true;
      },
      [](const Collider& c) { return json(c.enabled()); });
  r.Custom("triangles", "triangles", ReadTriangles, WriteTriangles);
}

void DescribeRigidBody(ComponentBuilder<RigidBody>& r) {
  r.Field("mass", &RigidBody::mass);
  r.Field("useGravity", &RigidBody::useGravity);
  // The scene's isKinematic goes into kinematicAtLoad, so key and member differ in name here.
  r.Field("isKinematic", &RigidBody::kinematicAtLoad);
}

// Only the two extents of the body carry the Positive bound; stepOffset, slopeLimit and skinWidth
// have none here.
void DescribeMover(ComponentBuilder<CharacterMover>& r) {
  r.Field("radius", &CharacterMover::radius).Positive();
  r.Field("height", &CharacterMover::height).Positive();
  r.Field("center", &CharacterMover::center);
  r.Field("stepOffset", &CharacterMover::stepOffset);
  r.Field("slopeLimit", &CharacterMover::slopeLimit);
  r.Field("skinWidth", &CharacterMover::skinWidth);
}

void DescribeAgent(ComponentBuilder<NavAgent>& r) {
  r.Field("speed", &NavAgent::speed);
  r.Field("acceleration", &NavAgent::acceleration);
  r.Field("angularSpeed", &NavAgent::angularSpeed);
  r.Field("stoppingDistance", &NavAgent::stoppingDistance);
  r.Field("radius", &NavAgent::radius).Positive();
  r.Field("height", &NavAgent::height).Positive();
  // One bit of excludeAreas shown to scenes as a bool. True adds the bit and keeps the other
  // excluded areas; false changes nothing, so it does not clear a bit that is already set.
  r.Custom(
      "avoidSafeArea", "bool",
      [](NavAgent& a, const json& j, std::string& error) {
        if (!j.is_boolean()) {
          error = "expected true or false";
          return false;
        }
        if (j.get<bool>()) a.excludeAreas |= kNavExcludeSafe;
        return true;
      },
      [](const NavAgent& a) { return json((a.excludeAreas & kNavExcludeSafe) != 0); });
}

void DescribeNavArea(ComponentBuilder<NavArea>& r) {
  r.Field("center", &NavArea::center);
  r.Field("size", &NavArea::size).Positive();
  r.Field("area", &NavArea::area);
}

void DescribeAnimator(ComponentBuilder<Animator>& r) {
  // A scene lists only the names of the parameters, and each starts as false. The writer likewise
  // gives names without their current values.
  r.Custom(
      "params", "string list",
      [](Animator& a, const json& j, std::string& error) {
        // Set up front so that both early returns carry it, and cleared on success. The whole list
        // is checked before the first name is stored, so a wrong entry adds no parameters. A name
        // given twice ends as one entry.
        error = "expected names";
        if (!j.is_array()) return false;
        for (auto& p : j)
          if (!p.is_string()) return false;
        for (auto& p : j) a.params[p.get<std::string>()] = false;
        error.clear();
        return true;
      },
      [](const Animator& a) {
        json out = json::array();
        for (auto& [name, on] : a.params) out.push_back(name);
        return out;
      });
}

void DescribeAudio(ComponentBuilder<AudioSource>& r) {
  r.Field("clip", &AudioSource::clip);
  r.Field("volume", &AudioSource::volume);
  r.Field("loop", &AudioSource::loop);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
  r.Field("spatialBlend", &AudioSource::spatialBlend);
  r.Field("maxDistance", &AudioSource::maxDistance);
}

void DescribeCamera(ComponentBuilder<Camera>& r) {
  r.Field("fieldOfView", &Camera::fieldOfView);
  r.Field("nearClip", &Camera::nearClip);
  r.Field("farClip", &Camera::farClip);
  r.Field("depth", &Camera::depth);
  r.Field("clearDepthOnly", &Camera::clearDepthOnly);
  r.Field("enabled", &Camera::enabled);
  r.Field("background", &Camera::background);
  // Scenes list layer numbers and the camera keeps one bit per layer: [0, 5] becomes 1 + 32 = 33.
  // The list replaces the whole mask, so an empty list leaves no layer in it.
  r.Custom(
      "cullingMask", "layer list",
      [](Camera& cam, const json& j, std::string& error) {
        if (!j.is_array()) {
          error = "expected layer numbers";
          return false;
        }
        // Built aside and assigned at the end, so a wrong number leaves the camera's mask as it
        // was.
        unsigned mask = 0;
        for (auto& l : j) {
          // The order matters: get<int>() is reached only for an integer that fits an int, since a
          // larger one would be cut down and might land in 0-31 by accident. The upper limit keeps
          // the shift below within the mask's 32 bits.
          if (!l.is_number_integer() || !detail::FitsInt(l) || l.get<int>() < 0 ||
              l.get<int>() > 31) {
            error = "expected layer numbers 0-31";
            return false;
          }
          // The unsigned 1u keeps layer 31 valid, as a signed 1 would reach the sign bit. A layer
          // listed twice sets the same bit again.
          mask |= 1u << l.get<int>();
        }
        cam.cullingMask = mask;
        return true;
      },
      [](const Camera& cam) {
        json out = json::array();
        for (int l = 0; l < 32; ++l)
          if (cam.cullingMask & (1u << l)) out.push_back(l);
        return out;
      });
}

void DescribeLight(ComponentBuilder<Light>& r) {
  r.Enum("type", &Light::type,
         {{"directional", LightType::Directional},
          {"point", LightType::Point},
          {"spot", LightType::Spot}});
  r.Field("color", &Light::color);
  r.Field("intensity", &Light::intensity);
  r.Field("range", &Light::range);
  r.Field("spotAngle", &Light::spotAngle);
  r.Field("flicker", &Light::flicker);
  r.Field("enabled", &Light::enabled);
}

void DescribeFog(ComponentBuilder<FogVolume>& r) {
  r.Field("density", &FogVolume::density);
  r.Field("size", &FogVolume::size);
  r.Field("fade", &FogVolume::fade);
  r.Field("color", &FogVolume::color);
}

void DescribeMesh(ComponentBuilder<MeshRenderer>& r) {
  // The quoted words are what scene files contain, so they are a format of their own: an
  // enumerator can be renamed freely, but changing a word breaks the scenes that use it. They need
  // not match, as "roundbox" for RoundedBox shows.
  r.Enum("shape", &MeshRenderer::shape,
         {{"box", MeshShape::Box},
          {"cylinder", MeshShape::Cylinder},
          {"sphere", MeshShape::Sphere},
          {"capsule", MeshShape::Capsule},
          {"ramp", MeshShape::Ramp},
          {"plane", MeshShape::Plane},
          {"cone", MeshShape::Cone},
          {"frustum", MeshShape::Frustum},
          {"wedge", MeshShape::Wedge},
          {"roundbox", MeshShape::RoundedBox},
          {"figure", MeshShape::Figure}});
  r.Field("color", &MeshRenderer::color);
  r.Field("texture", &MeshRenderer::texture);
  r.Field("textureScale", &MeshRenderer::textureScale);
  r.Field("textureOffset", &MeshRenderer::textureOffset);
  r.Field("figure", &MeshRenderer::figure);
  r.Field("emissive", &MeshRenderer::emissive);
  r.Field("blobShadow", &MeshRenderer::blobShadow);
  r.Field("enabled", &MeshRenderer::enabled);
}

void DescribeText3D(ComponentBuilder<Text3D>& r) {
  r.Field("text", &Text3D::text);
  r.Field("size", &Text3D::size);
  r.Field("color", &Text3D::color);
}

void DescribeUI(ComponentBuilder<UIElement>& r) {
  // As with the mesh shapes, these words belong to the scene format; a new kind needs an entry
  // here before a scene can name it.
  r.Enum("kind", &UIElement::kind,
         {{"panel", UIKind::Panel},
          {"image", UIKind::Image},
          {"label", UIKind::Label},
          {"button", UIKind::Button},
          {"stick", UIKind::Stick},
          {"lookField", UIKind::LookField}});
  r.Field("anchorMin", &UIElement::anchorMin);
  r.Field("anchorMax", &UIElement::anchorMax);
  // Both anchors at one point; read after them, so it wins.
  r.Custom(
      "anchor", "vec2",
      [](UIElement& u, const json& j, std::string& error) {
        // Read into a local first, so a malformed value leaves both anchors alone. A value of
        // [0.5, 1] sets anchorMin and anchorMax to that same point.
        Vec2 v;
        if (!detail::ReadComponentValue(FieldType::Vec2, j, &v, error)) return false;
        u.anchorMin = u.anchorMax = v;
        return true;
      },
      [](const UIElement& u) {
        // Written from anchorMin alone, which stands for both anchors when they share one point.
        return json{u.anchorMin.x, u.anchorMin.y};
      });
  r.Field("pivot", &UIElement::pivot);
  r.Field("position", &UIElement::position);
  r.Field("size", &UIElement::size);
  r.Field("color", &UIElement::color);
  r.Field("image", &UIElement::image);
  r.Field("text", &UIElement::text);
  r.Field("fontSize", &UIElement::fontSize);
  r.Field("textColor", &UIElement::textColor);
  r.Enum("align", &UIElement::align,
         {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  r.Field("raycastTarget", &UIElement::raycastTarget);
  r.Field("interactable", &UIElement::interactable);
  // Button calls, resolved by the loader once every object of the file exists.
  r.Custom(
      "onClick", "button calls",
      [](UIElement& u, const json& j, std::string& error) {
        if (!j.is_array()) {
          error = "expected a list";
          return false;
        }
        // A first pass checks every entry and a second one stores them, so a list with one bad
        // entry adds no calls at all.
        for (auto& b : j) {
          // The contains() tests must come before the indexing, because reading a missing key of a
          // const json object is undefined. With both keys known to be there, a size other than 2
          // means an extra key, so a stray or misspelt one is reported instead of ignored.
          if (!b.is_object() || !b.contains("target") || !b.contains("op") ||
              !b["target"].is_string() || !b["op"].is_string() || b.size() != 2) {
            error = "expected {\"target\": object name, \"op\": operation}";
            return false;
          }
        }
        // Calls are added after those the element already has. The third member stays empty here,
        // for the loader to fill in.
        for (auto& b : j)
          u.onClick.push_back({b["target"].get<std::string>(), b["op"].get<std::string>(), {}});
        return true;
      },
      [](const UIElement& u) {
        json out = json::array();
        // Only the two texts are written, not the resolved part, so the output has the form that
        // the reader accepts.
        for (auto& b : u.onClick) out.push_back({{"target", b.target}, {"op", b.operation}});
        return out;
      });
}

void DescribeCanvas(ComponentBuilder<Canvas>& r) {
  r.Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace

// Ties each component type to its short lower-case key, its type name and the function that
// describes its fields. A new engine component needs both a Describe function above and a line
// here; without the line its description is never used.
void RegisterEngineComponents(ScriptRegistry& registry) {
  // clang-format off
  registry.AddComponent<Collider>       ("collider",  "Collider",       DescribeCollider);
  registry.AddComponent<RigidBody>      ("rigidbody", "RigidBody",      DescribeRigidBody);
  registry.AddComponent<CharacterMover> ("mover",     "CharacterMover", DescribeMover);
  registry.AddComponent<NavAgent>       ("agent",     "NavAgent",       DescribeAgent);
  registry.AddComponent<NavArea>        ("navArea",   "NavArea",        DescribeNavArea);
  registry.AddComponent<Animator>       ("animator",  "Animator",       DescribeAnimator);
  registry.AddComponent<AudioSource>    ("audio",     "AudioSource",    DescribeAudio);
  registry.AddComponent<Camera>         ("camera",    "Camera",         DescribeCamera);
  registry.AddComponent<Light>          ("light",     "Light",          DescribeLight);
  registry.AddComponent<FogVolume>      ("fog",       "FogVolume",      DescribeFog);
  registry.AddComponent<MeshRenderer>   ("mesh",      "MeshRenderer",   DescribeMesh);
  registry.AddComponent<Text3D>         ("text3d",    "Text3D",         DescribeText3D);
  registry.AddComponent<UIElement>      ("ui",        "UIElement",      DescribeUI);
  registry.AddComponent<Canvas>         ("canvas",    "Canvas",         DescribeCanvas);
  // clang-format on
}

}  // namespace hh
