#include "app/InstalledAssets.h"

#include <system_error>

namespace hh {

std::string AssetsBesideProgram(const std::filesystem::path& program) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // HH_ASSETS_FROM_PROGRAM: the install's assets folder relative to its program folder.
  const fs::path dir = (program.parent_path() / HH_ASSETS_FROM_PROGRAM).lexically_normal();
  // The build list marks a complete assets folder; a stray share/hollowhouse is not enough.
  if (!fs::is_regular_file(dir / "build.json", ec)) return "";
  return dir.string();
}

std::string InstalledAssetsDir() {
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "" : AssetsBesideProgram(program);
}

}  // namespace hh
