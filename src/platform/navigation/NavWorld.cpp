// Placeholder until the Recast/Detour world lands: no navmesh, agents stand.
#include "platform/navigation/NavWorld.h"

#include "platform/navigation/NavAgent.h"

namespace hh {

struct NavWorld::Impl {};

NavWorld::NavWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;
bool NavWorld::BuildFromScene(const NavBuildSettings&) {
  return false;
}
bool NavWorld::Build(const NavBuildInput&, const NavBuildSettings&) {
  return false;
}
void NavWorld::Clear() {}
bool NavWorld::ready() const {
  return false;
}
void NavWorld::Step(float) {}
bool NavWorld::NearestPoint(const Vec3&, Vec3&, unsigned) const {
  return false;
}
bool NavWorld::PathExists(const Vec3&, const Vec3&, unsigned) const {
  return false;
}
void NavWorld::AddAgent(NavAgent&) {}
void NavWorld::RemoveAgent(NavAgent&) {}
bool NavWorld::SetDestination(NavAgent&, const Vec3&) {
  return false;
}
void NavWorld::ResetPath(NavAgent&) {}
bool NavWorld::Warp(NavAgent&, const Vec3&) {
  return false;
}

}  // namespace hh
