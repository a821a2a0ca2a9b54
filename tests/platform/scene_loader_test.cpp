// The scene loader: strict parsing that refuses bad data as a whole with one message naming the
// file, the object and the key; templates by path; fields, object references and button bindings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_recorder.h"
#include "platform/Components.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "platform/UI.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {

// A script with one field of every kind, an operation and a partner it looks up by name.
class LoaderProbe : public GameScript {
 public:
  // The defaults differ from the values the field test loads, so a field the loader skipped would
  // show.
  bool Flag = false;
  int Count = 0;
  float Speed = 0;
  std::string Word;
  Vec2 Size{0};
  Vec3 Offset{0};
  Vec4 Tint{0};
  std::vector<std::string> Names;
  ObjectRef Target;
  // Not registered as a field; it only counts how often the operation ran.
  int pokes = 0;
  void Poke() { ++pokes; }
};

// The strings are the keys a scene uses under "fields" and "op", and they also appear in the error
// paths. Finds marks "Partner" as a name this script looks up, which is what makes a second object
// of that name an error in the table below.
HH_SCRIPT(LoaderProbe) {
  r.Field("Flag", &LoaderProbe::Flag);
  r.Field("Count", &LoaderProbe::Count);
  r.Field("Speed", &LoaderProbe::Speed);
  r.Field("Word", &LoaderProbe::Word);
  r.Field("Size", &LoaderProbe::Size);
  r.Field("Offset", &LoaderProbe::Offset);
  r.Field("Tint", &LoaderProbe::Tint);
  r.Field("Names", &LoaderProbe::Names);
  r.Field("Target", &LoaderProbe::Target);
  r.Op("Poke", &LoaderProbe::Poke);
  r.Finds({"Partner"});
}

namespace {

namespace fs = std::filesystem;

// Pastes the text in as it is, so a case may give several objects or something that is no object,
// such as 7. The good objects come first: a loader that built objects as it read would leave Fine
// behind and its Recorder would log.
std::string Scene(const std::string& objects) {
  return R"({"scene": "broken", "objects": [
    {"name": "Fine", "scripts": [{"type": "Recorder"}]},
    {"name": "Partner"},
    )" + objects +
         "]}";
}

// `what` names the test. The other three texts must appear in the message; the object is "?" where
// no usable name could be read.
struct BrokenCase {
  const char* what;
  std::string objects;  // JSON of the objects after two good ones
  const char* file;
  const char* object;
  const char* key;
};

