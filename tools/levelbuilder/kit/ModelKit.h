// The model kit: furniture, house trim and the car as a few plain parts each, in one low-poly
// style (boxes, bevelled boxes, cylinders, cones, roofs), so the house reads as a lived-in
// country house and not as a stack of crates.
//
// A model is a list of parts in metres about its origin, the middle of its base, built facing +z
// (its front: a chair's seat, a cupboard's doors, the foot of a bed) for a footprint `size` (x
// wide, y high, z deep). Parts are meshes only: no collider and no part in the navmesh, so
// dressing an object never changes where anyone can walk. Furniture that already has a collider
// keeps it and gets its look as children (DressedFurniture); pure decoration is an object of
// its own (Decor).
//
//   s.Add(Decor("FloorLamp", {-9.4, 0, -6.9}, 0, FloorLamp()));
//   Obj bed = DressedFurniture("Bed", {-8.6, 0.3, 6.2}, {2.0, 0.6, 2.6}, kWood, "wood");
//
// Part counts stay small (a chair is 6 parts): every part is a draw.
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

struct Piece {
  const char* shape;  // a mesh shape: box, roundbox, cylinder, cone, frustum, wedge, sphere ...
  V3 center;          // metres from the model's origin
  V3 size;            // metres
  RGB color;
  const char* texture = "";
  V3 euler = {};        // degrees
  bool glows = false;   // bulbs, lights: drawn at full colour
  bool shadow = false;  // casts the soft blob shadow on the floor under it
};
using Model = std::vector<Piece>;

// Colours of the kit, beside the house palette of Builder.h.
inline const RGB kFabricRed{0.42, 0.13, 0.1};
inline const RGB kFabricGreen{0.2, 0.28, 0.18};
inline const RGB kLinen{0.78, 0.74, 0.66};
inline const RGB kBlanket{0.32, 0.22, 0.36};
inline const RGB kDarkPane{0.04, 0.05, 0.08};
inline const RGB kEnamel{0.86, 0.86, 0.82};
inline const RGB kIron{0.16, 0.16, 0.17};
inline const RGB kBrass{0.72, 0.58, 0.28};
inline const RGB kRoofTiles{0.24, 0.13, 0.1};
inline const RGB kCurtain{0.45, 0.16, 0.14};
inline const RGB kPumpkin{0.85, 0.42, 0.08};
inline const RGB kTyre{0.06, 0.06, 0.06};

// Each part of `model` as a child of `o`, named prefix + "_" + its number (a test finds the
// kit's looks by these names and holds them to meshes only).
void AddParts(Obj& o, const std::string& prefix, const Model& model);
// A look-only object at `base` turned `yaw` degrees (no collider). `fixed`: it never moves, so
// the renderer may treat it as part of the static world; pass false for what drives or swings.
Obj Decor(const std::string& name, const V3& base, double yaw, const Model& model,
          bool fixed = true);

// The kit's look for a piece of furniture by its object name ("Bed", "table45" ...), fitted to
// its collider box `size`: turned to face into its room, made of parts. Unknown names: empty.
struct FurnitureLook {
  double yaw = 0;  // the model's front turned this far from +z
  Model model;     // in the turned model's own axes, origin at the middle of the base
};
FurnitureLook LookOfFurniture(const std::string& name, const V3& size, const RGB& color);
// A static box obstacle as before (same collider, same place, same navmesh) whose box mesh is
// replaced by the kit's parts when the kit knows the name.
// `shadow`: a soft blob shadow on the floor, under the look's widest part that stands on the
// floor (none where only legs touch it, as under a table).
Obj DressedFurniture(const std::string& name, const V3& center, const V3& size, const RGB& color,
                     const std::string& texture, bool shadow = false);

// Furniture, each for a footprint `size`, facing +z.
Model Bed(const V3& size, const RGB& blanket);
Model Table(const V3& size, const RGB& wood);
Model RoundSideTable(const V3& size);
Model Chair(const V3& size, const RGB& wood);
Model Sofa(const V3& size, const RGB& fabric);
Model Cupboard(const V3& size, const RGB& wood, int doors, bool drawers);
Model Fridge(const V3& size);
Model Stove(const V3& size);
Model SinkCounter(const V3& size, double sinkAt);
Model Shelves(const V3& size, const RGB& wood, int boards);
Model Bookcase(const V3& size);
Model Crates(const V3& size);
Model Barrel(const V3& size);
Model Trunk(const V3& size);
Model Pumpkin(const V3& size);
Model Bathtub(const V3& size);
Model Workbench(const V3& size);
Model TyreStack(const V3& size);
Model ChoppingBlock(const V3& size);
Model Woodpile(const V3& size);
Model WallShelf(const V3& size);
Model PorchBench(const V3& size);
Model FloorLamp();
Model TableLamp();
Model LampPost(const V3& size);
Model Picture(double width, double height, const RGB& canvas);

// House trim. A window in a wall along x (yaw 0) or z (yaw 90): frame, dark pane, cross bars and
// a sill on the outside (-z of the model), curtains inside; `center` is the window's middle in
// the wall's middle plane, `wall` the wall's thickness.
Model Window(double width, double height, double wall);
// A door frame round a doorway `width` x `height` in a wall `wall` thick, its origin at the
// middle of the doorway's sill.
Model DoorFrame(double width, double height, double wall);
// A gable roof over a house x0..x1, z0..z1 whose walls end at `eaves`: two slopes, brick gables,
// a ridge and (on a house) a chimney. Its origin is the middle of the eaves' plane.
Model GableRoof(double width, double depth, double rise, bool chimney = true);
// A handrail along a flight from `from` to `to` (its nosings, metres), on posts `height` tall.
Model Handrail(const V3& from, const V3& to, double height);
// The same rail held to a wall by two brackets, for a flight between walls.
Model WallRail(const V3& from, const V3& to, double height);
// Skirting along a wall from `from` to `to` (same x or same z), leaving its doorways open.
std::vector<Obj> Skirting(const std::string& name, const V3& from, const V3& to, double wall,
                          const std::vector<Gap>& gaps);

// The car, facing +z, for a body box `body` (x wide, y high, z long) whose base is the origin:
// body, bumpers, lights, grille, plate. Its cabin with glass on top of `cabin` (a box resting on
// the body, `cabinShift` metres back).
Model CarBody(const V3& body, const RGB& paint);
Model CarCabin(const V3& cabin, const RGB& paint);
// A wheel's hub cap, as a child of a wheel cylinder (in the wheel's own unit space).
Obj HubCap(const std::string& name);
// A whole car for the scenes that only show one (endings): body, cabin, four wheels.
Model WholeCar(const RGB& paint);

}  // namespace lb
