// RouteMap: the run drawn from above, one picture per floor, for a level designer: the floors,
// walls, doors and furniture of the scene cut at waist height, its navmesh and safe area, its
// markers, the route walked (blue early, red late), where each item was taken and used, which
// doors opened, and where pursuers saw or caught the player; a legend, a scale bar and the
// floor's list of events beside the map.
//
// Files: FILE.png is the ground floor of the scene the player walked furthest in; its other
// floors are FILE-1.png, FILE-2.png (up) and FILE-b1.png (down). Other scenes walked in the same
// run add FILE-<scene>.png and FILE-<scene>-<floor>.png.
#pragma once

#include <string>
#include <vector>

#include "app/routemap/FloorBands.h"
#include "app/routemap/MapImage.h"
#include "app/routemap/RouteTrail.h"

namespace hh::routemap {

class MapText;

// World to picture: X to the right, Z (forward, north) up.
struct MapView {
  float minX = 0, maxZ = 0;  // the world point at the map's top-left corner
  float scale = 10;          // pixels per metre
  int mapWidth = 0, mapHeight = 0;
  bool focused = false;  // framed on the run, not on the whole floor
  Vec2 floorSize{0};     // metres of the whole floor (X, Z)
  Vec2 ToPixel(const Vec3& p) const { return {(p.x - minX) * scale, (maxZ - p.z) * scale}; }
  Vec2 ToPixel(const Vec2& xz) const { return {(xz.x - minX) * scale, (maxZ - xz.y) * scale}; }
};

// The view of one floor: what lies in its band (navmesh, route, marks, markers) with a margin,
// at the largest scale that keeps the map within about 1400 x 1050 pixels. A run that kept to a
// small part of a big floor is framed on itself (with 6 m around it, at least 24 x 18 m).
MapView ViewOf(const SceneRoute& route, const FloorBand& band);

// The palette, named for what it shows (tests look for these colours).
namespace colors {
constexpr Rgba kPaper{236, 232, 223, 255};
constexpr Rgba kFloor{214, 206, 190, 255};
constexpr Rgba kNav{184, 212, 232, 255};
constexpr Rgba kSafe{150, 214, 150, 255};
constexpr Rgba kFurniture{168, 160, 150, 255};
constexpr Rgba kStairs{222, 196, 140, 255};
constexpr Rgba kWall{52, 50, 48, 255};
constexpr Rgba kDoor{181, 101, 29, 255};
constexpr Rgba kFixture{110, 140, 170, 255};
constexpr Rgba kMarker{138, 79, 191, 255};
constexpr Rgba kRouteEarly{33, 102, 172, 255};
constexpr Rgba kRouteLate{178, 24, 43, 255};
constexpr Rgba kTaken{31, 120, 180, 255};
constexpr Rgba kUsed{240, 120, 0, 255};
constexpr Rgba kPutDown{120, 120, 120, 255};
constexpr Rgba kSeen{232, 180, 30, 255};
constexpr Rgba kPursuer{120, 60, 20, 255};
constexpr Rgba kCaught{215, 25, 28, 255};
constexpr Rgba kStart{26, 150, 65, 255};
constexpr Rgba kEnd{20, 20, 20, 255};
constexpr Rgba kInk{30, 30, 30, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
}  // namespace colors

// The picture of one floor: the map at (0, 0) of `view`'s size, the legend to its right.
MapImage DrawFloor(const SceneRoute& route, const std::vector<FloorBand>& bands, size_t band,
                   const MapView& view, double endTime, MapText& text);

struct RouteMapFile {
  std::string path, scene, floor;
};
// Draws every floor of every scene the player walked in. False with `error` at the first file
// that cannot be written; `written` lists the files in order.
bool WriteRouteMaps(const RouteTrail& trail, const std::string& file,
                    std::vector<RouteMapFile>& written, std::string& error);
// The file of a scene's floor: `primary` is the scene walked furthest.
std::string RouteMapPath(const std::string& file, const std::string& scene, bool primary,
                         int floorIndex);

}  // namespace hh::routemap