// Keys are dotted paths from the object, so a bad "range" under "light" is components.light.range.
// A missing template is blamed on the scene's object, a broken one on the template's own file and
// object. 1e39 is a valid double but past the float limit of about 3.4e38, and 10000000000 is past
// the int limit of 2147483647, so the parser accepts both and the loader must check. Navmesh cases
// name the whole collider, since scale, position or other floors are part of the fault: corners at
// x = 0, 1 and 2 on one line have no area.
const BrokenCase kBroken[] = {
    {"unknown script", R"({"name": "X", "scripts": [{"type": "NoSuchScript"}]})", "test.json", "X",
     "scripts.type"},
    {"unknown field",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Nope": 1}}]})", "test.json",
     "X", "scripts.LoaderProbe.fields.Nope"},
    {"text for an integer",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Count": "three"}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Count"},
    {"fraction for an integer",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Count": 1.5}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Count"},
    {"number for a flag",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Flag": 1}}]})", "test.json",
     "X", "scripts.LoaderProbe.fields.Flag"},
    {"two numbers for a vector",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Offset": [1, 2]}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Offset"},
    {"number in a name list",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Names": ["a", 2]}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Names"},
    {"reference to nobody",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Target": "Nobody"}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Target"},
    {"unknown key of a script entry",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "field": {}}]})", "test.json", "X",
     "scripts.LoaderProbe.field"},
    {"unknown operation on a button",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe"}]},
        {"name": "Btn", "components": {"ui": {"kind": "button",
          "onClick": [{"target": "X", "op": "Nope"}]}}})",
     "test.json", "Btn", "components.ui.onClick"},
    {"button bound to nobody",
     R"({"name": "Btn", "components": {"ui": {"kind": "button",
          "onClick": [{"target": "Nobody", "op": "Poke"}]}}})",
     "test.json", "Btn", "components.ui.onClick"},
    {"unknown component", R"({"name": "X", "components": {"teleporter": {}}})", "test.json", "X",
     "components.teleporter"},
    {"unknown key of a component", R"({"name": "X", "components": {"mesh": {"shap": "box"}}})",
     "test.json", "X", "components.mesh.shap"},
    {"unknown shape", R"({"name": "X", "components": {"mesh": {"shape": "cube"}}})", "test.json",
     "X", "components.mesh.shape"},
    {"text for a number", R"({"name": "X", "components": {"light": {"range": "far"}}})",
     "test.json", "X", "components.light.range"},
    {"unknown key of an object", R"({"name": "X", "colour": [1, 0, 0]})", "test.json", "X",
     "colour"},
    {"position of two numbers", R"({"name": "X", "position": [1, 2]})", "test.json", "X",
     "position"},
    {"name that is not text", R"({"name": 5})", "test.json", "?", "name"},
    {"child name that is not text", R"({"name": "X", "children": [{"name": [1]}]})", "test.json",
     "?", "name"},
    {"object that is not an object", R"(7)", "test.json", "?", "objects"},
    {"active that is not a flag", R"({"name": "X", "active": "yes"})", "test.json", "X", "active"},
    {"bad child", R"({"name": "X", "children": [{"name": "Kid", "colour": 1}]})", "test.json",
     "Kid", "colour"},
    {"missing template", R"({"name": "X", "template": "Nope/none"})", "test.json", "X", "template"},
    {"broken template", R"({"name": "X", "template": "Probe/broken"})",
     "templates/Probe/broken.json", "brokenThing", "colour"},
    // Values that fit no field: shifts past 31 bits, casts out of range, shapes without extent.
    {"layer 40", R"({"name": "X", "layer": 40})", "test.json", "X", "layer"},
    {"layer -1", R"({"name": "X", "layer": -1})", "test.json", "X", "layer"},
    {"layer 1e10", R"({"name": "X", "layer": 1e10})", "test.json", "X", "layer"},
    {"layer 2.5", R"({"name": "X", "layer": 2.5})", "test.json", "X", "layer"},
    {"position past float range", R"({"name": "X", "position": [0, 1e300, 0]})", "test.json", "X",
     "position"},
    {"scale past float range", R"({"name": "X", "scale": [1e39, 1, 1]})", "test.json", "X",
     "scale"},
    {"light range past float range", R"({"name": "X", "components": {"light": {"range": 1e39}}})",
     "test.json", "X", "components.light.range"},
    {"canvas order past int range",
     R"({"name": "X", "components": {"canvas": {"sortOrder": 1e10}}})", "test.json", "X",
     "components.canvas.sortOrder"},
    {"culling layer 1e10",
     R"({"name": "X", "components": {"camera": {"cullingMask": [10000000000]}}})", "test.json", "X",
     "components.camera.cullingMask"},
    {"box of size 0", R"({"name": "X", "components": {"collider": {"size": [1, 0, 1]}}})",
     "test.json", "X", "components.collider.size"},
    {"sphere of radius 0",
     R"({"name": "X", "components": {"collider": {"shape": "sphere", "radius": 0}}})", "test.json",
     "X", "components.collider.radius"},
    {"mover of negative height", R"({"name": "X", "components": {"mover": {"height": -1}}})",
     "test.json", "X", "components.mover.height"},
    {"agent of radius 0", R"({"name": "X", "components": {"agent": {"radius": 0}}})", "test.json",
     "X", "components.agent.radius"},
    {"triangle corner past float range",
     R"({"name": "X", "components": {"collider": {"shape": "mesh",
          "triangles": [0, 0, 0, 1, 0, 0, 0, 0, 1e39]}}})",
     "test.json", "X", "components.collider.triangles"},
    {"script float past float range",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Speed": 1e39}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Speed"},
    {"script integer past int range",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Count": 10000000000}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Count"},
    {"script vector past float range",
     R"({"name": "X", "scripts": [{"type": "LoaderProbe", "fields": {"Offset": [0, 0, 1e300]}}]})",
     "test.json", "X", "scripts.LoaderProbe.fields.Offset"},
    // Navmesh shapes Recast would crash on or spend gigabytes on: refused before it is called.
    {"walkable floor of scale 0",
     R"({"name": "X", "static": true, "scale": [0, 1, 0],
         "components": {"collider": {"nav": "walkable"}}})",
     "test.json", "X", "components.collider"},
    {"walkable mesh without area",
     R"({"name": "X", "static": true, "components": {"collider": {"shape": "mesh",
          "nav": "walkable", "triangles": [0, 0, 0, 1, 0, 0, 2, 0, 0]}}})",
     "test.json", "X", "components.collider"},
    {"walkable floor of scale 1e30",
     R"({"name": "X", "static": true, "scale": [1e30, 1, 1e30],
         "components": {"collider": {"nav": "walkable"}}})",
     "test.json", "X", "components.collider"},
    {"obstacle at 1e30",
     R"({"name": "X", "static": true, "position": [1e30, 0, 0],
         "components": {"collider": {"nav": "obstacle"}}})",
     "test.json", "X", "components.collider"},
    {"walkable floors 5 km apart",
     R"({"name": "Near", "static": true, "components": {"collider": {"nav": "walkable"}}},
        {"name": "Far", "static": true, "position": [5000, 0, 5000],
         "components": {"collider": {"nav": "walkable"}}})",
     "test.json", "Far", "components.collider"},
    {"a looked-up name twice",
     R"({"name": "Partner"}, {"name": "X", "scripts": [{"type": "LoaderProbe"}]})", "test.json",
     "Partner", "name"},
};

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

