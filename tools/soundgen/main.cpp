// soundgen OUTPUT_ASSETS_DIR: writes the game's sound clips and sound templates.
#include <cstdio>
#include <string>

#include "AssetWriter.h"
#include "Recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_ASSETS_DIR\n");
    return 2;
  }
  std::string error;
  if (!hh::soundgen::WriteAssets(argv[1], error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("soundgen: %zu clips written to %s\n", hh::soundgen::Recipes().size(), argv[1]);
  return 0;
}
