// Partners: the objects a script keeps by name, filled just before its first frame and listed for
// the validator. Required and optional partners, component and nested references, a value the
// scene set, and the early fill for a script used before its first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRegistry.h"
#include "support/TestWorld.h"

namespace hh::test {

class PartnerProbe : public GameScript {
 public:
  struct Inner {
    ObjectRef ref;
  };
  ObjectRef Body;                // required, "Body"
  ObjectRef Spare;               // optional, "Spare"
  ObjectRef Chosen;              // required "Body", but also a scene field
  AudioSource* Sound = nullptr;  // required, the audio source of "Speaker"
  Inner inner;                   // required "Body", reached through an accessor
  bool sawBodyAtFirstFrame = false;
  void OnFirstFrame() override { sawBodyAtFirstFrame = Body.get() != nullptr; }
};

HH_SCRIPT(PartnerProbe) {
  r.Field("Chosen", &PartnerProbe::Chosen);
  r.Partner("Body", &PartnerProbe::Body);
  r.OptionalPartner("Spare", &PartnerProbe::Spare);
  r.Partner("Body", &PartnerProbe::Chosen);
  r.Partner("Speaker", &PartnerProbe::Sound);
  r.Partner("Body", [](PartnerProbe& p) -> ObjectRef& { return p.inner.ref; });
  r.Finds({"Label"});
}

namespace {

// The probe on "Probe", with the partners it needs; `extra` adds objects after them.
std::string Scene(const std::string& extra = "") {
  return R"({"scene": "partners", "objects": [
    {"name": "Probe", "scripts": [{"type": "PartnerProbe"}]},
    {"name": "Body"},
    {"name": "Speaker", "components": {"audio": {}}},
    {"name": "Label"})" +
         extra + "]}";
}

PartnerProbe* Probe(TestWorld& w) {
  SceneObject* o = w.Find("Probe");
  return o ? dynamic_cast<PartnerProbe*>(o->FindScript("PartnerProbe")) : nullptr;
}

TEST(ScriptPartners, AreFilledBeforeTheFirstFrameFromTheObjectsOfTheirNames) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  PartnerProbe* p = Probe(w);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Body.get(), nullptr);  // nothing is looked up at the load
  w.Step(1);
  EXPECT_TRUE(p->sawBodyAtFirstFrame);
  ASSERT_NE(p->Body.get(), nullptr);
  EXPECT_EQ(p->Body.get(), w.Find("Body"));
  EXPECT_EQ(p->inner.ref.get(), p->Body.get());
  EXPECT_EQ(p->Sound, w.Find("Speaker")->Get<AudioSource>());
}

TEST(ScriptPartners, AMissingOptionalPartnerStaysEmpty) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  w.Step(1);
  EXPECT_EQ(Probe(w)->Spare.get(), nullptr);
}

TEST(ScriptPartners, AnOptionalPartnerThatIsThereIsFilled) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"(, {"name": "Spare"})")));
  w.Step(1);
  EXPECT_EQ(Probe(w)->Spare.get(), w.Find("Spare"));
}

TEST(ScriptPartners, AReferenceTheSceneSetIsKept) {
  TestWorld w;
  std::string scene = Scene(R"(, {"name": "Other"})");
  const std::string plain = R"({"type": "PartnerProbe"})";
  scene.replace(scene.find(plain), plain.size(),
                R"({"type": "PartnerProbe", "fields": {"Chosen": "Other"}})");
  ASSERT_TRUE(w.Load(scene));
  w.Step(1);
  EXPECT_EQ(Probe(w)->Chosen.get(), w.Find("Other"));
}

TEST(ScriptPartners, AnObjectMadeAfterTheFirstFrameIsNotLookedUpAgain) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  w.Step(1);
  w->CreateObject("Spare");
  w.Step(1);
  EXPECT_EQ(Probe(w)->Spare.get(), nullptr);
}

TEST(ScriptPartners, FindPartnersFillsThemEarlyForAScriptUsedBeforeItsFirstFrame) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene()));
  PartnerProbe* p = Probe(w);
  FindPartners(*p);
  EXPECT_NE(p->Body.get(), nullptr);
  EXPECT_FALSE(p->firstFrameDone());
}

TEST(ScriptPartners, RequiredPartnersAreListedOnceForTheValidatorAndOptionalOnesNot) {
  const ScriptType* t = ScriptRegistry::Global().Find("PartnerProbe");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->finds, (std::vector<std::string>{"Body", "Speaker", "Label"}));
  EXPECT_EQ(t->partners.size(), 5u);
}

TEST(ScriptPartners, TheValidatorReportsAMissingRequiredPartnerButNotAMissingOptionalOne) {
  const std::string assets = MakeTempDir();
  std::filesystem::create_directories(assets + "/scenes");
  std::ofstream(assets + "/scenes/partners.json") << R"({"scene": "partners", "objects": [
    {"name": "Probe", "scripts": [{"type": "PartnerProbe"}]},
    {"name": "Body"}, {"name": "Label"}]})";
  TestWorld w(assets);
  const auto problems = w->loader().ValidateScene("partners");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("looks up 'Speaker'"), std::string::npos) << problems[0];
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace hh::test
