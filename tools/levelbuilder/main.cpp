// levelbuilder SCENES [BENCH]           writes every game scene as SCENES/<scene>.json and, given
//                                       BENCH, every benchmark house as BENCH/<scene>.json; the
//                                       templates it makes go beside SCENES, into
//                                       SCENES/../templates/<path>.json
// levelbuilder --check SCENES [BENCH]   exits 1 when a file there differs from what it would write
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Builder.h"
#include "SceneJson.h"

namespace {

// Writes (or compares) one document at `path`; returns the number of failures (0 or 1).
int WriteDoc(const lb::json& doc, const std::string& path, bool check) {
  const std::string text = lb::WriteSceneJson(doc);
  // The layout must not change the document: what the game reads is what the builder made.
  if (lb::json::parse(text, nullptr, false) != doc) {
    std::cerr << path << ": the written JSON does not read back as the document\n";
    return 1;
  }
  if (check) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!in || ss.str() != text) {
      std::cerr << path << ": differs from the level builder's output (run scripts/levels.sh "
                << "and commit)\n";
      return 1;
    }
    return 0;
  }
  std::ofstream out(path);
  out << text;
  if (!out) {
    std::cerr << path << ": cannot write\n";
    return 1;
  }
  return 0;
}

// Writes (or compares) each scene of `scenes` in `dir`; returns the number of failures.
int WriteAll(const std::vector<lb::Scene>& scenes, const std::string& dir, bool check) {
  int failures = 0;
  for (const auto& scene : scenes)
    failures += WriteDoc(scene.ToJson(), dir + "/" + scene.name() + ".json", check);
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.empty() || args.size() > 2) {
    std::cerr << "usage: levelbuilder [--check] SCENES_DIR [BENCH_DIR]\n";
    return 2;
  }
  int failures = WriteAll(lb::AllScenes(), args[0], check);
  for (const auto& t : lb::AllTemplates())
    failures += WriteDoc(t.root.ToJson(), args[0] + "/../templates/" + t.path + ".json", check);
  if (args.size() == 2) failures += WriteAll(lb::BenchScenes(), args[1], check);
  if (check)
    std::cout << (failures ? "scenes differ\n" : "scenes and templates match the builder\n");
  return failures ? 1 : 0;
}
