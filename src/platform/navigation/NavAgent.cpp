/*
 * Hands path requests to the engine's NavWorld, which the agent joins when attached and leaves
 * when detached.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/Engine.h"
#include "platform/navigation/NavWorld.h"

namespace hh {

void NavAgent::SetEnabled(bool e) {
  enabled_ = e;
}
bool NavAgent::SetDestination(const Vec3& target) {
  // Written before the plan's outcome is known, so a false return does not skip it.
  destination_ = target;
  return engine().nav().SetDestination(*this, target);
}
void NavAgent::ResetPath() {
  engine().nav().ResetPath(*this);
}
bool NavAgent::Warp(const Vec3& point) {
  return engine().nav().Warp(*this, point);
}
void NavAgent::Attached() {
  engine().nav().AddAgent(*this);
}
void NavAgent::Detached() {
  engine().nav().RemoveAgent(*this);
}

}  // namespace hh
