/*
 * Reads a scene once into the plain data a map is drawn from. CaptureMapGeometry walks the objects
 * and sorts each into markers, areas, items or solid shapes, with AddItem and AddShape appending
 * to the same MapGeometry; the navmesh triangles are copied last. ConvexHull gives each shape its
 * outline from above, and OnWalker keeps moving characters and what they carry off the plan.
 */
#include "app/routemap/MapGeometry.h"

#include <algorithm>

#include "interactables/DoorBase.h"
#include "interactables/HandPickup.h"
#include "interactables/TapPickup.h"
#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh::routemap {

namespace {

constexpr float kItemFloorReach = 1.5f;  // metres across from an item to the nearest floor

// Twice the signed area of the triangle o, a, b: positive for a left turn in stored coordinates,
// zero when the three lie on one line.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A plain script only sets the flag, so a door script later in the list still makes the object a
// door.
ShapeKind KindOf(const SceneObject& obj) {
  bool scripted = false;
  for (GameScript* s : obj.scripts()) {
    if (dynamic_cast<DoorBase*>(s)) return ShapeKind::Door;
    if (dynamic_cast<TapPickup*>(s)) return ShapeKind::Structure;  // skipped by the caller
    scripted = true;
  }
  return scripted ? ShapeKind::Fixture : ShapeKind::Structure;
}

bool IsPickup(const SceneObject& obj) {
  for (GameScript* s : obj.scripts())
    if (dynamic_cast<TapPickup*>(s)) return true;
  return false;
}

// An object with nothing on it and nothing under it: a spot that scripts look up by name or tag.
bool IsMarker(const SceneObject& obj) {
  return obj.components().empty() && obj.scripts().empty() && obj.children().empty() &&
         obj.parent() == nullptr && !obj.name().empty();
}

// A pick-up within reach of the floor: the navmesh lies at most 2 m under it and near it.
void AddItem(Engine& engine, const SceneObject& obj, MapGeometry& g) {
  // The search starts 1 m under the item because the navmesh snap reaches 1 m up and down, which
  // covers the heights from the item down to 2 m below it.
  const Vec3 p = obj.position();
  Vec3 floor;
  if (!engine.nav().NearestPoint(p - Vec3{0, 1, 0}, floor) ||
      glm::length(Vec2{floor.x - p.x, floor.z - p.z}) > kItemFloorReach)
    return;
  // The object's name is the fallback; a hand pick-up with a held name replaces it.
  std::string name = obj.name();
  for (GameScript* s : obj.scripts())
    if (auto* hand = dynamic_cast<HandPickup*>(s); hand && !hand->heldName().empty())
      name = hand->heldName();
  g.items.push_back({p, name});
}

void AddShape(const SceneObject& obj, const Collider& c, MapGeometry& g) {
  std::vector<Vec3> corners;
  // A box goes through the world matrix corner by corner, so a turned box keeps its turned
  // outline. Other shapes use their world bounds and always come out as upright rectangles.
  if (c.shape == ColliderShape::Box) {
    const Mat4 m = obj.worldMatrix();
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the signs: i = 5 has bits 1 and 4 set, giving +x, -y, +z.
      const Vec3 local =
          c.center +
          c.size * 0.5f * Vec3{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
      corners.push_back(Vec3(m * glm::vec4(local, 1.0f)));
    }
  } else {
    Vec3 lo, hi;
    c.WorldBounds(lo, hi);
    for (int i = 0; i < 8; ++i)
      corners.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  }
  MapShape s;
  s.yMin = s.yMax = corners[0].y;
  std::vector<Vec2> flat;
  for (const Vec3& p : corners) {
    s.yMin = std::min(s.yMin, p.y);
    s.yMax = std::max(s.yMax, p.y);
    flat.push_back({p.x, p.z});
  }
  s.footprint = ConvexHull(std::move(flat));
  // Seen from above the shape is only a line or a point, so there is nothing to fill.
  if (s.footprint.size() < 3) return;
  // Being static outranks scripts: a static object with a door script is drawn as structure.
  s.kind = obj.isStatic ? ShapeKind::Structure : KindOf(obj);
  if (s.kind == ShapeKind::Door && obj.isStatic) s.kind = ShapeKind::Structure;
  s.walkable = c.nav == NavUse::Walkable;
  s.name = obj.name();
  g.shapes.push_back(std::move(s));
}

}  // namespace

// The climb through the parents catches things held under a rig, not just the rig itself.
bool OnWalker(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (o->Get<CharacterMover>() || o->Get<NavAgent>()) return true;
  return false;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
  // Sorting by x, then y, is what lets each chain be built in one sweep, and puts equal points
  // side by side for unique.
  std::sort(p.begin(), p.end(),
            [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  // Room for both chains before the surplus is cut off.
  std::vector<Vec2> hull(p.size() * 2);
  size_t k = 0;
  // Popping on zero as well as on right turns drops points in the middle of an edge: of (0,0),
  // (1,0), (2,0) only the ends stay.
  for (size_t i = 0; i < p.size(); ++i) {  // lower chain
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // Runs back from the last point but one, as the last is already in the hull; t keeps the pops
  // from eating into the lower chain.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {  // upper chain
    while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The upper chain ends on the starting point again, so that copy is cut. Points all on one line
  // leave two, which AddShape drops.
  hull.resize(k - 1);
  return hull;
}

MapGeometry CaptureMapGeometry(Engine& engine) {
  MapGeometry g;
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) continue;
    if (IsMarker(*obj)) {
      // Untagged markers fall back to their own name.
      g.markers.push_back({obj->position(), obj->tag != "Untagged" ? obj->tag : obj->name()});
      continue;
    }
    // Read before the skips below, so an area box counts even on an object whose shapes are left
    // out.
    if (const auto* area = obj->Get<NavArea>()) {
      Vec3 lo, hi;
      BoxWorldBounds(obj->worldMatrix(), area->center, area->size, lo, hi);
      g.areas.push_back({lo, hi, area->area});
    }
    // Must come before the next test, which skips every pick-up.
    if (IsPickup(*obj) && !OnWalker(*obj)) AddItem(engine, *obj, g);
    // Loose things (items, bodies) and the player are not the plan; the run's marks show them.
    if (obj->Get<RigidBody>() || OnWalker(*obj) || IsPickup(*obj)) continue;
    for (const auto& comp : obj->components()) {
      const auto* c = dynamic_cast<const Collider*>(comp.get());
      // Triggers and switched-off colliders block nobody, so they are no part of the solid plan.
      if (!c || c->isTrigger || !c->enabled() || dynamic_cast<const CharacterMover*>(c)) continue;
      AddShape(*obj, *c, g);
    }
  }
  g.nav = engine.nav().Triangles();
  return g;
}

}  // namespace hh::routemap
