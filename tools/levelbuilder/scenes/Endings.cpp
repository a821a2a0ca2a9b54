// The ending scenes. "final": the repaired car speeds off along the country road (+x) while the
// camera beside the road turns after it and slowly rises; the car's arrival in the finish zone
// shows "WIN!", five seconds later the rate, main-menu and continue panel.
//
//   z
//   ^        camera rig (-6, 1.6, -9), first facing the car, then down the road
//   |   [car]=====================================[finish zone x 60..70]====> x
//
// "final2": the river at dusk; the canoe sails downstream (canoe ending) or the player's figure
// walks off the bridge while a police car passes (bridge ending); only the ending matching the
// escape stays. The rate and main-menu panels show after 18 s and 28 s.
#include "MenuParts.h"
#include "kit/ModelKit.h"

namespace lb {

namespace {

const V2 kMid{0.5, 0.5};
const RGB kRoad{0.2, 0.2, 0.21};
const RGB kWater{0.12, 0.25, 0.35};

Obj Ground(const std::string& name, const V3& center, const V3& size, const RGB& color) {
  return Box(name, center, size, color).Walkable();
}

// The panel with "WIN!" (its label written by the ending's script).
Obj WinPanel(const std::string& name, const std::string& caption) {
  Obj p = UiPanel(name, {0.5, 0.5}, {0, 130}, {700, 220}, {0.05, 0.04, 0.03, 0.8});
  p.Child(UiLabel("FinishText", kMid, {0, 30}, {640, 110}, "", 72, kGold));
  if (!caption.empty()) p.Child(UiLabel("ImageText", kMid, {0, -70}, {640, 60}, caption, 28));
  return p;
}

// Rate and main-menu buttons, their labels written by the ending's script.
Obj RatePanel(const std::string& name, const std::string& target, bool withContinue) {
  Obj p = UiPanel(name, {0.5, 0.5}, {0, -150}, {860, withContinue ? 250.0 : 150.0},
                  {0.05, 0.04, 0.03, 0.85});
  const double y = withContinue ? 50 : 0;
  p.Child(UiButton("BtnRate", kMid, {-210, y}, {380, 100}, "", {{target, "RateGame"}}, kButtonBack,
                   36, "TextRate"));
  p.Child(UiButton("BtnMain", kMid, {210, y}, {380, 100}, "", {{target, "ButtonMainMenu"}},
                   kButtonDim, 36, "TextMain"));
  if (withContinue)
    p.Child(UiButton("BtnContinue", kMid, {0, -70}, {500, 80}, "CHAPTER 1 · NIGHT",
                     {{"ContinuePanel", "btnContinue"}}, kButtonDim, 30));
  return p;
}

// A car driving along +x: the kit's car turned a quarter. It moves, so its look is not static.
Obj Car(const std::string& name, const V3& base, const RGB& body) {
  return Obj(name).Pos(base).Child(Decor(name + "Model", {0, 0, 0}, 90, WholeCar(body), false));
}

Obj Sun(const V3& dir) {
  return Obj("Sun").Rot(dir).Comp(
      "light", {{"type", "directional"}, {"color", Arr(RGB{1.0, 0.8, 0.6})}, {"intensity", 0.9}});
}

}  // namespace

Scene BuildFinal() {
  Scene s("final");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(Object("FinishUi").Script("FinishUi"));
  s.Add(Object("ContinuePanel").Script("PanelLoad2"));
  s.Add(Sun({50, -30, 0}));
  s.Add(Ground("Field", {40, -0.5, 0}, {200, 1, 80}, kGrass));
  s.Add(Box("Road", {40, 0.01, 0}, {200, 0.02, 6}, kRoad));
  for (int i = 0; i < 8; ++i)
    s.Add(Box("Tree" + std::to_string(i), {-10 + 18.0 * i, 3, i % 2 ? 9.0 : -12.0}, {1.6, 6, 1.6},
              {0.16, 0.3, 0.12}));
  // The escape car, tagged as the player so that the finish zone hears it arrive.
  Obj car = Car("BMWX54", {0, 0, 0}, {0.55, 0.08, 0.06});
  car.Tag("Player")
      .Comp("collider",
            {{"shape", "box"}, {"center", Arr(V3{0, 0.8, 0})}, {"size", Arr(V3{4.2, 1.6, 1.8})}})
      .Comp("audio", {{"clip", "clips/carEngine"}, {"loop", true}, {"playOnAwake", true}})
      .Script("bmwx5");
  s.Add(car);
  s.Add(Zone("FinishZone", {65, 1, 0}, {10, 2, 8}).Script("trigger"));
  s.Add(Object("PromoSphere").Pos({4, 1.2, 0}));
  s.Add(Object("CameraRig")
            .Pos({-6, 1.6, -9})
            .Script("CameraFilm", {{"Timer1", 6.0}})
            .Child(Object("CameraMain")
                       .Comp("camera", {{"fieldOfView", 55},
                                        {"depth", 1},
                                        {"background", Arr(RGB{0.55, 0.5, 0.45})}})
                       .Script("CameraFinish", {{"Angle", 30.0}})));
  s.Add(MenuCanvas()
            .Child(WinPanel("Panel", "You got away by car."))
            .Child(RatePanel("Panel2", "FinishUi", true)));
  return s;
}

Scene BuildFinal2() {
  Scene s("final2");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(Object("FinishPromo")
            .Script("Game2FinishPromo", {{"Panel1", "PanelWin"}, {"Panel2", "PanelRate"}}));
  s.Add(Sun({25, -60, 0}));
  s.Add(Ground("BankNorth", {0, -0.5, 20}, {160, 1, 24}, kGrass));
  s.Add(Ground("BankSouth", {0, -0.5, -20}, {160, 1, 24}, kGrass));
  s.Add(Ground("River", {0, -1.2, 0}, {160, 1, 16}, kWater));
  s.Add(Box("Bridge", {-20, 0.05, 0}, {3, 0.3, 18}, kWood));
  s.Add(Box("RoadSouth", {0, 0.01, -14}, {160, 0.02, 5}, kRoad));
  // The canoe ending: the canoe sails downstream (+x) under the sweeping camera.
  s.Add(
      Object("Canoe")
          .Pos({-30, -0.7, 0})
          .Comp("agent", {{"speed", 3.0}, {"radius", 0.6}})
          .Script("Game2Canoe")
          .Child(Part("CanoeHull", "capsule", {0, 0.2, 0}, {0.9, 2.0, 0.9}, kWood, "", {0, 0, 90}))
          .Child(Part("CanoeRower", "figure", {0, 0.9, 0}, {1, 1, 1}, {0.3, 0.3, 0.35}))
          .Child(Object("CameraCanoe")
                     .Pos({-8, 3, -10})
                     .Comp("camera", {{"fieldOfView", 55},
                                      {"depth", 1},
                                      {"background", Arr(RGB{0.6, 0.45, 0.4})}})));
  s.Add(Object("SphereCanoe").Pos({40, -0.7, 0}));
  s.Add(Object("CameraLookCanoe").Pos({-20, 0, 0}));
  // The bridge ending: the player's figure walks off the bridge to the road; the police car
  // drives along it and the camera follows the car.
  s.Add(Object("Walker")
            .Pos({-20, 0.2, -8})
            .Comp("agent", {{"speed", 1.6}})
            .Script("game2WalkFinish")
            .Child(Part("WalkerModel", "figure", {0, 0.9, 0}, {1, 1, 1}, {0.3, 0.3, 0.35}))
            .Child(Object("CameraWalk")
                       .Pos({6, 3, -6})
                       .Comp("camera", {{"fieldOfView", 55},
                                        {"depth", 1},
                                        {"background", Arr(RGB{0.6, 0.45, 0.4})}})));
  s.Add(Object("SphereWalk").Pos({-20, 0, -14}));
  s.Add(Object("CameraLookWalk").Pos({-20, 1, -8}));
  s.Add(Car("CopCar", {-70, 0, -14}, {0.1, 0.15, 0.5}).Script("game2FinishTaxi", {{"Speed", 9.0}}));
  s.Add(Object("Finish1").Comp(
      "audio", {{"clip", "clips/finishTheme"}, {"loop", true}, {"playOnAwake", true}}));
  s.Add(Object("Finish2").Comp(
      "audio", {{"clip", "clips/wind"}, {"loop", true}, {"playOnAwake", true}, {"volume", 0.5}}));
  s.Add(MenuCanvas()
            .Child(WinPanel("PanelWin", ""))
            .Child(RatePanel("PanelRate", "FinishPromo", false)));
  return s;
}

}  // namespace lb
