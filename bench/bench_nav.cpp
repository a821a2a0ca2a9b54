// Navigation costs: the navmesh build of a house-sized level, and agents walking on it.
//
// The level: a 60 x 60 m yard, a 20 x 16 m house on it with outer and inner walls (door gaps),
// furniture in every room and a fence with gates around the yard, about 300 boxes in all.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavWorld.h"

namespace hh {
namespace {

struct Level {
  NavBuildInput input;
  int boxes = 0;
  void Box(std::vector<Vec3>& out, const Vec3& min, const Vec3& max) {
    AppendBoxTriangles(Mat4(1.0f), (min + max) * 0.5f, max - min, out);
    ++boxes;
  }
  void Floor(float x0, float z0, float x1, float z1, float top) {
    Box(input.walkableTriangles, {x0, top - 0.2f, z0}, {x1, top, z1});
  }
  void Block(float x0, float z0, float x1, float z1, float height) {
    Box(input.obstacleTriangles, {x0, 0, z0}, {x1, height, z1});
  }
  // A wall along X (at z) or Z (at x) from a to b with a 1.6 m door centred at `door`.
  void WallX(float z, float a, float b, float door) {
    Block(a, z - 0.1f, door - 0.8f, z + 0.1f, 2.8f);
    Block(door + 0.8f, z - 0.1f, b, z + 0.1f, 2.8f);
  }
  void WallZ(float x, float a, float b, float door) {
    Block(x - 0.1f, a, x + 0.1f, door - 0.8f, 2.8f);
    Block(x - 0.1f, door + 0.8f, x + 0.1f, b, 2.8f);
  }
};

Level HouseLevel() {
  Level l;
  l.Floor(-30, -30, 30, 30, 0);   // the yard
  l.Floor(-10, -8, 10, 8, 0.1f);  // the house, one step up
  l.input.areas.push_back({{-9.5f, -1, 4}, {-5.5f, 2, 7.5f}, kNavAreaSafe});  // the hiding room
  // Outer walls and a 4 x 2 grid of rooms, every wall with a door.
  l.WallX(-8, -10, 10, -2.5f);
  l.WallX(8, -10, 10, 3);
  l.WallZ(-10, -8, 8, -4);
  l.WallZ(10, -8, 8, 4);
  l.WallX(0, -10, 10, -7);
  for (float x : {-5.0f, 0.0f, 5.0f}) {
    l.WallZ(x, -8, 0, -4);
    l.WallZ(x, 0, 8, 4);
  }
  // Furniture against the side walls of each of the eight rooms, clear of the doors, which
  // are all in the middle of a room's side (z) or at least 1.2 m from its side walls (x).
  Random rng;
  rng.Seed(7);
  for (int rx = 0; rx < 4; ++rx)
    for (int rz = 0; rz < 2; ++rz) {
      const float x0 = -10 + rx * 5.0f, z0 = -8 + rz * 8.0f, zMid = z0 + 4;
      for (int i = 0; i < 8; ++i) {
        const float w = rng.Range(0.3f, 0.7f), d = rng.Range(0.4f, 1.0f);
        const float x = (i & 1) ? x0 + 0.2f : x0 + 4.8f - w;
        float z = rng.Range(z0 + 0.3f, z0 + 8 - 0.3f - d);
        if (z + d > zMid - 1.4f && z < zMid + 1.4f) z = (i & 2) ? zMid + 1.4f : zMid - 1.4f - d;
        l.Block(x, z, x + w, z + d, rng.Range(0.4f, 2.0f));
      }
    }
  // Yard: sheds, trees, a fence with two gates.
  for (int i = 0; i < 110; ++i) {
    const float x = rng.Range(-28.0f, 26.0f), z = rng.Range(-28.0f, 26.0f);
    if (x > -13 && x < 12 && z > -11 && z < 10) continue;
    l.Block(x, z, x + rng.Range(0.5f, 2.5f), z + rng.Range(0.5f, 2.5f), 2.5f);
  }
  for (float t = -29; t < 29; t += 2) {
    if (t > -3 && t < 1) continue;  // gates
    l.Block(t, -29.5f, t + 1.9f, -29.3f, 1.5f);
    l.Block(t, 29.3f, t + 1.9f, 29.5f, 1.5f);
    l.Block(-29.5f, t, -29.3f, t + 1.9f, 1.5f);
    l.Block(29.3f, t, 29.5f, t + 1.9f, 1.5f);
  }
  return l;
}

std::unique_ptr<Engine> QuietEngine() {
  EngineConfig c;
  c.dataDir = (std::filesystem::temp_directory_path() / "hh-bench-nav").string();
  c.seed = 1;
  c.seeded = true;
  return std::make_unique<Engine>(c);
}

void BM_NavBuildHouse(benchmark::State& state) {
  const Level level = HouseLevel();
  auto engine = QuietEngine();
  for (auto _ : state) benchmark::DoNotOptimize(engine->nav().Build(level.input));
  if (!engine->nav().ready()) state.SkipWithError("navmesh not built");
  state.counters["boxes"] = level.boxes;
}
BENCHMARK(BM_NavBuildHouse)->Unit(benchmark::kMillisecond);

// Destinations spread over the house and yard; agents pick the next one on arrival.
const Vec3 kGoals[] = {{-7, 0.1f, -5}, {7, 0.1f, 5},  {-2, 0.1f, 6}, {22, 0, -20},
                       {-20, 0, 22},   {3, 0.1f, -4}, {0, 0, 15},    {-25, 0, -25}};

void BM_NavStep3Agents(benchmark::State& state) {
  const Level level = HouseLevel();
  auto engine = QuietEngine();
  if (!engine->nav().Build(level.input)) return state.SkipWithError("navmesh not built");
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 3; ++i) {
    SceneObject* o = engine->CreateObject("Agent");
    o->SetPosition(kGoals[i]);
    agents.push_back(o->Add<NavAgent>());
  }
  int next = 3, planned = 0;
  double walked = 0;
  for (auto _ : state) {
    for (NavAgent* a : agents) {
      if (!a->hasPath()) planned += a->SetDestination(kGoals[next++ % 8]);
      walked += glm::length(a->velocity()) / 60.0;
    }
    engine->nav().Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 3);  // agent-frames
  state.counters["plans"] = planned;
  state.counters["m_per_agent_frame"] = walked / (3.0 * state.iterations());
}
BENCHMARK(BM_NavStep3Agents)->Unit(benchmark::kMicrosecond);

// The pursuers set their destination every frame; a new goal means a new A* search.
void BM_NavPlanAcrossHouse(benchmark::State& state) {
  const Level level = HouseLevel();
  auto engine = QuietEngine();
  if (!engine->nav().Build(level.input)) return state.SkipWithError("navmesh not built");
  SceneObject* o = engine->CreateObject("Agent");
  o->SetPosition(kGoals[0]);
  NavAgent* a = o->Add<NavAgent>();
  int i = 0, planned = 0;
  for (auto _ : state) {
    // Alternate two far goals so every call plans anew.
    planned += a->SetDestination(kGoals[1 + (i & 1)]);
    ++i;
  }
  if (planned != i) state.SkipWithError("a plan failed");
}
BENCHMARK(BM_NavPlanAcrossHouse)->Unit(benchmark::kMicrosecond);

// For comparison: the same three walkers as a DetourCrowd (with its avoidance and steering).
void BM_CrowdStep3Agents(benchmark::State& state) {
  const Level level = HouseLevel();
  NavMeshPtr mesh = BuildNavMesh(level.input, {});
  if (!mesh) return state.SkipWithError("navmesh not built");
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(8, 0.4f, mesh.get());
  const dtNavMeshQuery* q = crowd->getNavMeshQuery();
  const float ext[3] = {2, 1, 2};
  auto nearest = [&](const Vec3& p, dtPolyRef& ref, float* out) {
    q->findNearestPoly(&p.x, ext, crowd->getFilter(0), &ref, out);
  };
  int ids[3];
  for (int i = 0; i < 3; ++i) {
    dtCrowdAgentParams p{};
    p.radius = 0.4f;
    p.height = 1.8f;
    p.maxSpeed = 3.5f;
    p.maxAcceleration = 30;
    p.collisionQueryRange = 4;
    p.pathOptimizationRange = 12;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
    dtPolyRef ref;
    float at[3];
    nearest(kGoals[i], ref, at);
    ids[i] = crowd->addAgent(at, &p);
  }
  int next = 3;
  for (auto _ : state) {
    for (int id : ids) {
      const dtCrowdAgent* ag = crowd->getAgent(id);
      const bool idle = ag->targetState == DT_CROWDAGENT_TARGET_NONE ||
                        dtVdist2DSqr(ag->npos, ag->targetPos) < 0.04f;
      if (idle) {
        dtPolyRef ref;
        float at[3];
        nearest(kGoals[next++ % 8], ref, at);
        crowd->requestMoveTarget(id, ref, at);
      }
    }
    crowd->update(1.0f / 60.0f, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * 3);
  dtFreeCrowd(crowd);
}
BENCHMARK(BM_CrowdStep3Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hh
