// A failing bulb: how bright a flickering lamp is at a moment of the run. The level is a pure
// function of the run's seed, the lamp and the game time, so a seeded run (and its screenshots)
// shows the same stutters every time, and two lamps never stutter in step.
#pragma once

#include <cstdint>
#include <string_view>

namespace hh::gl {

// A stable key for a lamp from its object's name (the same on every build and platform).
uint32_t FlickerKey(std::string_view name);

// Brightness factor in [1 - amount, 1] at `time` seconds. `amount` 0 is a steady lamp (always
// 1); 1 lets the bulb drop out completely for a moment. Mostly the bulb hums near full
// brightness; now and then it stutters for a fraction of a second.
float FlickerLevel(uint64_t seed, uint32_t key, double time, float amount);

}  // namespace hh::gl