// A good scene is loaded first so there is something to lose. The refusal must then leave the
// object count, the scene name and the running scripts as they were.
TEST_P(BrokenScene, IsRefusedWholeWithOneMessageAndThePreviousSceneStays) {
  const BrokenCase& c = GetParam();
  TestWorld w(FixturesDir() + "/assets");
  std::string err;
  ASSERT_TRUE(w->LoadSceneNow("first", &err)) << err;
  const size_t before = w->objectCount();
  // Cleared after the good load, so any line found later comes from the broken scene.
  Recorder::Log().clear();
  // Parsed outside the loader: a syntax slip in the table throws here and fails the test, so it
  // cannot pass as a refusal.
  const auto j = nlohmann::json::parse(Scene(c.objects));
  EXPECT_FALSE(w->LoadSceneJson(j, "test.json", &err));
  EXPECT_NE(err.find(std::string(c.file) + ": "), std::string::npos) << err;
  EXPECT_NE(err.find(std::string("object '") + c.object + "'"), std::string::npos) << err;
  EXPECT_NE(err.find(std::string("key '") + c.key + "'"), std::string::npos) << err;
  // One line per problem, even where the bad value itself is long or nested.
  EXPECT_EQ(err.find('\n'), std::string::npos) << err;
  EXPECT_EQ(w->lastLoadError, err);
  // Nothing of the broken scene ran or stayed; the old scene is untouched.
  EXPECT_TRUE(Recorder::Log().empty());
  EXPECT_EQ(w->activeSceneName(), "first");
  EXPECT_EQ(w->objectCount(), before);
  EXPECT_NE(w.Find("FirstThing"), nullptr);
  // Fine and Partner are valid and stand before the bad object, so finding either would mean the
  // scene was applied in part.
  EXPECT_EQ(w.Find("Fine"), nullptr);
  EXPECT_EQ(w.Find("Partner"), nullptr);
  // The old scene must still run, not merely exist: one step gives exactly one more frame call.
  w.Step(1);
  EXPECT_EQ(Recorder::Count("F:OnFrame"), 1);
}

// GoogleTest allows only letters, digits and underscores in these names, so the phrases, with
// their spaces and signs, go through CaseNameFrom.
INSTANTIATE_TEST_SUITE_P(Table, BrokenScene, ::testing::ValuesIn(kBroken),
                         CaseNameFrom([](const BrokenCase& c) { return c.what; }));

