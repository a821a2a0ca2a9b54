// The zones: hints that show once, the camera alarms, the duct, the finish zone and the
// climbing view, driven by frames with real trigger volumes.
#include <gtest/gtest.h>

#include "adversaries/HumanPa.h"
#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/Components.h"
#include "platform/UI.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"
#include "support/ZoneWorld.h"

namespace hh::test {
namespace {

// Adds one reader to the shared zone world, so that the tests below can compare the hint box's
// words directly.
class ZoneTest : public ZoneWorld {
 protected:
  // A missing label gives "<no box>" instead of a null dereference, so a hint that failed to show
  // fails as a readable string mismatch.
  std::string InfoText() {
    SceneObject* label = w.Find("infoboxText");
    return label ? label->Get<UIElement>()->text : "<no box>";
  }
};

struct HintCase {
  const char* script;
  // Held by address: the string is read when the test compares it, so a case follows whatever the
  // text holds at that moment.
  const std::string* text;
};

class HintZoneTest : public ZoneTest, public ::testing::WithParamInterface<HintCase> {};

// The pursuer has to enter first. The player's entry removes the zone, and after that nothing
// would be left to show that the pursuer is ignored.
TEST_P(HintZoneTest, ShowsItsTextOnceOnThePlayersEntryThenGoes) {
  Load(GetParam().script);
  EXPECT_FALSE(w.Find("Zone")->Get<MeshRenderer>()->enabled) << "the editing mesh is hidden";
  Enter("GrandPA");
  EXPECT_NE(w.Find("Zone"), nullptr) << "a pursuer triggers nothing";
  EXPECT_EQ(w.Find("infobox"), nullptr);
  Enter("FPSController");
  EXPECT_EQ(w.Find("Zone"), nullptr) << "one-shot zones remove themselves";
  EXPECT_EQ(InfoText(), *GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Hints, HintZoneTest,
                         ::testing::Values(HintCase{"HelpCar", &VariblesGlobalText::Text14},
                                           HintCase{"HelpDiraPol", &VariblesGlobalText::Text22},
                                           HintCase{"HelpShkaff", &VariblesGlobalText::Text13},
                                           HintCase{"HelpSafeZona", &VariblesGlobalText::Text28}),
                         CaseNameFrom([](const HintCase& c) { return c.script; }));

// The zone spends itself even though its text cannot be shown. The box keeps reading "busy", and
// once 5.5 seconds have passed no box is left, which shows that the hint was not queued behind the
// first one.
TEST_F(ZoneTest, HintIsLostWhenABoxIsShowing) {
  Load("HelpCar");
  ShowInfoBox(w.engine(), "busy");
  w.Step(1);
  Enter("FPSController");
  EXPECT_EQ(w.Find("Zone"), nullptr);
  EXPECT_EQ(InfoText(), "busy");
  w.StepSeconds(5.5f);
  EXPECT_EQ(w.Find("infobox"), nullptr) << "the hint never comes back";
}

// The player has to leave before entering again, or there would be no second entry to test.
TEST_F(ZoneTest, SafeZonePanelOpensOnceUnderTheCanvas) {
  Load("HelpSafeZona2");
  Enter("FPSController");
  SceneObject* panel = w.Find("PanelSafeZone");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), w.Find("Canvas"));
  Leave("FPSController");
  Enter("FPSController");
  int panels = 0;
  // Counts by name over the whole world, because a lookup by name would not reveal a duplicate.
  // Each comparison adds 0 or 1.
  for (auto* o : w.engine().AllObjects()) panels += o->name() == "PanelSafeZone";
  EXPECT_EQ(panels, 1);
}

// One row of the alarm's truth table: the zone script, the two conditions set before loading, and
// whether the player's entry should raise the alarm.
struct AlarmCase {
  const char* script;
  bool atPost;
  int cableCut;
  bool alarms;
};

class CameraZoneTest : public ZoneTest, public ::testing::WithParamInterface<AlarmCase> {};

// The conditions are static members that outlive a test's world, so State2 is cleared and the
// other two are set before the zone loads. The pursuer goes in first, while State2 is still 0;
// after the player's alarm a wrong trigger by him could not be told apart.
TEST_P(CameraZoneTest, AlarmsOnlyWhileTheGrandpaIsAtHisPost) {
  const auto& c = GetParam();
  HumanPa::State2 = 0;
  HumanPa::CameraPosition = c.atPost;
  VariblesGlobal::Camera01 = c.cableCut;
  Load(c.script);
  Enter("GrandPA");
  EXPECT_EQ(HumanPa::State2, 0) << "a pursuer walking in triggers nothing";
  Enter("FPSController");
  EXPECT_EQ(HumanPa::State2, c.alarms ? 1 : 0);
  EXPECT_EQ(w.Find("IcoCamera") != nullptr, c.alarms) << "no icon without an alarm";
  // Puts the shared flag back for later tests. The checks above are EXPECTs, which do not return
  // on failure, so this line is reached even when one of them fails.
  HumanPa::CameraPosition = true;
}

// The two scripts differ in one row: at his post with the cable cut, Zone1 stays quiet while Zone2
// still alarms. With him away, neither alarms.
INSTANTIATE_TEST_SUITE_P(
    Alarms, CameraZoneTest,
    ::testing::Values(AlarmCase{"Zone1", true, 0, true}, AlarmCase{"Zone1", false, 0, false},
                      AlarmCase{"Zone1", true, 1, false}, AlarmCase{"Zone2", true, 0, true},
                      AlarmCase{"Zone2", true, 1, true}, AlarmCase{"Zone2", false, 0, false}),
    CaseNameFrom([](const AlarmCase& c) {
      // Script, post and cable all go into the name, since googletest needs unique case names and
      // rows such as the two for Zone1 at post differ only in the cable.
      return Words(c.script, c.atPost ? "at post" : "away", "cable cut", c.cableCut);
    }));

// Three full visits to a zone that stays in place. The alarm is cleared during each visit, so that
// the next entry starts from State2 at 0 again, and still just one icon may exist at the end.
TEST_F(ZoneTest, CameraIconIsMadeOnceAndStays) {
  HumanPa::CameraPosition = true;
  Load("Zone2");
  for (int i = 0; i < 3; ++i) {
    Enter("FPSController");
    HumanPa::State2 = 0;
    Leave("FPSController");
  }
  int icons = 0;
  for (auto* o : w.engine().AllObjects()) icons += o->name() == "IcoCamera";
  EXPECT_EQ(icons, 1);
  EXPECT_NE(w.Find("Zone"), nullptr) << "camera zones stay";
}

// The flag is 1 while the player is inside and 0 otherwise. The second entry tells this zone apart
// from the one-shot hints, which are gone after the first.
TEST_F(ZoneTest, DuctHidesTheStanceIconsWhileThePlayerIsInside) {
  Load("Ventilyaciya");
  Enter("GrandPA");
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
  Enter("FPSController");
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 1);
  Leave("FPSController");
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 0);
  Enter("FPSController");
  EXPECT_EQ(VariblesGlobal::tCanvasUpDown, 1) << "the duct reacts to every entry";
}

