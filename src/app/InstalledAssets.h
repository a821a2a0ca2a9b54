// Where an installed game finds its assets: beside its own program file, at the same place
// relative to it as the install put them (<prefix>/bin/hollowhouse -> <prefix>/share/hollowhouse),
// so the game runs from any folder and from any prefix.
//
//   if (o.assetsDir.empty()) o.assetsDir = InstalledAssetsDir();  // --assets still wins
//
// "" when the program is not installed (a binary in the build tree): the build's own assets
// folder in the source tree is used then.
#pragma once

#include <filesystem>
#include <string>

namespace hh {

// The assets folder that belongs to `program` (a path to the game's executable), or "".
std::string AssetsBesideProgram(const std::filesystem::path& program);
// The same for the running program (its path read from /proc/self/exe).
std::string InstalledAssetsDir();

}  // namespace hh
