// levelbuilder OUTDIR        writes every scene as OUTDIR/<scene>.json
// levelbuilder --check DIR   exits 1 when a file in DIR differs from what the builder writes
#include <fstream>
#include <iostream>
#include <sstream>

#include "Builder.h"

int main(int argc, char** argv) {
  bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: levelbuilder OUTDIR | levelbuilder --check DIR\n";
    return 2;
  }
  const std::string dir = argv[argc - 1];
  int differing = 0;
  for (const auto& scene : lb::AllScenes()) {
    const std::string text = scene.ToJson().dump(1) + "\n";
    const std::string path = dir + "/" + scene.name() + ".json";
    if (check) {
      std::ifstream in(path);
      std::stringstream ss;
      ss << in.rdbuf();
      if (!in || ss.str() != text) {
        std::cerr << path << ": differs from the level builder's output (run levelbuilder "
                  << "assets/scenes and commit)\n";
        ++differing;
      }
      continue;
    }
    std::ofstream out(path);
    out << text;
    if (!out) {
      std::cerr << path << ": cannot write\n";
      return 1;
    }
  }
  if (check) std::cout << (differing ? "scenes differ\n" : "scenes match the builder\n");
  return differing ? 1 : 0;
}