TEST(SceneLoader, SceneFileProblemsNameTheFile) {
  // The broken files are written into a temporary copy, which leaves the shared fixtures unchanged
  // and still offers the good scene "first".
  const std::string assets = MakeTempDir();
  fs::copy(FixturesDir() + "/assets", assets, fs::copy_options::recursive);
  // Cut off inside the object list, so this one is a plain syntax error.
  std::ofstream(assets + "/scenes/torn.json") << R"({"scene": "torn", "objects": [)";
  std::ofstream(assets + "/scenes/extra.json")
      << R"({"scene": "extra", "objects": [], "lights": 1})";
  // Valid JSON, but a list at the top where a scene object is expected.
  std::ofstream(assets + "/scenes/list.json") << R"([{"name": "A"}])";
  std::ofstream(assets + "/scenes/number.json") << R"({"scene": 5, "objects": []})";
  // A number past the double range throws another exception than a syntax error does.
  std::ofstream(assets + "/scenes/overflow.json")
      << R"({"scene": "overflow", "objects": [{"name": "A", "position": [1e400, 0, 0]}]})";
  // The brackets balance, so the syntax is valid. The danger is the depth: code that calls itself
  // once per level could run out of stack at 100000 levels.
  std::ofstream(assets + "/scenes/deep.json")
      << R"({"scene": "deep", "objects": [{"name": "A", "children": )" + std::string(100000, '[') +
             std::string(100000, ']') + "}]}";
  TestWorld w(assets);
  std::string err;
  ASSERT_TRUE(w->LoadSceneNow("first", &err)) << err;
  // No file is written for "absent", so that case covers a scene that cannot be opened.
  const std::pair<const char*, const char*> cases[] = {
      {"torn", "torn.json"},     {"extra", "extra.json"},   {"list", "list.json"},
      {"number", "number.json"}, {"absent", "absent.json"}, {"overflow", "overflow.json"},
      {"deep", "deep.json"}};
  // One world takes all the cases in turn, so each refusal must also leave the engine fit for the
  // next load.
  for (auto [scene, file] : cases) {
    // Without this, a message left by the previous case could be mistaken for this one's.
    err.clear();
    EXPECT_FALSE(w->LoadSceneNow(scene, &err)) << scene;
    EXPECT_NE(err.find(file), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    EXPECT_EQ(w->activeSceneName(), "first") << scene;
    EXPECT_NE(w.Find("FirstThing"), nullptr) << scene;
  }
  // The same through a request at the end of a frame: logged, the scene stays.
  w.log.clear();
  // LoadScene only asks for the change and has no error argument; the step carries it out, and the
  // failure must reach the log as a single line.
  w->LoadScene("torn");
  w.Step(1);
  ASSERT_EQ(w.log.size(), 1u);
  EXPECT_NE(w.log[0].find("torn.json"), std::string::npos);
  EXPECT_EQ(w->activeSceneName(), "first");
  fs::remove_all(assets);
}

// A template or a build list with a number past the double range: refused with one line where
// it is used (a sound copied when a pursuer catches the player), never an abort.
TEST(SceneLoader, NumbersPastTheDoubleRangeInTemplatesAndTheBuildListAreRefused) {
  const std::string assets = MakeTempDir();
  fs::copy(FixturesDir() + "/assets", assets, fs::copy_options::recursive);
  // Replaces or adds this template in the copy only. 1e400 is past the largest double, about
  // 1.8e308, so the parser itself refuses the number.
  std::ofstream(assets + "/templates/sound/soundDogVoice.json")
      << R"({"name": "soundDogVoice", "components": {"audio": {"volume": 1e400}}})";
  {
    // This world ends with its block, before build.json is rewritten; the second world then starts
    // with the new list.
    TestWorld w(assets);
    std::string err;
    ASSERT_TRUE(w->LoadSceneNow("first", &err)) << err;
    w.log.clear();
    // The scene loaded without complaint, so the bad template comes to light only when a copy is
    // asked for. The caller gets null and the reason goes to the log.
    EXPECT_EQ(w->Instantiate("sound/soundDogVoice"), nullptr);
    ASSERT_FALSE(w.log.empty());
    EXPECT_NE(w.log[0].find("soundDogVoice.json"), std::string::npos) << w.log[0];
    // The validator hands the same problem back in a list instead of logging it.
    const auto problems = w->loader().ValidateTemplate("sound/soundDogVoice");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("broken JSON"), std::string::npos) << problems[0];
    // The engine must still be able to run a frame after the failed copy.
    w.Step(1);
  }
  // The first entry is good, but the list is refused as a whole, so not even "first" remains.
  std::ofstream(assets + "/build.json") << R"(["first", 1e400])";
  TestWorld w(assets);
  EXPECT_TRUE(w->buildList().empty());
  fs::remove_all(assets);
}

