// The chapter-one house ("gameplay" and "game") as a player meets it: every item and scatter
// marker can be walked to from "SpawnPoint" on a navmesh made for the player's capsule, every
// lock's key or tool lies in the scene, the locks open in an order that never needs an item to
// reach itself, and the house runs with its pursuers without anything falling through a floor.
//
// A lock counts as closed by turning its object into a static obstacle of the navmesh (a door,
// the grate, a box, the thin wall, a barrel) or, for the gap in the upper floor, by taking the
// board that bridges it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "interactables/ToolFixture.h"
#include "platform/Components.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/HeldObjects.h"
#include "screens/Endings.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using nlohmann::json;

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

json SceneFile(const std::string& scene) {
  return ReadJson(std::string(HH_SOURCE_DIR) + "/assets/scenes/" + scene + ".json");
}

// The navmesh the player can walk: the rig's capsule and the step it climbs.
NavBuildSettings PlayerCapsule() {
  const json rig =
      ReadJson(std::string(HH_SOURCE_DIR) + "/assets/templates/Player/FPSController.json");
  const json& mover = rig["components"]["mover"];
  NavBuildSettings s;
  s.agentRadius = mover.value("radius", 0.35f);
  s.agentHeight = mover.value("height", 1.8f);
  s.agentMaxClimb = mover.value("stepOffset", 0.3f);
  return s;
}

const char* const kMarkerTags[] = {"GreenKey", "RedKey", "SpawnScrewdriver", "Kusachki",
                                   "SpawnWheel"};

// A lock and the held object that opens it.
struct Gate {
  std::string object;
  std::string script;
  std::string tool;  // a held name ("KeyRed", "Crowbar", "Code" ...)
};

std::vector<Gate> GatesOf(const json& doc) {
  std::vector<Gate> gates;
  for (const json& o : doc["objects"]) {
    if (!o.contains("scripts") || !o.contains("name")) continue;
    for (const json& sc : o["scripts"]) {
      const std::string type = sc.value("type", "");
      const json fields = sc.value("fields", json::object());
      std::string tool;
      if (type == "Door" && fields.value("Lock", false))
        tool = fields.value("LockNameKey", "");
      else if (type == "DoorCode")
        tool = "Code";
      else if (type == "DoorSafe")
        tool = "Screwdriver";
      else if (type == "DoorReshetka")
        tool = "Crowbar";
      else if (type == "ActionWood" || type == "WallBreak" || type == "ActionBox" ||
               type == "ActionBochka" || type == "Wood")
        tool = GateOf(type).tool;
      if (!tool.empty()) gates.push_back({o["name"], type, tool});
    }
  }
  return gates;
}

// The world models the player can take (held-object pick-ups), by object name.
std::map<std::string, std::string> ItemsInPlay(const json& doc) {
  std::map<std::string, std::string> items;  // object name -> held name
  for (const json& o : doc["objects"]) {
    if (!o.contains("scripts") || !o.contains("name")) continue;
    const HeldObject* held = FindHeldObjectByWorldModel(o["name"]);
    if (!held) continue;
    for (const json& sc : o["scripts"])
      if (sc.value("type", "") == held->pickup) items[o["name"]] = held->selectName;
  }
  return items;
}

class House {
 public:
  explicit House(const std::string& scene) : doc_(SceneFile(scene)) {
    loaded_ = w_->LoadSceneNow(scene);
    if (SceneObject* spawn = w_.Find("SpawnPoint")) spawn_ = spawn->position();
  }
  bool loaded() const { return loaded_ && doc_.is_object(); }
  const json& doc() const { return doc_; }
  TestWorld& world() { return w_; }

  // Rebuilds the navmesh with the locks in `open` open and every other lock closed.
  bool Build(const std::vector<Gate>& gates, const std::set<std::string>& open) {
    for (const Gate& g : gates) {
      const bool closed = !open.count(g.object);
      if (g.script == "ActionWood") {
        if (SceneObject* board = w_->FindAny("set_wood")) board->SetActive(!closed);
        continue;
      }
      if (g.script == "Wood") continue;  // its board is an item, not a barrier
      SceneObject* o = w_->FindAny(g.object);
      if (!o) continue;
      o->isStatic = closed;
      if (auto* c = o->Get<Collider>()) c->nav = closed ? NavUse::Obstacle : NavUse::None;
    }
    if (!w_->nav().BuildFromScene(PlayerCapsule())) return false;
    FindHubs();
    return true;
  }

  // The player can walk to within arm's length of `target` (a tap reaches 3 m).
  bool Reachable(const Vec3& target) const {
    for (const Vec3& stand : StandingPlaces(target))
      if (FromAHub(stand)) return true;
    return false;
  }
  bool Reachable(const std::string& name) const {
    SceneObject* o = w_->FindAny(name);
    return o && Reachable(o->position());
  }

