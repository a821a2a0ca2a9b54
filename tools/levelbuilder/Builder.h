// The level builder's vocabulary: objects, shapes and scripts that become scene JSON.
//
//   Scene s("gameplay");
//   s.Add(Box("Floor", {0, -0.5, 0}, {20, 1, 16}, kWood).Walkable());
//   s.Add(Object("GameManager").Script("GameLoad"));
//
// Units are metres and degrees; colours are RGB 0..1. Positions are box centres unless a
// helper says otherwise.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lb {

using json = nlohmann::ordered_json;

struct V3 {
  double x = 0, y = 0, z = 0;
};
struct RGB {
  double r = 1, g = 1, b = 1, a = 1;
};

json Arr(const V3& v);
json Arr(const RGB& c);

class Obj {
 public:
  explicit Obj(const std::string& name);
  Obj& Pos(const V3& p);
  Obj& Rot(const V3& euler);
  Obj& Scale(const V3& s);
  Obj& Tag(const std::string& tag);
  Obj& Layer(int layer);
  Obj& Inactive();
  Obj& Static();
  // A component by kind ("collider", "mesh", "ui" ...) with its members.
  Obj& Comp(const std::string& kind, json members);
  Obj& Mesh(const std::string& shape, const RGB& color, const std::string& texture = "");
  // The mesh glows (lamp bulbs): drawn at full colour whatever the light.
  Obj& Emissive();
  // A soft dark disc on the ground under the mesh (upright furniture standing on a floor).
  Obj& BlobShadow();
  // The light stutters like a failing bulb, by `amount` 0..1 (1 drops out completely).
  Obj& Flicker(double amount);
  Obj& BoxCollider(const V3& size = {1, 1, 1}, bool trigger = false);
  Obj& Trigger(const V3& size = {1, 1, 1}) { return BoxCollider(size, true); }
  // Static geometry the navmesh walks on, or that cuts it.
  Obj& Walkable();
  Obj& Obstacle();
  Obj& Script(const std::string& type, json fields = json::object());
  Obj& Child(Obj child);
  // An instance of a template; other calls override its root.
  static Obj FromTemplate(const std::string& path, const std::string& name = "");
  const json& ToJson() const { return j_; }

 private:
  json j_;
};

Obj Object(const std::string& name);
// A static box with a mesh and a solid collider, centred at `center` with full size `size`.
Obj Box(const std::string& name, const V3& center, const V3& size, const RGB& color,
        const std::string& texture = "");
// A mesh piece without a collider (a part of a larger object), placed in its parent's space.
Obj Part(const std::string& name, const std::string& shape, const V3& localCenter, const V3& size,
         const RGB& color, const std::string& texture = "", const V3& euler = {});
// An unscaled static object whose origin is the middle of its base: a box collider of `size`
// (centred size.y/2 above the origin) and one box mesh child of that size. Children added later
// (cameras, slats) are not stretched by a scale.
Obj Solid(const std::string& name, const V3& base, const V3& size, const RGB& color,
          const std::string& texture = "");
// An invisible trigger volume (zones): ignore-raycast layer.
Obj Zone(const std::string& name, const V3& center, const V3& size);
// An empty marker point with a tag (item scatter markers, respawn points).
Obj Marker(const std::string& name, const std::string& tag, const V3& p);
Obj PointLight(const std::string& name, const V3& p, const RGB& color, double intensity,
               double range);
// Distance fog `density` (per metre) while the camera is in the box `size` round `center`,
// blending in over `fade` metres inside its edges; the smaller of two boxes wins. A `mist`
// colour with alpha above 0 is the fog's and the sky's colour there; else the camera's.
Obj FogBox(const std::string& name, const V3& center, const V3& size, double density, double fade,
           const RGB& mist = {0, 0, 0, 0});
// A ceiling lamp: a point light with a small glowing bulb under it.
Obj Lamp(const std::string& name, const V3& p, const RGB& color, double intensity, double range);

// Walls along X or Z with door gaps: a wall from `from` to `to` (same x or same z), `height` tall
// and `thickness` thick, its base at from.y, leaving each gap (centre along the wall, width) open
// below `gapHeight`.
struct Gap {
  double at, width;
};
std::vector<Obj> Wall(const std::string& name, const V3& from, const V3& to, double height,
                      double thickness, const RGB& color, const std::vector<Gap>& gaps = {},
                      double gapHeight = 2.1, const std::string& texture = "");

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  void Add(Obj o) { objects_.push_back(std::move(o)); }
  void Add(const std::vector<Obj>& list) {
    for (auto& o : list) objects_.push_back(o);
  }
  const std::string& name() const { return name_; }
  json ToJson() const;

 private:
  std::string name_;
  std::vector<Obj> objects_;
};

// Palette of the house.
inline const RGB kWood{0.45, 0.32, 0.2};
inline const RGB kDarkWood{0.28, 0.19, 0.12};
inline const RGB kPlaster{0.62, 0.58, 0.5};
inline const RGB kBrick{0.5, 0.27, 0.2};
inline const RGB kGrass{0.22, 0.34, 0.16};
inline const RGB kStone{0.42, 0.42, 0.4};
inline const RGB kMetal{0.55, 0.56, 0.6};
inline const RGB kWarmLight{1.0, 0.78, 0.5};
// Night mist outdoors, and the paler mist over water.
inline const RGB kNightMist{0.05, 0.06, 0.08};
inline const RGB kRiverMist{0.07, 0.08, 0.1};
inline const RGB kTiles{0.55, 0.55, 0.5};
inline const RGB kRug{0.4, 0.14, 0.1};

// Every scene the builder makes; one function per scene file in scenes/. A new scene: write its
// function in scenes/<Name>.cpp, declare it here and list it in AllScenes() (the game's scenes,
// written to assets/scenes) or BenchScenes() (the benchmarks' houses, written to bench/scenes).
Scene BuildPlayground();
Scene BuildGameplay();
Scene BuildGame();
Scene BuildBenchHouse();
Scene BuildRenderHouse();
Scene BuildBadEnd();
Scene BuildGame2();
// The screens (scenes/Menus.cpp, scenes/Endings.cpp, scenes/InfoCharacter.cpp); "main" and "1"
// are the same menu.
Scene BuildSplash();
Scene BuildPolicy();
Scene BuildMainMenu(const std::string& name);
Scene BuildPregame();
Scene BuildChapters();
Scene BuildFinal();
Scene BuildFinal2();
Scene BuildInfoCharacter();
std::vector<Scene> AllScenes();
std::vector<Scene> BenchScenes();

// A template the builder writes: its path under assets/templates (no ".json") and its object.
struct Template {
  std::string path;
  Obj root;
};
std::vector<Template> AllTemplates();

}  // namespace lb