// The validator runs the loader's checks on each scene and builds its navmesh as the game would.
TEST(SceneLoader, ValidatorReportsNavmeshShapesAndNavmeshesThatDoNotBuild) {
  const std::string assets = MakeTempDir();
  fs::copy(FixturesDir() + "/assets", assets, fs::copy_options::recursive);
  // Each floor would do alone; the distance between them is the problem. The report names Far, the
  // one that comes second.
  std::ofstream(assets + "/scenes/far.json") << R"({"scene": "far", "objects": [
    {"name": "Near", "static": true,
     "components": {"collider": {"nav": "walkable", "size": [10, 0.2, 10]}}},
    {"name": "Far", "static": true, "position": [9000, 0, 9000],
     "components": {"collider": {"nav": "walkable", "size": [10, 0.2, 10]}}}]})";
  // A single floor triangle far steeper than an agent can walk: nothing of it is walkable.
  std::ofstream(assets + "/scenes/steep.json") << R"({"scene": "steep", "objects": [
    {"name": "Wall", "static": true, "components": {"collider": {"shape": "mesh",
     "nav": "walkable", "triangles": [0, 0, 0, 4, 0, 0, 0, 40, 1]}}}]})";
  TestWorld w(assets);
  auto far = w->loader().ValidateScene("far");
  ASSERT_EQ(far.size(), 1u);
  EXPECT_NE(far[0].find("object 'Far': key 'components.collider'"), std::string::npos) << far[0];
  // The triangle rises 40 m over 1 m of depth, about 89 degrees. It has a real area, about 80
  // square metres, so it passes the shape checks and fails only in the build. That is why the
  // message names the navmesh and no object.
  auto steep = w->loader().ValidateScene("steep");
  ASSERT_EQ(steep.size(), 1u);
  EXPECT_NE(steep[0].find("steep.json: navmesh: not built"), std::string::npos) << steep[0];
  // A sound scene must give an empty list, or the reports above would prove little.
  EXPECT_TRUE(w->loader().ValidateScene("first").empty());
  fs::remove_all(assets);
}

// A deep value in a field of the wrong type is named by its kind, not printed in full.
TEST(SceneLoader, DeepValueOfTheWrongTypeIsRefusedInOneShortLine) {
  // Built from the inside out in a loop: each turn wraps the nest so far in one more array. The
  // moves matter, since a copy on each turn would duplicate the whole nest again and again.
  nlohmann::json deep = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) {
    nlohmann::json outer = nlohmann::json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  nlohmann::json scene = {{"scene", "deep"}, {"objects", nlohmann::json::array()}};
  nlohmann::json object = {{"name", "X"}};
  nlohmann::json script = {{"type", "LoaderProbe"}, {"fields", nlohmann::json::object()}};
  // Count is an integer, so the nest is a value of the wrong type. It is moved in here, and its
  // holders are moved in turn, to avoid copying it.
  script["fields"]["Count"] = std::move(deep);
  object["scripts"] = nlohmann::json::array();
  object["scripts"].push_back(std::move(script));
  scene["objects"].push_back(std::move(object));
  TestWorld w;
  std::string err;
  // The file name is only a label for messages; the scene is passed in memory and no such file is
  // needed.
  EXPECT_FALSE(w->LoadSceneJson(scene, "deep.json", &err));
  EXPECT_NE(err.find("key 'scripts.LoaderProbe.fields.Count'"), std::string::npos) << err;
  // Printed in full, the 100001 nested arrays would add 200002 brackets to the message.
  EXPECT_LT(err.size(), 200u) << err;
}

