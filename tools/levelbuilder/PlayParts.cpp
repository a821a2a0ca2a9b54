#include "PlayParts.h"

namespace lb {

void AddPlayerAndOverlay(Scene& s, const V3& spawn, double yaw) {
  // PanelBlock covers the controls in the chapter-two intro; the level start removes it here.
  Obj panelBlock = Object("PanelBlock")
                       .Comp("ui", {{"kind", "panel"},
                                    {"anchorMin", {0, 0}},
                                    {"anchorMax", {1, 1}},
                                    {"size", {0, 0}},
                                    {"color", {0, 0, 0, 0}}});
  s.Add(Object("Canvas")
            .Comp("canvas", json::object())
            .Child(Obj::FromTemplate("Player/PlayerUI"))
            .Child(Obj::FromTemplate("UI/IcoSetup"))
            .Child(Obj::FromTemplate("UI/IcoPresent"))
            .Child(panelBlock));
  s.Add(Object("GameManager")
            .Script("VariblesGlobalText")
            .Script("SaveLoadG")
            .Script("GameLoad")
            .Script("KeyboardShortcuts"));
  s.Add(Object("SpawnPoint").Pos(spawn));
  s.Add(Obj::FromTemplate("Player/FPSController").Pos(spawn).Rot({0, yaw, 0}));
}

Obj MakeDoor(const DoorSpec& d) {
  const double w = d.width, h = d.height;
  json fields = {{"Angle", d.angle}, {"typeGO", "door"}};
  if (!d.lockKey.empty()) {
    fields["Lock"] = true;
    fields["LockNameKey"] = d.lockKey;
  }
  // The hinge is the object's origin, so the door turns about its edge; the collider and the
  // panel sit beside it along local x.
  return Obj(d.name)
      .Pos(d.hinge)
      .Rot({0, d.yaw, 0})
      .Comp("collider", {{"shape", "box"},
                         {"center", Arr(V3{w / 2, h / 2, 0})},
                         {"size", Arr(V3{w - 0.04, h - 0.02, 0.08})}})
      .Script("Door", fields)
      .Child(Part(d.name + "Panel", "box", {w / 2, h / 2, 0}, {w - 0.04, h - 0.02, 0.05}, d.color,
                  "wood"))
      // A raised field on both faces, the panel's darker frame showing round it.
      .Child(Part(d.name + "Field", "box", {w / 2, h * 0.5, 0}, {w - 0.34, h * 0.8, 0.07},
                  {d.color.r * 1.15, d.color.g * 1.15, d.color.b * 1.15}, "wood"))
      // The lever handle, through the door to both faces.
      .Child(Part(d.name + "Knob", "box", {w - 0.17, 1.0, 0}, {0.14, 0.035, 0.15}, kMetal));
}

Obj MakeCabinet(const std::string& name, const V3& base, double yaw, bool callsGranny) {
  constexpr double w = 1.1, h = 2.0, dep = 0.7, t = 0.04;
  // The slit in the front, at eye height (metres above the floor).
  constexpr double slitLow = 1.42, slitHigh = 1.66;
  const RGB wood = kDarkWood;
  Obj c(name);
  c.Pos(base).Rot({0, yaw, 0}).Static();
  c.Comp("collider", {{"shape", "box"},
                      {"center", Arr(V3{0, h / 2, 0})},
                      {"size", Arr(V3{w, h, dep})},
                      {"nav", "obstacle"}});
  json fields = json::object();
  if (!callsGranny) fields["CallGrandMA"] = false;
  c.Script("CameraHide", fields);
  const std::string p = name + "_";
  c.Child(Part(p + "back", "box", {0, h / 2, -dep / 2 + t / 2}, {w, h, t}, wood, "wood"));
  c.Child(Part(p + "left", "box", {-w / 2 + t / 2, h / 2, 0}, {t, h, dep}, wood, "wood"));
  c.Child(Part(p + "right", "box", {w / 2 - t / 2, h / 2, 0}, {t, h, dep}, wood, "wood"));
  c.Child(Part(p + "top", "box", {0, h - t / 2, 0}, {w, t, dep}, wood, "wood"));
  c.Child(Part(p + "bottom", "box", {0, t / 2, 0}, {w, t, dep}, wood, "wood"));
  c.Child(Part(p + "doorLow", "box", {0, slitLow / 2, dep / 2 - t / 2}, {w, slitLow, t}, kWood,
               "wood"));
  c.Child(Part(p + "doorHigh", "box", {0, (h + slitHigh) / 2, dep / 2 - t / 2},
               {w, h - slitHigh, t}, kWood, "wood"));
  c.Child(Part(p + "handle", "box", {0.08, 1.1, dep / 2 + 0.02}, {0.03, 0.18, 0.03}, kMetal));
  // The view from inside: far enough behind the slit that its edges frame the picture.
  c.Child(Object(name + "Camera")
              .Pos({0, (slitLow + slitHigh) / 2, dep / 2 - 0.3})
              .Comp("camera", {{"fieldOfView", 60}, {"depth", 2}, {"enabled", false}}));
  return c;
}

Obj ScriptZone(const std::string& name, const std::string& script, const V3& center,
               const V3& size) {
  return Zone(name, center, size).Script(script);
}

Obj SecurityCamera(const std::string& name, const V3& p, double yaw) {
  return Obj(name)
      .Pos(p)
      .Rot({20, yaw, 0})
      .Child(Part(name + "Body", "box", {0, 0, 0}, {0.16, 0.14, 0.32}, {0.85, 0.85, 0.82}))
      .Child(Part(name + "Lens", "cylinder", {0, 0, 0.17}, {0.08, 0.04, 0.08}, {0.05, 0.05, 0.05},
                  "", {90, 0, 0}))
      .Child(Part(name + "Led", "sphere", {0.05, 0.05, 0.16}, {0.03, 0.03, 0.03}, {1, 0.1, 0.05})
                 .Emissive());
}

Obj Pursuer(const std::string& templatePath, const V3& p, double yaw) {
  return Obj::FromTemplate(templatePath).Pos(p).Rot({0, yaw, 0});
}

}  // namespace lb