  std::vector<std::string> Markers() const {
    std::vector<std::string> names;
    for (const char* tag : kMarkerTags)
      for (SceneObject* m : w_->FindAllWithTag(tag)) names.push_back(m->name());
    return names;
  }

 private:
  // Navmesh points within 2.2 m (flat) of `target` and at most 2.6 m below it (the board on the
  // study shelf is that high), one for each side of a wall or door that is near.
  std::vector<Vec3> StandingPlaces(const Vec3& target) const {
    const NavWorld& nav = w_->nav();
    std::vector<Vec3> found;
    for (float drop : {0.0f, 0.6f, 1.2f, 1.8f, 2.4f})
      for (float dx : {0.0f, -0.9f, 0.9f, -1.8f, 1.8f})
        for (float dz : {0.0f, -0.9f, 0.9f, -1.8f, 1.8f}) {
          Vec3 p;
          if (!nav.NearestPoint({target.x + dx, target.y - drop, target.z + dz}, p)) continue;
          const float flat = std::hypot(p.x - target.x, p.z - target.z);
          const float below = target.y - p.y;
          if (flat > 2.2f || below < -1.0f || below > 2.6f) continue;
          const bool known = std::any_of(found.begin(), found.end(), [&](const Vec3& q) {
            return std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z) < 0.6f;
          });
          if (!known) found.push_back(p);
        }
    return found;
  }
  bool FromAHub(const Vec3& p) const {
    for (const Vec3& h : hubs_)
      if (w_->nav().PathExists(h, p)) return true;
    return false;
  }
  // One path query plans at most a few hundred polygons, fewer than a walk from the bedroom to
  // the basement crosses; so reachability is grown in hops: from the spawn, every place of the
  // scene (lamps, doors, stairs, items, markers) that a path reaches starts the next hops.
  void FindHubs() {
    hubs_.clear();
    std::vector<Vec3> frontier;
    auto seed = [&](const Vec3& p) {
      Vec3 q;
      if (w_->nav().NearestPoint(p, q)) frontier.push_back(q);
    };
    seed(spawn_);
    auto starts = [](const std::string& name, const char* prefix) {
      return name.rfind(prefix, 0) == 0;
    };
    std::vector<Vec3> places;
    for (SceneObject* o : w_->AllObjects()) {
      if (o->parent() != nullptr) continue;
      const std::string& n = o->name();
      Vec3 at = o->position();
      if (starts(n, "Lamp"))
        at.y -= 2.9f;  // the floor under a ceiling lamp: one in every room
      else if (!starts(n, "Stair") && !starts(n, "Door") && !starts(n, "Hatch") &&
               !starts(n, "gm_") && o->tag == "Untagged")
        continue;
      for (const Vec3& p : StandingPlaces(at)) {
        const bool near = std::any_of(places.begin(), places.end(), [&](const Vec3& q) {
          return std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z) < 1.5f;
        });
        if (!near) places.push_back(p);
      }
    }
    while (!frontier.empty()) {
      const Vec3 hub = frontier.back();
      frontier.pop_back();
      hubs_.push_back(hub);
      for (auto it = places.begin(); it != places.end();) {
        if (w_->nav().PathExists(hub, *it)) {
          frontier.push_back(*it);
          it = places.erase(it);
        } else {
          ++it;
        }
      }
    }
  }

  json doc_;
  mutable TestWorld w_;
  bool loaded_ = false;
  Vec3 spawn_{0};
  std::vector<Vec3> hubs_;
};

struct SceneCase {
  const char* name;
};

class ChapterOne : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ChapterOne, EveryLocksKeyOrToolLiesInTheScene) {
  House h(GetParam().name);
  ASSERT_TRUE(h.loaded());
  const auto gates = GatesOf(h.doc());
  const auto items = ItemsInPlay(h.doc());
  ASSERT_FALSE(gates.empty());
  std::set<std::string> held;
  for (const auto& [object, name] : items) held.insert(name);
  for (const Gate& g : gates)
    EXPECT_TRUE(held.count(g.tool)) << g.object << " needs " << g.tool << ", which is not in play";
  // The escape's four items and the code's two places.
  for (const char* item : {"gm_wheel1", "gm_wheel2", "gm_jerrycan", "gm_keycar", "gm_tabcode"})
    EXPECT_TRUE(items.count(item)) << item;
  EXPECT_NE(h.world()->FindAny("textcode"), nullptr);
  EXPECT_NE(h.world()->FindAny("NormalCar1_FrontLeftWheel"), nullptr);
  EXPECT_NE(h.world()->FindAny("NormalCar1_FrontRightWheel"), nullptr);
}

