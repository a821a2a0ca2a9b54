// Turning kit models into scene objects: look-only children, never colliders.
#include "kit/ModelKit.h"

namespace lb {

void AddParts(Obj& o, const std::string& prefix, const Model& model) {
  int k = 0;
  for (const Piece& p : model) {
    Obj part = Part(prefix + "_" + std::to_string(++k), p.shape, p.center, p.size, p.color,
                    p.texture, p.euler);
    if (p.glows) part.Emissive();
    if (p.shadow) part.BlobShadow();
    o.Child(part);
  }
}

Obj Decor(const std::string& name, const V3& base, double yaw, const Model& model, bool fixed) {
  Obj o(name);
  o.Pos(base);
  if (fixed) o.Static();
  if (yaw != 0) o.Rot({0, yaw, 0});
  AddParts(o, name, model);
  return o;
}

namespace {

// The part whose blob stands for the whole piece: the widest one resting on the floor, if it
// covers a good share of the footprint (a blob under one chair leg would look like a stain).
void MarkShadowPart(Model& model, const V3& size) {
  Piece* best = nullptr;
  for (Piece& p : model) {
    const bool onFloor = p.center.y - p.size.y / 2 < 0.15;
    if (onFloor && p.euler.x == 0 && p.euler.z == 0 &&
        (!best || p.size.x * p.size.z > best->size.x * best->size.z))
      best = &p;
  }
  if (best && best->size.x * best->size.z >= 0.3 * size.x * size.z) best->shadow = true;
}

}  // namespace

Obj DressedFurniture(const std::string& name, const V3& center, const V3& size, const RGB& color,
                     const std::string& texture, bool shadow) {
  FurnitureLook look = LookOfFurniture(name, size, color);
  if (look.model.empty()) {
    Obj box = Box(name, center, size, color, texture).Obstacle();
    if (shadow) box.BlobShadow();
    return box;
  }
  if (shadow) MarkShadowPart(look.model, size);
  // The collider is the old box's, unscaled: the same corners to the metre, so the physics and
  // the navmesh see exactly what they saw before.
  Obj o(name);
  o.Pos(center).Comp("collider", {{"shape", "box"}, {"size", Arr(size)}}).Obstacle();
  o.Child(Decor(name + "Look", {0, -size.y / 2, 0}, look.yaw, look.model));
  return o;
}

}  // namespace lb
