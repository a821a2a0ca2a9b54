// The bad ending of "Hard": two short scenes seen through the caught player's eyes, side by
// side in one yard at dusk; VariblesGlobal::BadEndNumber keeps one, the other removes itself.
//
//   z                         hedge (x 25)
//   ^   grandpa's version       |   granny's version
//   |                           |
//   0   view (0, 0.35, 0)       |   view (40, 0.35, 0) ---- dragged +x 35 m ----> granny (77)
//   |     | dragged -z 9.6 m    |
//  -9     v  GrandPa1: the dogs run here, at the feet of the thrown player
// -11   grandpa (walks off -z)  |
// -24   dog 2                   |
// -27   dogs 1 and 3            |
//
// The grandpa waits at the end of the drag, drops the player (the view is thrown back), walks
// off, whistles, and the dogs come running up the yard; the second dog goes for the throat.
// The granny drags the player across the yard to where she stands, lifts him and strikes.
#include "Builder.h"
#include "kit/ModelKit.h"

namespace lb {

namespace {

const RGB kDusk{0.55, 0.45, 0.5};
const RGB kHedge{0.12, 0.22, 0.1};
const RGB kEarth{0.3, 0.24, 0.17};

// A caught player's eyes: a camera on the ground with the dragging sound, a small solid box
// that the throw and the knock push about (kinematic until then), and the view's script.
Obj View(const std::string& name, const V3& p, double yaw) {
  return Obj(name)
      .Pos(p)
      .Rot({0, yaw, 0})
      .Layer(2)
      .Comp("camera", {{"fieldOfView", 70},
                       {"nearClip", 0.05},
                       {"farClip", 160},
                       {"depth", 1},
                       {"background", Arr(RGB{0.09, 0.08, 0.12})}})
      .Comp("audio",
            {{"clip", "clips/drag"}, {"loop", true}, {"playOnAwake", true}, {"volume", 1.0}})
      .Comp("collider", {{"shape", "box"}, {"size", Arr(V3{0.3, 0.3, 0.3})}})
      .Comp("rigidbody", {{"isKinematic", true}, {"mass", 3.0}})
      .Script(name);
}

// An old person's figure posed by the five animation flags, facing `faces`.
Obj OldPerson(const std::string& name, const std::string& figure, const V3& p, double yaw,
              const std::string& faces) {
  return Obj(name)
      .Pos(p)
      .Rot({0, yaw, 0})
      .Comp("animator", {{"params", {"die", "search", "idle", "attack", "walk"}}})
      .Script(name, {{"Player", faces}})
      .Child(Obj(name + "Model")
                 .Pos({0, 0.9, 0})
                 .Scale({1.8, 1.8, 1.8})
                 .Comp("mesh", {{"shape", "figure"}, {"figure", figure}}));
}

// A dog of the grandpa's version on its navigation agent, with its paw steps.
Obj Dog(const std::string& name, const V3& p) {
  return Obj(name)
      .Pos(p)
      .Rot({0, 0, 0})
      .Comp("agent", {{"speed", 1.0},
                      {"acceleration", 40.0},
                      {"angularSpeed", 540.0},
                      {"stoppingDistance", 0.3},
                      {"radius", 0.35},
                      {"height", 0.8}})
      .Comp("animator",
            {{"params", {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat", "die"}}})
      .Comp("audio", {{"clip", "clips/dogSteps"},
                      {"loop", true},
                      {"playOnAwake", true},
                      {"volume", 0.8},
                      {"spatialBlend", 1.0},
                      {"maxDistance", 16.0}})
      .Script(name)
      .Child(Obj(name + "Model")
                 .Pos({0, 0.55, 0})
                 .Scale({1.1, 1.1, 1.1})
                 .Comp("mesh", {{"shape", "figure"}, {"figure", "dog"}}));
}

void AddGround(Scene& s) {
  s.Add(Box("Yard", {37, -0.25, -20}, {110, 0.5, 90}, kGrass, "grass").Walkable());
  s.Add(Box("Track", {0, 0.005, -10}, {2.4, 0.01, 26}, kEarth, "").Walkable());
  s.Add(Box("TrackGranny", {58, 0.005, 0}, {42, 0.01, 2.4}, kEarth, "").Walkable());
  // The hedge keeps each version out of the other's sight.
  s.Add(Box("Hedge", {25, 1.5, -20}, {1.2, 3.0, 90}, kHedge, "").Obstacle());
  s.Add(Obj("Dusk")
            .Rot({18, 200, 0})
            .Comp("light", {{"type", "directional"}, {"color", Arr(kDusk)}, {"intensity", 0.6}}));
  s.Add(Lamp("ShedLamp", {-4, 3.2, -12}, kWarmLight, 1.3, 14));
  s.Add(Lamp("YardLampGranny", {78, 3.2, -3}, kWarmLight, 1.3, 14));
  // A woodshed and a fence along the grandpa's track, the granny's barn at its end.
  s.Add(Box("Woodshed", {-6, 1.3, -14}, {4, 2.6, 5}, kDarkWood, "wood").Obstacle());
  s.Add(
      Wall("FenceTrack", {3.5, 0, 6}, {3.5, 0, -32}, 1.2, 0.1, {0.3, 0.22, 0.15}, {}, 2.2, "wood"));
  s.Add(Box("Barn", {86, 2.5, 4}, {8, 5, 10}, kBrick, "brick").Obstacle());
  // Their roofs, and the barn's door and window facing the granny's track.
  s.Add(Decor("WoodshedRoof", {-6, 2.6, -14}, 0, GableRoof(4, 5, 1.2, false)));
  s.Add(Decor("BarnRoof", {86, 5, 4}, 0, GableRoof(8, 10, 2.6, false)));
  s.Add(Decor("BarnDoor", {82, 0, 1.5}, 90, DoorFrame(1.6, 2.4, 0.06)));
  s.Add(
      Part("BarnDoorLeaf", "box", {81.99, 1.2, 1.5}, {0.04, 2.4, 1.6}, kDarkWood, "wood").Static());
  s.Add(Decor("BarnWindow", {82, 3.0, 6}, 90, Window(1.0, 0.9, 0.04)));
}

}  // namespace

Scene BuildBadEnd() {
  Scene s("badend");
  s.Add(Object("Canvas").Comp("canvas", json::object()));
  s.Add(Object("GameManager").Script("VariblesGlobalText"));
  AddGround(s);

  // The grandpa's version (BadEndNumber 1).
  s.Add(View("chapter1grandpa1", {0, 0.35, 0}, 180));
  s.Add(Object("LookCamera2").Pos({0, 1.3, -6}));
  s.Add(OldPerson("chapter1grandpa1grandpa", "grandpa", {0.3, 0, -11.4}, 0, "chapter1grandpa1"));
  s.Add(Object("GrandPa1").Pos({0, 0, -9}));
  s.Add(Dog("chapter1dog1", {-2.5, 0, -27}));
  s.Add(Dog("chapter1dog2", {0.4, 0, -24}));
  s.Add(Dog("chapter1dog3", {2.5, 0, -27.5}));

  // The granny's version (BadEndNumber 0).
  s.Add(View("chapter1granny1", {40, 0.35, 0}, 90));
  s.Add(Object("LookCamera1").Pos({46, 1.2, 0}));
  s.Add(OldPerson("chapter1granny1granny", "granny", {77, 0, 0.7}, 270, "chapter1granny1"));
  return s;
}

}  // namespace lb
