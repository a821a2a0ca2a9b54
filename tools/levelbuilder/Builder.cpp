/*
 * Builds scene JSON through chained calls. An Obj wraps one JSON object; its setters write a
 * member and return the same Obj, so a repeated setter replaces the earlier value, while Script
 * and Child append. The free functions combine these calls into boxes, lamps, zones and walls, and
 * a Scene gathers the results in the order they are added. Because a component is replaced whole,
 * calls that refine one, such as Emissive or Walkable, have to follow the call that creates it.
 */
#include "Builder.h"

#include <algorithm>
#include <cmath>

#include "HandGrips.h"

namespace lb {

json Arr(const V3& v) {
  return json::array({v.x, v.y, v.z});
}
// Alpha is written even for opaque colours, so a colour is an array of four numbers.
json Arr(const RGB& c) {
  return json::array({c.r, c.g, c.b, c.a});
}

Obj::Obj(const std::string& name) {
  j_["name"] = name;
}
Obj& Obj::Pos(const V3& p) {
  j_["position"] = Arr(p);
  return *this;
}
Obj& Obj::Rot(const V3& e) {
  j_["rotation"] = Arr(e);
  return *this;
}
Obj& Obj::Scale(const V3& s) {
  j_["scale"] = Arr(s);
  return *this;
}
Obj& Obj::Tag(const std::string& tag) {
  j_["tag"] = tag;
  return *this;
}
Obj& Obj::Layer(int layer) {
  j_["layer"] = layer;
  return *this;
}
Obj& Obj::Inactive() {
  j_["active"] = false;
  return *this;
}
Obj& Obj::Static() {
  j_["static"] = true;
  return *this;
}
// Replaces the whole component of this kind. Calling Mesh() after Emissive(), for example, would
// drop the glow.
Obj& Obj::Comp(const std::string& kind, json members) {
  j_["components"][kind] = std::move(members);
  return *this;
}
Obj& Obj::Mesh(const std::string& shape, const RGB& color, const std::string& texture) {
  json m = {{"shape", shape}, {"color", Arr(color)}};
  if (!texture.empty()) m["texture"] = texture;
  return Comp("mesh", m);
}
// Adds to the mesh already there. Without one, the indexing would create a mesh holding nothing
// but this flag, so call Mesh() first.
Obj& Obj::Emissive() {
  j_["components"]["mesh"]["emissive"] = true;
  return *this;
}
Obj& Obj::BlobShadow() {
  j_["components"]["mesh"]["blobShadow"] = true;
  return *this;
}
Obj& Obj::Flicker(double amount) {
  j_["components"]["light"]["flicker"] = amount;
  return *this;
}
// Replaces any earlier collider together with its "nav" value, so Walkable() or Obstacle() comes
// after this.
Obj& Obj::BoxCollider(const V3& size, bool trigger) {
  json c = {{"shape", "box"}, {"size", Arr(size)}};
  if (trigger) c["isTrigger"] = true;
  return Comp("collider", c);
}
Obj& Obj::Walkable() {
  Static();
  j_["components"]["collider"]["nav"] = "walkable";
  return *this;
}
// Shares the "nav" member with Walkable(), so the later of the two calls wins.
Obj& Obj::Obstacle() {
  Static();
  j_["components"]["collider"]["nav"] = "obstacle";
  return *this;
}
Obj& Obj::Script(const std::string& type, json fields) {
  json s = {{"type", type}};
  if (!fields.empty()) s["fields"] = std::move(fields);
  // The first push turns the missing member into an array. Scripts keep their call order, and two
  // of the same type both stay.
  j_["scripts"].push_back(std::move(s));
  return *this;
}
// The child's JSON is copied in as it is now; later changes to the caller's object do not reach
// the parent.
Obj& Obj::Child(Obj child) {
  j_["children"].push_back(child.j_);
  return *this;
}
Obj Obj::FromTemplate(const std::string& path, const std::string& name) {
  Obj o(name);
  // An unnamed instance must not carry an empty name, which would count as an override of the
  // template's root.
  if (name.empty()) o.j_.erase("name");
  // The JSON type keeps insertion order, so starting from "template" puts that member first, ahead
  // of the name and later overrides.
  json t = {{"template", path}};
  t.update(o.j_);
  o.j_ = std::move(t);
  return o;
}

Obj Object(const std::string& name) {
  return Obj(name);
}

Obj Box(const std::string& name, const V3& center, const V3& size, const RGB& color,
        const std::string& texture) {
  // The unit mesh is scaled to the size; the collider's unit box follows the scale.
  return Obj(name).Pos(center).Scale(size).Mesh("box", color, texture).BoxCollider().Static();
}

Obj Part(const std::string& name, const std::string& shape, const V3& localCenter, const V3& size,
         const RGB& color, const std::string& texture, const V3& euler) {
  Obj o(name);
  o.Pos(localCenter);
  // The rotation is left out when all three angles are zero.
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) o.Rot(euler);
  return o.Scale(size).Mesh(shape, color, texture);
}

Obj Solid(const std::string& name, const V3& base, const V3& size, const RGB& color,
          const std::string& texture) {
  Obj o(name);
  // The collider is lifted by half the height: a piece 0.8 tall has its centre at 0.4 and so
  // reaches from the base to 0.8. The body mesh gets the same offset and size, so the two
  // coincide.
  o.Pos(base).Comp("collider",
                   {{"shape", "box"}, {"center", Arr(V3{0, size.y / 2, 0})}, {"size", Arr(size)}});
  return o.Static().Child(Part(name + "Body", "box", {0, size.y / 2, 0}, size, color, texture));
}

