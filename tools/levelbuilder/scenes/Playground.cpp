// The playground: a small room with everything the level start needs (the door code on the
// wall, the five scattered items and their markers), for trying things out headless.
#include "Builder.h"

namespace lb {

Scene BuildPlayground() {
  Scene s("playground");
  s.Add(Object("Canvas").Comp("canvas", json::object()));
  s.Add(Object("GameManager").Script("VariblesGlobalText").Script("SaveLoadG").Script("GameLoad"));
  // One unit thick and centred at y = -0.5, so the surface walked on is exactly y = 0.
  s.Add(Box("Floor", {0, -0.5, 0}, {12, 1, 12}, kWood, "wood").Walkable());
  s.Add(PointLight("Lamp", {0, 2.8, 0}, kWarmLight, 1.4, 10));
  // The child camera draws only layer 9. With depth 1 it comes after the main view and clears
  // depth alone, so its objects appear over the room without being cut off by walls.
  s.Add(Object("FirstPersonCharacter")
            .Pos({0, 1.6, -4})
            .Comp("camera", {{"fieldOfView", 60}})
            .Child(Object("CameraFPS")
                       .Comp("camera",
                             {{"depth", 1}, {"clearDepthOnly", true}, {"cullingMask", {9}}})));
  s.Add(Object("textcode").Pos({0, 1.5, 5.9}).Comp("text3d", {{"text", "0000"}, {"size", 0.4}}));
  s.Add(Object("PanelBlock")
            .Comp("ui", {{"kind", "panel"},
                         {"anchorMin", {0, 0}},
                         {"anchorMax", {1, 1}},
                         {"size", {0, 0}},
                         {"color", {0, 0, 0, 0.5}}}));
  const struct {
    const char* name;
    RGB color;
  } items[] = {{"gm_KeyGreen", {0.2, 0.8, 0.2}},
               {"gm_KeyRed", {0.8, 0.15, 0.1}},
               {"gm_screwdriver", {0.9, 0.8, 0.1}},
               {"gm_kusachki", {0.3, 0.3, 0.9}},
               {"gm_wheel1", {0.1, 0.1, 0.1}}};
  // Five items two units apart run from x = -4 to 4, inside the floor's -6 to 6.
  double x = -4;
  for (const auto& item : items) {
    s.Add(Object(item.name)
              .Pos({x, 0.1, 0})
              .Scale({0.3, 0.1, 0.3})
              .Mesh("box", item.color)
              .BoxCollider());
    x += 2;
  }
  // Each tag gets count markers, numbered from 1: GreenKeyMarker1 to GreenKeyMarker3 at x = -5,
  // -2.5 and 0. Each tag has its own row, from z = -3 up to z = 3 in steps of 1.5.
  const struct {
    const char* tag;
    int count;
  } markers[] = {
      {"GreenKey", 3}, {"RedKey", 2}, {"SpawnScrewdriver", 2}, {"Kusachki", 2}, {"SpawnWheel", 3}};
  double z = -3;
  for (const auto& m : markers) {
    for (int k = 0; k < m.count; ++k)
      s.Add(Marker(std::string(m.tag) + "Marker" + std::to_string(k + 1), m.tag,
                   {-5 + 2.5 * k, 0.1, z}));
    z += 1.5;
  }
  return s;
}

}  // namespace lb