TEST_F(ZoneTest, FinishZoneShowsThePanelsAndFadesTheEngine) {
  // The zone's box spans z -1 to 1 and the player starts at z -5, so loading the scene does not
  // set it off. Both panels start active here; hiding them is part of what is tested.
  ASSERT_TRUE(w.Load(R"({"scene": "final", "objects": [
    {"name": "Canvas", "components": {"canvas": {}}, "children": [
      {"name": "Panel", "components": {"ui": {"kind": "panel"}}, "children": [
        {"name": "FinishText", "components": {"ui": {"kind": "label"}}},
        {"name": "ImageText", "components": {"ui": {"kind": "image"}}}]},
      {"name": "Panel2", "components": {"ui": {"kind": "panel"}}, "children": [
        {"name": "TextRate", "components": {"ui": {"kind": "label"}}},
        {"name": "TextMain", "components": {"ui": {"kind": "label"}}}]}]},
    {"name": "BMWX54", "components": {"audio": {"clip": "clips/carEngine", "volume": 0.8}}},
    {"name": "Zone", "position": [0, 1, 0], "layer": 2,
     "components": {"collider": {"shape": "box", "size": [2, 2, 2], "isTrigger": true}},
     "scripts": [{"type": "trigger"}]},
    {"name": "FPSController", "tag": "Player", "position": [0, 1, -5],
     "components": {"collider": {"shape": "box", "size": [0.6, 1.8, 0.6]}}}
  ]})"));
  w.Step(1);
  // FindAny reaches the labels although their panels are hidden by now; Find, used on the panels
  // below, returns null for hidden objects.
  EXPECT_EQ(w.engine().FindAny("FinishText")->Get<UIElement>()->text, "WIN!");
  EXPECT_EQ(w.engine().FindAny("TextRate")->Get<UIElement>()->text, "RATE IT!");
  EXPECT_EQ(w.engine().FindAny("TextMain")->Get<UIElement>()->text, "MAIN MENU");
  EXPECT_EQ(w.Find("Panel"), nullptr);
  EXPECT_EQ(w.Find("Panel2"), nullptr);
  Enter("FPSController");
  EXPECT_NE(w.Find("Panel"), nullptr);
  EXPECT_EQ(w.Find("Panel2"), nullptr);
  auto* engineSound = w.Find("BMWX54")->Get<AudioSource>();
  // The engine is already quieter right after the entry. From 0.8 at 1.0 a second it needs 0.8
  // seconds to reach silence, well within the next wait.
  EXPECT_LT(engineSound->volume, 0.8f);
  w.StepSeconds(4.8f);
  EXPECT_EQ(w.Find("Panel2"), nullptr);
  EXPECT_FLOAT_EQ(engineSound->volume, 0.0f) << "it fades at 1.0 a second to silence";
  // The second panel is bracketed in time: still hidden 4.8 seconds after the entry, shown at 5.1.
  w.StepSeconds(0.3f);
  EXPECT_NE(w.Find("Panel2"), nullptr);
  // Even FindAny returns null, so the image has been removed and not merely hidden with its panel.
  EXPECT_EQ(w.engine().FindAny("ImageText"), nullptr);
}