TEST(SceneLoader, TemplatesByPathWithOverrides) {
  TestWorld w(FixturesDir() + "/assets");
  // Four uses: name and position overridden, only the tag overridden, a template without
  // overrides, and a template used for a child.
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": [
    {"name": "Crate1", "template": "Probe/box", "position": [5, 0, 0]},
    {"template": "Probe/box", "tag": "Other"},
    {"template": "Probe/unnamed"},
    {"name": "Shelf", "children": [{"name": "Crate2", "template": "Probe/box"}]}]})"));
  SceneObject* c1 = w.Find("Crate1");
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->position(), Vec3(5, 0, 0));
  EXPECT_NEAR(c1->eulerAngles().y, 90.0f, 1e-3f);  // kept from the template
  EXPECT_EQ(c1->tag, "Probe");
  EXPECT_NE(c1->Get<MeshRenderer>(), nullptr);
  // Children of the template come along with the copy.
  ASSERT_NE(c1->FindChild("lid"), nullptr);
  EXPECT_EQ(c1->templatePath, "Probe/box");
  SceneObject* plain = w.Find("box");
  ASSERT_NE(plain, nullptr);  // a scene copy keeps the template's name, without "(Clone)"
  EXPECT_EQ(plain->tag, "Other");
  // The entry gives no position, so the template's own is kept, while its tag is replaced.
  EXPECT_EQ(plain->position(), Vec3(1, 2, 3));
  // With no name in the entry, the object is found under the last part of the template's path.
  EXPECT_NE(w.Find("unnamed"), nullptr);
  SceneObject* c2 = w.Find("Crate2");
  ASSERT_NE(c2, nullptr);
  // The copy must hang under the object that lists it and still bring its own child.
  EXPECT_EQ(c2->parent(), w.Find("Shelf"));
  EXPECT_NE(c2->FindChild("lid"), nullptr);
}

TEST(SceneLoader, EveryFieldKindIsSetAndReferencesResolveByName) {
  TestWorld w(FixturesDir() + "/assets");
  // Target names an object that comes later and one level down, so references can be resolved only
  // once the whole scene is known. The button holds the same binding twice on purpose.
  ASSERT_TRUE(w.Load(R"({"scene": "f", "objects": [
    {"name": "Partner"},
    {"name": "Probe", "scripts": [{"type": "LoaderProbe", "fields": {
      "Flag": true, "Count": -3, "Speed": 2.5, "Word": "hello", "Size": [1, 2],
      "Offset": [1, 2, 3], "Tint": [0.1, 0.2, 0.3, 0.4], "Names": ["a", "b"],
      "Target": "Later"}}]},
    {"name": "Holder", "children": [{"name": "Later"}]},
    {"name": "Btn", "components": {"ui": {"kind": "button",
       "onClick": [{"target": "Probe", "op": "Poke"}, {"target": "Probe", "op": "Poke"}]}}}]})"));
  auto* p = w.Find("Probe")->Get<LoaderProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Flag);
  EXPECT_EQ(p->Count, -3);
  EXPECT_EQ(p->Speed, 2.5f);
  EXPECT_EQ(p->Word, "hello");
  EXPECT_EQ(p->Size, Vec2(1, 2));
  EXPECT_EQ(p->Offset, Vec3(1, 2, 3));
  // An exact comparison: each number must narrow to the same float as the literal here.
  EXPECT_EQ(p->Tint, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(p->Names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p->Target.get(), w.Find("Later"));  // a child defined further down the file
  EXPECT_EQ(p->typeName(), "LoaderProbe");
  EXPECT_TRUE(w.Press("Btn"));
  // One press runs both bindings, in place of treating the second as a duplicate.
  EXPECT_EQ(p->pokes, 2);
  // The reference reads null once its object is gone.
  w->DestroyNow(w.Find("Holder"));
  EXPECT_FALSE(p->Target);
}

TEST(SceneLoader, ObjectAttributesAreRead) {
  TestWorld w(FixturesDir() + "/assets");
  ASSERT_TRUE(w.Load(R"({"scene": "a", "objects": [
    {"name": "Thing", "tag": "Marker", "layer": 5, "active": false, "static": true,
     "position": [1, 2, 3], "rotation": [0, 270, 0], "scale": [2, 2, 2]}]})"));
  // The object is loaded inactive, so the test asks for it with FindAny and not with Find.
  SceneObject* o = w->FindAny("Thing");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->tag, "Marker");
  EXPECT_EQ(o->layer, 5);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(o->isStatic);
  EXPECT_EQ(o->localPosition(), Vec3(1, 2, 3));
  // Compared with a tolerance, and as 270: the same turn could also be read back as -90, which
  // would fail here.
  EXPECT_NEAR(o->localEulerAngles().y, 270.0f, 1e-3f);
  EXPECT_EQ(o->localScale(), Vec3(2, 2, 2));
  // The scene takes its name from the "scene" key of the JSON.
  EXPECT_EQ(w->activeSceneName(), "a");
}

}  // namespace
}  // namespace hh::test
