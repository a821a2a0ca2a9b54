// The navmesh input of a loaded scene, gathered as the engine's scene build gathers it: the
// triangles of its static, enabled colliders (walkable floors and obstacles) and its area boxes.
// The bare-library halves of the frame benchmarks build their own navmesh from it.
#pragma once

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh::bench {

inline NavBuildInput SceneNavInput(Engine& e) {
  NavBuildInput input;
  for (SceneObject* obj : e.AllObjects()) {
    if (!obj->activeInHierarchy()) continue;
    for (const auto& c : obj->components()) {
      if (auto* col = dynamic_cast<const Collider*>(c.get())) {
        if (!obj->isStatic || !col->enabled() || col->nav == NavUse::None) continue;
        AppendColliderTriangles(
            *col, col->nav == NavUse::Walkable ? input.walkableTriangles : input.obstacleTriangles);
      } else if (auto* area = dynamic_cast<const NavArea*>(c.get())) {
        NavBuildInput::Area box;
        BoxWorldBounds(obj->worldMatrix(), area->center, area->size, box.min, box.max);
        box.area = area->area;
        input.areas.push_back(box);
      }
    }
  }
  return input;
}

}  // namespace hh::bench