Obj Zone(const std::string& name, const V3& center, const V3& size) {
  return Obj(name).Pos(center).Layer(2).Trigger(size);
}

Obj Marker(const std::string& name, const std::string& tag, const V3& p) {
  return Obj(name).Tag(tag).Pos(p);
}

Obj PointLight(const std::string& name, const V3& p, const RGB& color, double intensity,
               double range) {
  return Obj(name).Pos(p).Comp(
      "light",
      {{"type", "point"}, {"color", Arr(color)}, {"intensity", intensity}, {"range", range}});
}

Obj FogBox(const std::string& name, const V3& center, const V3& size, double density, double fade,
           const RGB& mist) {
  json fog = {{"density", density}, {"size", Arr(size)}, {"fade", fade}};
  // Leaving the colour out is how the scene says that the camera's own colour applies.
  if (mist.a > 0) fog["color"] = Arr(mist);
  return Obj(name).Pos(center).Comp("fog", fog);
}

// The light itself is the root, so Flicker() on the returned lamp finds its light component. Bulb
// and shade are bare meshes without colliders.
Obj Lamp(const std::string& name, const V3& p, const RGB& color, double intensity, double range) {
  Obj bulb =
      Part(name + "Bulb", "sphere", {0, 0, 0}, {0.16, 0.16, 0.16}, {1.0, 0.9, 0.65}).Emissive();
  Obj light = PointLight(name, p, color, intensity, range);
  Obj shade = Part(name + "Shade", "cylinder", {0, 0.1, 0}, {0.36, 0.08, 0.36}, {0.2, 0.17, 0.12});
  return light.Child(shade).Child(bulb);
}

// Walks along the wall from its lower end, making a full-height piece before each gap and a lintel
// over it. A wall from x 2 to 10, 3.1 tall, with gaps 1.2 wide at 4 and 8.2 and a gap height of
// 2.1, gives pieces 2 to 3.4, 4.6 to 7.6 and 8.8 to 10, with lintels 1.0 tall over 3.4 to 4.6 and
// 7.6 to 8.8.
std::vector<Obj> Wall(const std::string& name, const V3& from, const V3& to, double height,
                      double thickness, const RGB& color, const std::vector<Gap>& gaps,
                      double gapHeight, const std::string& texture) {
  // The longer extent picks the axis, and the other coordinate is taken from `from` alone. The
  // ends may come in either order.
  const bool alongX = std::fabs(to.x - from.x) >= std::fabs(to.z - from.z);
  const double a0 = alongX ? std::min(from.x, to.x) : std::min(from.z, to.z);
  const double a1 = alongX ? std::max(from.x, to.x) : std::max(from.z, to.z);
  const double fixed = alongX ? from.z : from.x;
  // One box from s0 to s1 along the wall and y0 to y1 in height, its thickness centred on the
  // wall's line.
  auto piece = [&](const std::string& n, double s0, double s1, double y0, double y1) {
    const double mid = (s0 + s1) / 2, len = s1 - s0, h = y1 - y0;
    V3 c = alongX ? V3{mid, y0 + h / 2, fixed} : V3{fixed, y0 + h / 2, mid};
    V3 sz = alongX ? V3{len, h, thickness} : V3{thickness, h, len};
    return Box(n, c, sz, color, texture).Obstacle();
  };
  // The walk needs the gaps in ascending order, and the caller's list is const, so a copy is
  // sorted.
  std::vector<Gap> sorted = gaps;
  std::sort(sorted.begin(), sorted.end(), [](const Gap& a, const Gap& b) { return a.at < b.at; });
  std::vector<Obj> out;
  double cursor = a0;
  // Counts the pieces made, lintels included, so adding a gap renumbers the names after it.
  int part = 0;
  for (const auto& g : sorted) {
    const double g0 = g.at - g.width / 2, g1 = g.at + g.width / 2;
    // A gap that starts at the wall's end or touches the previous gap leaves no piece between.
    if (g0 > cursor)
      out.push_back(
          piece(name + "_" + std::to_string(part++), cursor, g0, from.y, from.y + height));
    // A gap height equal to or above the wall's leaves the gap open to the top; a rail 1.0 tall
    // with a gap height of 5 gets no lintel.
    if (gapHeight < height)
      out.push_back(
          piece(name + "_" + std::to_string(part++), g0, g1, from.y + gapHeight, from.y + height));
    cursor = g1;
  }
  // Without gaps the cursor is still at the start, and this makes the whole wall as one piece. A
  // gap reaching the far end leaves nothing here.
  if (a1 > cursor)
    out.push_back(piece(name + "_" + std::to_string(part++), cursor, a1, from.y, from.y + height));
  return out;
}

json Scene::ToJson() const {
  // Starting from an explicit array makes an empty scene write [] instead of null.
  json objs = json::array();
  for (auto& o : objects_) objs.push_back(o.ToJson());
  return json{{"scene", name_}, {"objects", objs}};
}

// One scene a line, so adding a scene is a one-line change.
// clang-format off
std::vector<Scene> AllScenes() {
  return {
      BuildPlayground(),
      BuildGameplay(),
      BuildGame(),
      BuildBadEnd(),
      BuildGame2(),
      BuildSplash(),
      BuildPolicy(),
      BuildMainMenu("main"),
      BuildMainMenu("1"),
      BuildPregame(),
      BuildChapters(),
      BuildFinal(),
      BuildFinal2(),
      BuildInfoCharacter(),
  };
}
// clang-format on

std::vector<Template> AllTemplates() {
  return {
      {"Player/FPSHand", HandTemplate()},
  };
}

std::vector<Scene> BenchScenes() {
  return {
      BuildBenchHouse(),
      BuildRenderHouse(),
  };
}

}  // namespace lb
