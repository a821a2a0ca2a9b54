// The character screen: the three pursuers on a turntable in a lit corner, one at a time, with
// their names on the select buttons and a back button. The models carry the catch cameras of
// their play templates, which the display scripts hide.
#include "MenuParts.h"

namespace lb {

namespace {

// The figure name picks both the mesh and the step loop: "dog" gets dogSteps and any other value
// grannySteps, so the grandpa shares the granny's sound. `scale` goes to the mesh child alone, so
// the catch camera stays at height 1.6 whatever the figure's size.
Obj Model(const std::string& name, const std::string& figure, const std::string& script,
          const std::string& camera, const json& params, double scale) {
  // The mesh is lifted in proportion to its size: 0.85 * 1.7 = 1.445 for the granny, 0.85 for the
  // dog at scale 1.0.
  return Obj(name)
      .Pos({0, 0, 0})
      .Comp("animator", {{"params", params}})
      .Comp("audio",
            {{"clip", "clips/" + std::string(figure == "dog" ? "dogSteps" : "grannySteps")},
             {"loop", true},
             {"playOnAwake", true}})
      .Script(script)
      .Child(Part(name + "Model", "figure", {0, 0.85 * scale, 0}, {scale, scale, scale},
                  {0.4, 0.35, 0.3})
                 .Comp("mesh", {{"shape", "figure"}, {"figure", figure}}))
      .Child(Object(camera).Pos({0, 1.6, 0.3}).Comp("camera", {{"depth", 5}}));
}

}  // namespace

Scene BuildInfoCharacter() {
  Scene s("infocharacter");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  // The select and back buttons below address this object by name, so renaming it means changing
  // their targets too.
  s.Add(Object("InfoMain").Script("ChInfoMain"));
  // One unit thick and centred at -0.5, which puts its top at y = 0, where the models stand.
  s.Add(Box("Floor", {0, -0.5, 0}, {12, 1, 12}, kDarkWood, "wood").Walkable());
  s.Add(Box("BackWall", {0, 3, 4}, {12, 6, 0.2}, kPlaster));
  s.Add(Lamp("Lamp", {0, 3.2, -1}, kWarmLight, 1.6, 9));
  // Both human figures share these animator parameters; the dog has a differently named set and
  // passes its own.
  const json human = {"die", "search", "idle", "attack", "walk"};
  // All three models stand at the origin and would overlap if shown together.
  s.Add(Model("GrandMA", "granny", "ChInfoMa", "CameraGrandMA", human, 1.7));
  s.Add(Model("GrandPA", "grandpa", "ChInfoPa", "CameraGrandPA", human, 1.8));
  s.Add(Model("DogGrandPa", "dog", "ChInfoDog", "CameraDogPA",
              {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"}, 1.0));
  s.Add(Object("Son").Pos({3, 0, 2}).Inactive());
  s.Add(
      Object("ViewCamera")
          .Pos({0, 1.5, -4.2})
          .Rot({8, 0, 0})
          .Comp("camera",
                {{"fieldOfView", 50}, {"depth", 1}, {"background", Arr(RGB{0.05, 0.045, 0.04})}}));
  // Each row holds the button's object name, its label and the method it calls on "InfoMain".
  const char* pick[][3] = {{"BtnGranny", "GRANNY", "SelectMa"},
                           {"BtnGrandpa", "GRANDPA", "SelectPa"},
                           {"BtnDog", "DOG", "SelectDog"}};
  Obj canvas = MenuCanvas();
  // The offsets come to -320, 0 and 320; with buttons 280 wide that leaves gaps of 40.
  for (int i = 0; i < 3; ++i)
    canvas.Child(UiButton(pick[i][0], {0.5, 0}, {-320 + 320.0 * i, 70}, {280, 80}, pick[i][1],
                          {{"InfoMain", pick[i][2]}}, kButtonDim, 30));
  canvas.Child(UiButton("BtnBack", {0, 1}, {110, -60}, {180, 70}, "BACK",
                        {{"InfoMain", "BackMenu"}}, kButtonBack, 28));
  s.Add(canvas);
  return s;
}

}  // namespace lb
