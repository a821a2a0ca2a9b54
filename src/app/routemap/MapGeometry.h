// MapGeometry: what a map of a scene draws that does not move: the footprints of its solid
// shapes, its navmesh, the safe area and the empty marker objects, read once when a run enters
// the scene (before its first frame, while the markers some scripts remove are still there).
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/navigation/NavWorld.h"

namespace hh {
class Engine;
class SceneObject;
}  // namespace hh

namespace hh::routemap {

enum class ShapeKind {
  Structure,  // static walls, floors, furniture
  Door,       // a door's leaf (anything with a door script)
  Fixture,    // other solid shapes with a script that is not a pick-up (the car, a workbench)
};

struct MapShape {
  std::vector<Vec2> footprint;  // world X, Z of the outline seen from above (convex)
  float yMin = 0, yMax = 0;     // metres
  ShapeKind kind = ShapeKind::Structure;
  bool walkable = false;  // the navmesh build stands on it
  std::string name;
};

struct MapMarker {
  Vec3 position{0};
  std::string name;  // the tag where it has one (markers of a kind share it), else its name
};

// A pick-up where it lies when the run enters the scene (items waiting off the floor plan, in
// the store under the house, are left out).
struct MapItem {
  Vec3 position{0};
  std::string name;  // the held name it gives, else the object's name
};

struct MapArea {
  Vec3 min{0}, max{0};
  int area = 0;
};

struct MapGeometry {
  std::vector<MapShape> shapes;
  std::vector<NavMeshTriangle> nav;
  std::vector<MapArea> areas;  // NavArea boxes (the safe area)
  std::vector<MapMarker> markers;
  std::vector<MapItem> items;
};

MapGeometry CaptureMapGeometry(Engine& engine);

// The player's rig and the pursuers move: an object on one of them (or one itself) is no part
// of the plan, nor a thing an item is used on.
bool OnWalker(const SceneObject& obj);

// The convex hull of points (counter-clockwise as stored, first point not repeated).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace hh::routemap
