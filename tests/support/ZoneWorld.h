// A zone script on a real trigger volume at the origin, with the player five metres south of it
// and the grandpa beside it: the fixture of the zone tests, who walks in and out by frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

namespace hh::test {

// The scene `scene` with a 2 m trigger box "Zone" carrying `script`, "FPSController" (tag
// Player) at (0, 1, -5) and "GrandPA" (tag Bot) at (5, 1, 0); `extraObjects` (JSON objects,
// each followed by a comma) go in after the canvas.
std::string ZoneScene(const std::string& script, const std::string& scene = "zones",
                      const std::string& extraObjects = "");

class ZoneWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  // Loads the zone scene and runs two frames.
  void Load(const std::string& script, const std::string& scene = "zones",
            const std::string& extraObjects = "");
  // Puts `who` in the zone (or back where the player started) and runs three frames.
  void Enter(const char* who);
  void Leave(const char* who);
  TestWorld w;
};

}  // namespace hh::test