TEST_P(ChapterOne, WithEveryLockOpenEveryItemMarkerAndLockIsWithinReachOfTheSpawn) {
  House h(GetParam().name);
  ASSERT_TRUE(h.loaded());
  const auto gates = GatesOf(h.doc());
  std::set<std::string> all;
  for (const Gate& g : gates) all.insert(g.object);
  ASSERT_TRUE(h.Build(gates, all));
  for (const auto& [object, name] : ItemsInPlay(h.doc()))
    EXPECT_TRUE(h.Reachable(object)) << object;
  const auto markers = h.Markers();
  EXPECT_GE(markers.size(), 15u);
  for (const auto& m : markers) EXPECT_TRUE(h.Reachable(m)) << m;
  for (const Gate& g : gates) EXPECT_TRUE(h.Reachable(g.object)) << g.object;
  EXPECT_TRUE(h.Reachable("Car"));
}

// The house holds the player until a lock opens: with every lock shut (the front door, the
// shortcut panels) no gap in an outer wall leads from the spawn to the yard or the garage.
TEST_P(ChapterOne, WithEveryLockShutTheYardCannotBeReachedFromTheSpawn) {
  House h(GetParam().name);
  ASSERT_TRUE(h.loaded());
  ASSERT_TRUE(h.Build(GatesOf(h.doc()), {}));
  EXPECT_FALSE(h.Reachable("Car"));
  EXPECT_FALSE(h.Reachable("GarageFloor"));
}

// Opening every lock whose tool can be reached, again and again from the spawn, opens them all;
// so no lock hides what it needs.
TEST_P(ChapterOne, TheLocksOpenOneAfterAnotherUntilTheCarCanBeRepaired) {
  House h(GetParam().name);
  ASSERT_TRUE(h.loaded());
  const auto gates = GatesOf(h.doc());
  const auto items = ItemsInPlay(h.doc());
  std::set<std::string> open;
  std::set<std::string> held;
  for (bool progress = true; progress;) {
    progress = false;
    ASSERT_TRUE(h.Build(gates, open));
    held.clear();
    for (const auto& [object, name] : items) {
      // The board shows once the saw has freed it; the gun once the bench has made it.
      if (object == "gm_wood" && !open.count("ShelfBoard")) continue;
      if (object == "gm_Pistol" &&
          !(h.Reachable("Workbench") && h.Reachable("PartPistol1") && h.Reachable("PartPistol2")))
        continue;
      if (h.Reachable(object)) held.insert(name);
    }
    if (h.Reachable("textcode")) held.insert("Code");
    for (const Gate& g : gates)
      if (!open.count(g.object) && held.count(g.tool) && h.Reachable(g.object)) {
        open.insert(g.object);
        progress = true;
      }
  }
  for (const Gate& g : gates) EXPECT_TRUE(open.count(g.object)) << g.object << " never opens";
  for (const char* name : {"wheel1", "wheel2", "jerrycan", "keycar", "Pistol"})
    EXPECT_TRUE(held.count(name)) << name;
  EXPECT_TRUE(h.Reachable("Car"));
}

// Each item, and each marker it may be scattered to, can be reached with every lock it opens
// still closed.
TEST_P(ChapterOne, NoItemLiesBehindALockItOpens) {
  House h(GetParam().name);
  ASSERT_TRUE(h.loaded());
  const auto gates = GatesOf(h.doc());
  const std::map<std::string, std::string> markerItem = {{"GreenKey", "KeyGreen"},
                                                         {"RedKey", "KeyRed"},
                                                         {"Kusachki", "Kusachki"},
                                                         {"SpawnScrewdriver", "Screwdriver"},
                                                         {"SpawnWheel", "wheel1"}};
  auto openAllBut = [&](const std::string& tool) {
    std::set<std::string> open;
    for (const Gate& g : gates)
      if (g.tool != tool) open.insert(g.object);
    return open;
  };
  for (const auto& [object, name] : ItemsInPlay(h.doc())) {
    ASSERT_TRUE(h.Build(gates, openAllBut(name)));
    EXPECT_TRUE(h.Reachable(object)) << object << " behind a lock it opens";
  }
  for (const auto& [tag, name] : markerItem) {
    ASSERT_TRUE(h.Build(gates, openAllBut(name)));
    for (SceneObject* m : h.world()->FindAllWithTag(tag))
      EXPECT_TRUE(h.Reachable(m->position())) << m->name() << " behind a lock " << name << " opens";
  }
}

