// Turning kit models into scene objects: look-only children, never colliders.
#include "kit/ModelKit.h"

namespace lb {

void AddParts(Obj& o, const std::string& prefix, const Model& model) {
  int k = 0;
  for (const Piece& p : model) {
    Obj part = Part(prefix + "_" + std::to_string(++k), p.shape, p.center, p.size, p.color,
                    p.texture, p.euler);
    if (p.glows) part.Emissive();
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

Obj DressedFurniture(const std::string& name, const V3& center, const V3& size, const RGB& color,
                     const std::string& texture) {
  FurnitureLook look = LookOfFurniture(name, size, color);
  if (look.model.empty()) return Box(name, center, size, color, texture).Obstacle();
  // The collider is the old box's, unscaled: the same corners to the metre, so the physics and
  // the navmesh see exactly what they saw before.
  Obj o(name);
  o.Pos(center).Comp("collider", {{"shape", "box"}, {"size", Arr(size)}}).Obstacle();
  o.Child(Decor(name + "Look", {0, -size.y / 2, 0}, look.yaw, look.model));
  return o;
}

}  // namespace lb
