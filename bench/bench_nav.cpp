// Navigation costs: the navmesh build of a house-sized level, and agents walking on it.
//
// The level is the benchmark house the level builder writes (BenchHouse.h, about 300 boxes).
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <filesystem>
#include <memory>

#include "BenchHouse.h"
#include "QuietEngine.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavWorld.h"

namespace hh {
namespace {

// The benchmark house as navmesh input: its walkable floors, its obstacles and its safe room.
struct Level {
  NavBuildInput input;
  int boxes = 0;
};

Level HouseLevel() {
  const bench::House h = bench::ReadHouse();
  Level l;
  for (const auto& b : h.boxes) {
    auto& out = b.nav == NavUse::Walkable ? l.input.walkableTriangles : l.input.obstacleTriangles;
    AppendBoxTriangles(Mat4(1.0f), b.centre, b.size, out);
    ++l.boxes;
  }
  const Vec3 half = h.safeRoom.size * 0.5f;
  l.input.areas.push_back({h.safeRoom.centre - half, h.safeRoom.centre + half, kNavAreaSafe});
  return l;
}

void BM_NavBuildHouse(benchmark::State& state) {
  const Level level = HouseLevel();
  auto engine = bench::QuietEngine("nav");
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
  auto engine = bench::QuietEngine("nav");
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
  auto engine = bench::QuietEngine("nav");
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
