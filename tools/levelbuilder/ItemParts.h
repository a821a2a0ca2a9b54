// The world models of the objects the hand can hold ("gm_KeyDark", "gm_wheel1" ...).
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace lb {

// Every world model the hand knows, by object name.
std::vector<std::string> WorldModelNames();
// A world model resting at `base` (the middle of its underside), turned `yaw` degrees; with its
// pick-up script when `takeable`.
Obj WorldModel(const std::string& name, const V3& base, double yaw = 0, bool takeable = true);
// The parts of a world model around its origin, named "<prefix>_part1" ... and on `layer`: the
// hand holds the very model that lies in the world.
std::vector<Obj> ItemModelParts(const std::string& worldModel, const std::string& prefix,
                                int layer);
// Counter pick-ups standing at `base`: a can of the energy drink, a stun-gun battery.
Obj EnergyCan(const std::string& name, const V3& base);
Obj BatteryPack(const std::string& name, const V3& base);
// The models a scene has no place for yet, kept under the floor without their pick-ups.
void AddItemStore(Scene& s, const std::vector<std::string>& names);

}  // namespace lb