// The stairs join the storeys on the navmesh the scene builds as it loads (the pursuers' one):
// a single path from the spawn reaches each floor's far end, so a pursuer can follow the player
// down to the basement and up to the attic.
TEST_P(ChapterOne, OnePathLeadsFromTheSpawnToEveryStoreyForThePursuers) {
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(GetParam().name));
  ASSERT_TRUE(w->nav().ready());
  SceneObject* spawn = w.Find("SpawnPoint");
  ASSERT_NE(spawn, nullptr);
  struct Floor {
    const char* name;
    Vec3 at;
  };
  const Floor floors[] = {
      {"the foot of the cellar stair", {1.0f, -3.3f, 7.2f}},
      {"the basement corridor's far end", {9.0f, -3.3f, 6.5f}},
      {"the basement code room", {4.4f, -3.3f, -5.0f}},
      {"the upstairs hall", {6.0f, 3.3f, -3.0f}},
      {"the head of the attic stair", {8.9f, 6.6f, 7.2f}},
      {"the attic's west end", {-8.5f, 6.6f, 3.0f}},
  };
  Vec3 from;
  ASSERT_TRUE(w->nav().NearestPoint(spawn->position(), from));
  for (const Floor& f : floors) {
    Vec3 to;
    ASSERT_TRUE(w->nav().NearestPoint(f.at, to)) << f.name << " has no navmesh";
    EXPECT_LT(std::fabs(to.y - f.at.y), 0.3f) << f.name << " snaps to another storey";
    EXPECT_TRUE(w->nav().PathExists(from, to)) << "no path from the spawn to " << f.name;
  }
}

TEST_P(ChapterOne, RunsTenSecondsWithItsPursuersAndNothingFallsThroughAFloor) {
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(GetParam().name));
  w.Step(600);
  for (const char* pursuer : {"GrandMA", "GrandPA"}) {
    SceneObject* p = w.Find(pursuer);
    ASSERT_NE(p, nullptr) << pursuer;
    EXPECT_GT(p->position().y, -0.5f) << pursuer;
  }
  SceneObject* player = w.Find("FPSController");
  ASSERT_NE(player, nullptr);
  EXPECT_GT(player->position().y, -0.5f);
  // The basement floor is the lowest at y -3.3; loose bodies rest on a floor, none below it.
  int bodies = 0;
  for (SceneObject* o : w->AllObjects()) {
    if (!o->activeInHierarchy() || !o->Get<RigidBody>()) continue;
    ++bodies;
    EXPECT_GT(o->position().y, -3.5f) << o->name();
  }
  EXPECT_GT(bodies, 10);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChapterOne,
                         ::testing::Values(SceneCase{"gameplay"}, SceneCase{"game"}), CaseName());

// Only the night replay wires the red cable to the house camera.
TEST(ChapterOneVariants, OnlyTheNightReplayHasTheRedCable) {
  EXPECT_TRUE(SceneFile("gameplay").dump().find("\"RedCabel\"") == std::string::npos);
  EXPECT_TRUE(SceneFile("game").dump().find("\"RedCabel\"") != std::string::npos);
}

// The story start opens under the black and blood overlays while the walker goes to the porch
// bench; both lift once it is there. The night replay has no opening.
TEST(ChapterOneVariants, OnlyTheStoryStartOpensUnderTheBlackOverlayUntilTheWalkerArrives) {
  TestWorld story;
  ASSERT_TRUE(story->LoadSceneNow("gameplay"));
  story.Step(2);
  EXPECT_NE(story->FindAny("PromoWalker"), nullptr);
  EXPECT_NE(story->FindAny("CanvasBlack"), nullptr);
  story.StepSeconds(15);
  EXPECT_EQ(story->FindAny("PromoWalker"), nullptr) << "the walker never reached the bench";
  EXPECT_EQ(story->FindAny("CanvasBlack"), nullptr);

  TestWorld night;
  ASSERT_TRUE(night->LoadSceneNow("game"));
  night.Step(2);
  EXPECT_EQ(night->FindAny("PromoWalker"), nullptr);
  EXPECT_EQ(night->FindAny("CanvasBlack"), nullptr);
}

// Each sign shows the words of its text slot once the level runs.
TEST_P(ChapterOne, EverySignShowsTheTextOfItsNumber) {
  TestWorld w;
  ASSERT_TRUE(w->LoadSceneNow(GetParam().name));
  w.Step(1);
  for (int number : {1, 2, 3, 5, 6, 7}) {
    const std::string name = "Pictures" + std::to_string(number);
    SceneObject* sign = w->FindAny(name);
    ASSERT_NE(sign, nullptr) << name;
    const auto* text = sign->Get<Text3D>();
    ASSERT_NE(text, nullptr) << name;
    ASSERT_NE(SignText(number), nullptr) << number;
    EXPECT_EQ(text->text, *SignText(number)) << name;
  }
}

}  // namespace
}  // namespace hh::test