struct LadderCase {
  float startY;
  float expectTopY;  // the view's height when the four seconds are over
};

class LadderTest : public ::testing::TestWithParam<LadderCase> {};

// Follows the climbing view frame by frame until just before its four seconds end, then lets it
// finish and checks where the player was put.
TEST_P(LadderTest, ViewRisesCreepsAndPutsThePlayerAtTheTop) {
  TestWorld w;
  ASSERT_TRUE(w.Load(R"({"scene": "game2", "objects": [
    {"name": "tp_ladder", "position": [-89.5, 4.1, -92]},
    {"name": "FPSController", "tag": "Player", "position": [-89.5, 0.1, -90],
     "components": {"mover": {}}}
  ]})"));
  SceneObject* view = w.engine().Instantiate("CameraLaddern", {-89.54f, GetParam().startY, -90.31f},
                                             Quat{1, 0, 0, 0});
  ASSERT_NE(view, nullptr);
  // The view removes itself when its time is over. This reference then turns false, while the
  // plain pointer would dangle, so the code below goes through the reference.
  const ObjectRef ref = view->ref();
  float lastY = GetParam().startY, lastX = view->position().x, lastStep = 0;
  bool creepGrows = true;
  // 230 frames of 1/60 second are 3.83 seconds, just short of the four.
  for (int i = 0; i < 230 && ref; ++i) {
    w.Step(1);
    // The step may have removed the view, so test again before reading its position.
    if (!ref) break;
    const float step = ref->position().x - lastX;
    // The last step starts at 0, so the very first frame must already move towards larger x, and
    // each later frame must move further than the one before.
    creepGrows = creepGrows && step > lastStep;
    lastStep = step;
    lastX = ref->position().x;
    lastY = ref->position().y;
  }
  EXPECT_TRUE(creepGrows) << "the sideways creep grows every frame";
  // One frame's rise is 0.9 / 60 = 0.015, so the tolerance of 0.02 allows for being a single frame
  // early or late.
  EXPECT_NEAR(lastY, GetParam().expectTopY, 0.02f);
  EXPECT_TRUE(ref) << "the view stays until the four seconds are over";
  // 15 more frames make 245, or 4.08 seconds, which is past the end.
  w.StepSeconds(0.25f);
  EXPECT_FALSE(ref);
  const Vec3 p = w.engine().FindAny("FPSController")->position();
  EXPECT_NEAR(p.x, -89.5f, 1e-3f);
  // The height is what shows the move, from 0.1 to the ladder marker's 4.1; x is -89.5 at both
  // places.
  EXPECT_NEAR(p.y, 4.1f, 1e-3f);
}

// After 230 frames of 1/60 s: from 2.2 the view has risen 0.9 a second to 5.65; from 5.5 it
// stopped once past 6.0 (one frame's rise over, 6.01); from 6.0 it never rose.
INSTANTIATE_TEST_SUITE_P(
    Heights, LadderTest,
    ::testing::Values(LadderCase{2.2f, 5.65f}, LadderCase{5.5f, 6.01f}, LadderCase{6.0f, 6.0f}),
    CaseNameFrom([](const LadderCase& c) { return Words("from", c.startY, "m"); }));

}  // namespace
}  // namespace hh::test
