// The info box (one message at a time, dropped while one shows) and the loading panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "platform/SceneLoader.h"
#include "platform/UI.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;

// The Canvas is the one object the tests need, since the box is expected to become its child at
// local position zero.
constexpr const char* kScene = R"({"scene": "t", "objects": [
  {"name": "Canvas", "components": {"canvas": {}}}]})";
constexpr float kDt = 0.25f;  // exact in binary: 20 frames are exactly 5 seconds

// Each test gets a new fixture, so a box or a count-down from one test does not reach the next.
class InfoBox : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.Load(kScene)); }
  // Reads the text of the box on screen. The "(no box)" result keeps a missing box apart from one
  // showing an empty text, which EmptyTextShowsAnEmptyBoxForFiveSeconds depends on.
  std::string Label() {
    SceneObject* label = w.Find("infoboxText");
    return label ? label->Get<UIElement>()->text : "(no box)";
  }
  // Goes through all objects, because a lookup by name gives one object and would hide a second
  // box.
  int Count(const std::string& name) {
    int n = 0;
    for (auto* o : w->AllObjects()) n += o->name() == name;
    return n;
  }
  TestWorld w;  // the game's own templates
};

TEST_F(InfoBox, TwoCallsInOneFrameShowTheFirst) {
  ShowInfoBox(w.engine(), "first");
  ShowInfoBox(w.engine(), "second");
  // The text is stored by the call itself, before any frame has run, so the second call must
  // already have been dropped here.
  EXPECT_EQ(VariblesGlobal::infoboxText, "first");
  w.Step(1, kDt);
  EXPECT_EQ(Count("infobox"), 1);
  EXPECT_EQ(Label(), "first");
  SceneObject* box = w.Find("infobox");
  EXPECT_EQ(box->parent(), w.Find("Canvas"));
  EXPECT_EQ(box->localPosition(), Vec3(0));
}

TEST_F(InfoBox, BoxStaysFiveSecondsThenRemovesItself) {
  ShowInfoBox(w.engine(), "hello");
  // 19 frames of 0.25 s make 4.75 s, the last frame at which the box is still expected.
  w.Step(19, kDt);
  EXPECT_NE(w.Find("infobox"), nullptr);
  w.Step(1, kDt);  // 5.0 s: the count-down reaches 0 and the box goes at the end of the frame
  EXPECT_EQ(w.Find("infobox"), nullptr);
  EXPECT_EQ(w->FindAny("infoboxText"), nullptr);
}

TEST_F(InfoBox, CallWhileShowingIsLostAndOneAfterTheBoxWentIsShown) {
  ShowInfoBox(w.engine(), "first");
  // 0.05 has no exact binary form, so this test stays clear of the 5 second edge and later steps
  // until the box is gone instead of counting frames.
  w.StepSeconds(4.9f, 0.05f);
  ShowInfoBox(w.engine(), "late");
  w.Step(1, 0.05f);
  EXPECT_EQ(Label(), "first");
  EXPECT_EQ(VariblesGlobal::infoboxText, "first");
  while (w.Find("infobox")) w.Step(1, 0.05f);
  ShowInfoBox(w.engine(), "next");
  w.Step(1, 0.05f);
  EXPECT_EQ(Label(), "next");
}

TEST_F(InfoBox, EmptyTextShowsAnEmptyBoxForFiveSeconds) {
  ShowInfoBox(w.engine(), "");
  w.Step(1, kDt);
  ASSERT_NE(w.Find("infobox"), nullptr);
  EXPECT_EQ(Label(), "");
  // With the frame already run this makes 19, or 4.75 s, so an empty text gets the same showing
  // time as any other.
  w.Step(18, kDt);
  EXPECT_NE(w.Find("infobox"), nullptr);
  w.Step(1, kDt);
  EXPECT_EQ(w.Find("infobox"), nullptr);
}

TEST_F(InfoBox, TheBoxGoesWithTheScene) {
  ShowInfoBox(w.engine(), "first");
  w.Step(1, kDt);
  // Loading again while the box shows must also end the "one is showing" state, or the next call
  // would be dropped.
  ASSERT_TRUE(w.Load(kScene));
  EXPECT_EQ(w->FindAny("infobox"), nullptr);
  ShowInfoBox(w.engine(), "second");
  w.Step(1, kDt);
  EXPECT_EQ(Label(), "second");
}

TEST_F(InfoBox, TimeScaleZeroHoldsTheBox) {
  ShowInfoBox(w.engine(), "held");
  w.Step(1, kDt);
  w->time().timeScale = 0;
  // These 100 frames would be 25 s at normal speed. One frame was counted before the hold, so 19
  // more finish the 5 seconds after it.
  w.Step(100, kDt);
  EXPECT_NE(w.Find("infobox"), nullptr);
  w->time().timeScale = 1;
  w.Step(19, kDt);
  EXPECT_EQ(w.Find("infobox"), nullptr);
}

TEST(InfoBoxTemplate, ShowingTimeComesFromTheTemplate) {
  const std::string assets = MakeTempDir();
  fs::create_directories(assets + "/templates/UI");
  std::string text;
  ASSERT_TRUE(
      ReadTextFile(std::string(HH_DEFAULT_ASSETS_DIR) + "/templates/UI/infobox.json", text));
  auto j = nlohmann::json::parse(text);
  // Sets the showing time to 1 second in a private copy of the template, so the box must go after
  // 4 frames of 0.25 s instead of 20.
  for (auto& s : j["scripts"])
    if (s["type"] == "infoboxText") s["fields"]["TimeLeft"] = 1.0;
  std::ofstream(assets + "/templates/UI/infobox.json") << j.dump();
  {
    TestWorld w(assets);
    ASSERT_TRUE(w.Load(kScene));
    ShowInfoBox(w.engine(), "short");
    w.Step(3, kDt);
    EXPECT_NE(w.Find("infobox"), nullptr);
    w.Step(1, kDt);
    EXPECT_EQ(w.Find("infobox"), nullptr);
  }
  fs::remove_all(assets);
}

TEST_F(InfoBox, EveryLoadingPanelCallAddsACopyAndAllGoWithTheScene) {
  ShowLoadingPanel(w.engine());
  ShowLoadingPanel(w.engine());
  w.Step(1, kDt);
  SceneObject* canvas = w.Find("Canvas");
  int panels = 0;
  for (auto* c : canvas->children()) panels += c->name() == "PanelLoad";
  EXPECT_EQ(panels, 2);
  // Equal to the count of the Canvas's own children, so no panel was put anywhere else.
  EXPECT_EQ(Count("PanelLoad"), 2);
  ASSERT_TRUE(w.Load(kScene));
  EXPECT_EQ(Count("PanelLoad"), 0);
}

}  // namespace
}  // namespace hh::test
