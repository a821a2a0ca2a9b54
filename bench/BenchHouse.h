// The benchmark house of the frame and navigation benchmarks, as the level builder writes it
// (bench/scenes/bench_house.json, from tools/levelbuilder/scenes/BenchHouse.cpp): a 60 x 60 m
// yard, a 20 x 16 m house of eight furnished rooms, sheds, trees and a fence, about 300 boxes.
//
//   const bench::House h = bench::ReadHouse();
//   engine.LoadSceneJson(h.scene, "bench_house.json", &error);   // the whole scene
//   for (const HouseBox& b : h.boxes) ...                          // or its boxes alone
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh::bench {

struct HouseBox {
  Vec3 centre, size;  // metres
  NavUse nav = NavUse::None;
};

struct House {
  nlohmann::json scene;         // the scene document
  std::vector<HouseBox> boxes;  // static solids
  std::vector<HouseBox> zones;  // one trigger per room
  HouseBox safeRoom;            // the navmesh area pursuers keep out of
};

inline Vec3 HouseVec(const nlohmann::json& v) {
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

// Reads the house; a benchmark without its house measures nothing, so a missing file ends the run.
inline House ReadHouse() {
  House h;
  std::ifstream in(HH_BENCH_HOUSE);
  h.scene = nlohmann::json::parse(in, nullptr, false);
  if (!in || h.scene.is_discarded()) {
    std::fprintf(stderr, "cannot read the benchmark house %s\n", HH_BENCH_HOUSE);
    std::exit(1);
  }
  for (const auto& o : h.scene.at("objects")) {
    const auto& comps = o.value("components", nlohmann::json::object());
    if (comps.contains("navArea")) {
      h.safeRoom = {HouseVec(o.at("position")), HouseVec(comps["navArea"].at("size"))};
      continue;
    }
    if (!comps.contains("collider") || !o.value("static", false)) continue;
    const auto& c = comps["collider"];
    HouseBox b{HouseVec(o.at("position")), HouseVec(o.at("scale"))};
    if (c.value("isTrigger", false)) {
      h.zones.push_back(b);
      continue;
    }
    b.nav = c.value("nav", "") == "walkable" ? NavUse::Walkable : NavUse::Obstacle;
    h.boxes.push_back(b);
  }
  return h;
}

}  // namespace hh::bench
