// The level start: the per-level reset, the door code, the item scatter, the difficulty, the
// removal of "PanelBlock", and the dog's barks in chapter two.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

#include "core/GameLoad.h"
#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"
#include "varibles_global_fields.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

// Ties the tag shared by a group of scene markers to the one item the level start moves onto one
// of them, with how many markers the scene gets.
struct MarkerRow {
  const char* tag;
  const char* item;
  int markers;
};
// Scene building and the placement check both loop over five rows by a literal 5, so a row added
// here also needs those two loops changed.
constexpr MarkerRow kRows[] = {{"GreenKey", "gm_KeyGreen", 3},
                               {"RedKey", "gm_KeyRed", 2},
                               {"SpawnScrewdriver", "gm_screwdriver", 1},
                               {"Kusachki", "gm_kusachki", 2},
                               {"SpawnWheel", "gm_wheel1", 3}};

// Rows lie 10 apart in x and hold at most three markers, so x alone tells the markers apart: row
// 1, marker 1 is (11, 0.5, 4). The values are exact in binary and survive the trip through JSON
// text, which lets tests compare positions with ==.
Vec3 MarkerPosition(int row, int i) {
  return Vec3(10.0f * row + i, 0.5f, 3.0f + i);
}

// A play scene with everything the level start looks for.
std::string LevelScene(const std::string& scene) {
  std::string objs = R"(
    {"name": "GameManager", "scripts": [{"type": "GameLoad"}]},
    {"name": "Canvas", "components": {"canvas": {}}},
    {"name": "CameraFPS", "components": {"camera": {"depth": 1, "clearDepthOnly": true}}},
    {"name": "textcode", "components": {"text3d": {"text": "----"}}},
    {"name": "PanelBlock"},
    {"name": "gm_meat", "position": [4, 0.25, 4]},
    {"name": "DogGrandPa", "position": [7, 0, 1]})";
  for (int r = 0; r < 5; ++r) {
    // Items start at (-1, -1, -1), where no marker stands, so one that was never placed cannot
    // pass as placed. The 45 degree turn gives the rotation check something other than the
    // identity to find preserved.
    objs += fmt::format(R"(, {{"name": "{}", "position": [-1, -1, -1], "rotation": [0, 45, 0]}})",
                        kRows[r].item);
    for (int i = 0; i < kRows[r].markers; ++i) {
      const Vec3 p = MarkerPosition(r, i);
      objs += fmt::format(R"(, {{"name": "{}{}", "tag": "{}", "position": [{}, {}, {}]}})",
                          kRows[r].tag, i, kRows[r].tag, p.x, p.y, p.z);
    }
  }
  return R"({"scene": ")" + scene + R"(", "objects": [)" + objs + "]}";
}

// Start loads a fresh scene and runs the one frame in which the level start does its work. Tests
// may call it repeatedly: the VariblesGlobal fields are static and outlive each load, so what one
// start leaves behind is what the next one finds.
class LevelStart : public ::testing::Test {
 protected:
  void Start(const std::string& scene = "game") {
    ASSERT_TRUE(w.Load(LevelScene(scene)));
    w.Step(1);
  }
  TestWorld w{FixturesDir() + "/assets"};
};

TEST_F(LevelStart, ResetsExactlyTheListedFieldsAndKeepsEveryOther) {
// Gives every listed field a value other than its initial one, so that afterwards a reset field
// and an untouched one can be told apart.
#define HH_MAKE_DIRTY(type, name, initial) V::name = Dirty(initial);
  HH_VARIBLES_GLOBAL_FIELDS(HH_MAKE_DIRTY)
#undef HH_MAKE_DIRTY
  V::GameMode = 1;  // no icon, no push change
  Start();
  // Matched against the field names as the macro spells them. A field newly added to the global
  // list counts as kept unless its name is entered here or in the next set.
  const std::set<std::string> reset = {"PlayerHide",       "Death",          "Ammo",
                                       "BankaEnergy",      "EnergySpeed",    "game2_OpenDoor",
                                       "game2_PosGrandPA", "Wrench",         "Wrench2",
                                       "Wrench3",          "Wrench4",        "game2_Gvozdi",
                                       "carKoleso",        "carBenzin",      "PauseGame",
                                       "SelectObject",     "SelectObjectOld"};
  // Neither check applies to these: the code is drawn anew at each start, and the mode was set by
  // hand above.
  const std::set<std::string> redrawn = {"CODEnumberGenerate", "GameMode"};
  int kept = 0;
// Reset means the type's empty value, type{}, which need not be the field's initial value in the
// list.
#define HH_CHECK_FIELD(type, name, initial)                        \
  if (reset.count(#name)) {                                        \
    EXPECT_EQ(V::name, type{}) << #name << " was not reset";       \
  } else if (!redrawn.count(#name)) {                              \
    EXPECT_EQ(V::name, Dirty(initial)) << #name << " was changed"; \
    ++kept;                                                        \
  }
  HH_VARIBLES_GLOBAL_FIELDS(HH_CHECK_FIELD)
#undef HH_CHECK_FIELD
  EXPECT_GT(kept, 25);
  // The ones a level restart must carry over, by name.
  EXPECT_EQ(V::PartPistol, Dirty(0));
  EXPECT_EQ(V::Camera01, Dirty(0));
  EXPECT_EQ(V::CODEnumberGenerateOpen, "CLOSEdirty");
  EXPECT_EQ(V::BankaEnergyTime, Dirty(0.0f));
}

TEST_F(LevelStart, DoorCodeGoesOntoTheNoteAndIntoTheLog) {
  Start();
  const std::string code = V::CODEnumberGenerate;
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(w.Find("textcode")->Get<Text3D>()->text, code);
  EXPECT_NE(std::find(w.log.begin(), w.log.end(), "level: door code " + code), w.log.end());
}

// The clock readings that give the lowest and the highest code.
std::pair<uint64_t, uint64_t> ExtremeClockValues() {
  // The clock lambda reads v by reference, so the loop counter itself is the clock reading for
  // each draw.
  ClockRandom r;
  uint64_t v = 0;
  r.SetClock([&] { return v; });
  std::optional<uint64_t> low, high;
  // Stops once both extremes have turned up. If one never does within two million readings,
  // value() below throws and the test fails instead of going on with a made-up reading.
  for (v = 0; (!low || !high) && v < 2'000'000; ++v) {
    // The upper bound is excluded, so 9998 is the highest draw.
    const int n = r.Range(1001, 9999);
    if (n == 1001 && !low) low = v;
    if (n == 9998 && !high) high = v;
  }
  return {low.value(), high.value()};
}

TEST_F(LevelStart, DoorCodeIsAlwaysFromOneThousandAndOneToNineNineNineEight) {
  const auto [low, high] = ExtremeClockValues();
  std::vector<uint64_t> readings = {low, high, 0, ~0ull};
  // Unsigned multiplication wraps, and since the factor is odd the 300 products are all different.
  for (uint64_t i = 1; i <= 300; ++i) readings.push_back(i * 0x9E3779B97F4A7C15ull);
  std::set<std::string> codes;
  for (uint64_t reading : readings) {
    // Captured by value, because the engine keeps this clock beyond the loop pass that set it.
    w->clockRandom().SetClock([reading] { return reading; });
    Start();
    const std::string& code = V::CODEnumberGenerate;
    ASSERT_EQ(code.size(), 4u) << code;
    // Must come before stoi, which would read "12a4" as 12 without complaint.
    ASSERT_TRUE(std::all_of(code.begin(), code.end(), ::isdigit)) << code;
    const int n = std::stoi(code);
    ASSERT_GE(n, 1001) << reading;
    ASSERT_LE(n, 9998) << reading;
    if (reading == low) {
      EXPECT_EQ(code, "1001");
    }
    if (reading == high) {
      EXPECT_EQ(code, "9998");
    }
    codes.insert(code);
  }
  // The 304 readings share 8998 possible codes, so a few coincidences are allowed for.
  EXPECT_GT(codes.size(), 250u);
}

TEST_F(LevelStart, EveryItemStandsOnOneOfItsMarkersAndNoMarkerIsLeft) {
  // Loaded and stepped by hand instead of through Start, because the rotation has to be read
  // before the first frame moves the key.
  ASSERT_TRUE(w.Load(LevelScene("game")));
  const Quat before = w.Find("gm_KeyGreen")->rotation();
  w.Step(1);
  for (int r = 0; r < 5; ++r) {
    const Vec3 p = w.Find(kRows[r].item)->position();
    bool onMarker = false;
    for (int i = 0; i < kRows[r].markers; ++i) onMarker |= p == MarkerPosition(r, i);
    EXPECT_TRUE(onMarker) << kRows[r].item << " at " << p.x << " " << p.y << " " << p.z;
    EXPECT_TRUE(w->FindAllWithTag(kRows[r].tag).empty()) << kRows[r].tag;
    for (auto* o : w->AllObjects()) EXPECT_NE(o->tag, kRows[r].tag) << o->name();
  }
  // For unit quaternions a dot product of 1 means the same orientation: the item takes the
  // marker's position but keeps its own rotation.
  EXPECT_NEAR(glm::dot(w.Find("gm_KeyGreen")->rotation(), before), 1.0f, 1e-6f);
}

TEST_F(LevelStart, TwoLevelStartsDrawIndependently) {
  std::vector<std::string> codes;
  std::map<std::string, std::set<float>> spots;
  for (int run = 0; run < 20; ++run) {
    Start();
    codes.push_back(V::CODEnumberGenerate);
    // The x coordinate is enough to name the marker. Twenty runs must have used each marker of
    // every row at least once.
    for (auto& row : kRows) spots[row.item].insert(w.Find(row.item)->position().x);
  }
  EXPECT_NE(codes[0], codes[1]);
  EXPECT_GT(std::set<std::string>(codes.begin(), codes.end()).size(), 15u);
  for (auto& row : kRows)
    EXPECT_EQ(spots[row.item].size(), static_cast<size_t>(row.markers)) << row.item;
}

TEST_F(LevelStart, SameSeedSameLevel) {
  TestWorld other(FixturesDir() + "/assets", 1);
  Start();
  // Copied before the second world loads, since both worlds write the same static fields.
  const std::string code = V::CODEnumberGenerate;
  const Vec3 wheel = w.Find("gm_wheel1")->position();
  ASSERT_TRUE(other.Load(LevelScene("game")));
  other.Step(1);
  EXPECT_EQ(V::CODEnumberGenerate, code);
  EXPECT_EQ(other.Find("gm_wheel1")->position(), wheel);
}

struct ModeCase {
  int mode;
  const char* icon;  // "" = none
  float speedKick;
};

class Difficulty : public ::testing::TestWithParam<ModeCase> {};

// Modes 0 and 1 leave SpeedKick as they find it, so their 350 is the value from before the start;
// modes 2 and 3 set their own. The child count also catches anything else added to the canvas.
TEST_P(Difficulty, IconAndCatchPushPerMode) {
  const ModeCase c = GetParam();
  TestWorld w(FixturesDir() + "/assets");
  V::GameMode = c.mode;
  ASSERT_TRUE(w.Load(LevelScene("game")));
  w.Step(1);
  EXPECT_EQ(V::SpeedKick, c.speedKick);
  SceneObject* canvas = w.Find("Canvas");
  for (const char* icon : {"icoGhost", "icoDevil", "IcoChick"}) {
    SceneObject* found = w.Find(icon);
    if (std::string(icon) == c.icon) {
      ASSERT_NE(found, nullptr) << icon;
      EXPECT_EQ(found->parent(), canvas);
    } else {
      EXPECT_EQ(found, nullptr) << icon;
    }
  }
  if (!*c.icon) {
    EXPECT_EQ(canvas->childCount(), 0);
  } else {
    EXPECT_EQ(canvas->childCount(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Difficulty,
                         ::testing::Values(ModeCase{0, "icoGhost", 350.0f}, ModeCase{1, "", 350.0f},
                                           ModeCase{2, "icoDevil", 750.0f},
                                           ModeCase{3, "IcoChick", 250.0f}),
                         CaseNameFrom([](const ModeCase& c) { return Words("mode", c.mode); }));

// Mode 2 sets 750 and mode 1 keeps it; mode 3 sets 250 and mode 0 keeps that.
TEST_F(LevelStart, HardThenClassicKeepsTheHardPush) {
  V::GameMode = 2;
  Start();
  V::GameMode = 1;
  Start();
  EXPECT_EQ(V::SpeedKick, 750.0f);
  V::GameMode = 3;
  Start();
  V::GameMode = 0;
  Start();
  EXPECT_EQ(V::SpeedKick, 250.0f);
}

TEST_F(LevelStart, PanelBlockGoesEverywhereButInChapterTwoWhichRecordsTheMeat) {
  Start("game");
  EXPECT_EQ(w->FindAny("PanelBlock"), nullptr);
  EXPECT_EQ(V::game2_meatCoor, Vec3(0));
  // A value that is neither zero nor the meat's position, so the check below proves that chapter
  // two wrote the field.
  V::game2_meatCoor = Vec3(9);
  Start("game2");
  EXPECT_NE(w.Find("PanelBlock"), nullptr);
  EXPECT_EQ(V::game2_meatCoor, Vec3(4, 0.25f, 4));
}

// Frames (1-based) in which a new bark copy appeared, over `frames` frames of 0.25 s.
std::vector<int> BarkFrames(TestWorld& w, int frames, std::vector<Vec3>* where = nullptr) {
  // A copy lives for several frames, so ids make each one count only in the frame it first
  // appears. Both the ids and the frame numbers start afresh with every call.
  std::set<uint64_t> seen;
  std::vector<int> out;
  for (int f = 1; f <= frames; ++f) {
    w.Step(1, 0.25f);
    for (auto* o : w->AllObjects())
      if (o->name() == "soundDogVoice(Clone)" && seen.insert(o->id()).second) {
        out.push_back(f);
        if (where) where->push_back(o->position());
      }
  }
  return out;
}

TEST_F(LevelStart, ChapterTwoBarksAfterFifteenAndThirtyEightSecondsOfEveryFiftySecondCycle) {
  ASSERT_TRUE(w.Load(LevelScene("game2")));
  std::vector<Vec3> where;
  // Frame n ends with TimeAll = n / 4 s; the cycle restarts in frame 201 (TimeAll 50.25).
  EXPECT_EQ(BarkFrames(w, 420, &where), (std::vector<int>{61, 153, 262, 354}));
  for (auto& p : where) EXPECT_EQ(p, Vec3(7, 0, 1));
  // The copies remove themselves (their timer is one second).
  int left = 0;
  for (auto* o : w->AllObjects()) left += o->name() == "soundDogVoice(Clone)";
  EXPECT_EQ(left, 0);
}

// Steps of 0.25 s add up without rounding, so the time lands exactly on 15 and 50 and shows that
// reaching a limit is not yet passing it.
TEST_F(LevelStart, BarkComparisonsAreStrict) {
  ASSERT_TRUE(w.Load(LevelScene("game2")));
  auto* g = w.Find("GameManager")->Get<GameLoad>();
  w.Step(60, 0.25f);
  EXPECT_EQ(g->TimeAll, 15.0f);
  EXPECT_EQ(g->StateSoundDog, 0);
  w.Step(1, 0.25f);
  EXPECT_EQ(g->StateSoundDog, 1);
  w.Step(92, 0.25f);  // TimeAll 38.25
  EXPECT_EQ(g->StateSoundDog, 2);
  w.Step(47, 0.25f);  // TimeAll 50.0: no restart yet
  EXPECT_EQ(g->TimeAll, 50.0f);
  EXPECT_EQ(g->StateSoundDog, 2);
  w.Step(1, 0.25f);
  EXPECT_EQ(g->TimeAll, 0.0f);
  EXPECT_EQ(g->StateSoundDog, 0);
}

TEST_F(LevelStart, NoBarkOutsideChapterTwoButTheCycleStillRestarts) {
  // "Game2" shows that the scene name is matched with its case.
  for (const char* scene : {"game", "Game2", "playground"}) {
    ASSERT_TRUE(w.Load(LevelScene(scene)));
    // Fetched again after each load, as the script belongs to the scene just loaded.
    auto* g = w.Find("GameManager")->Get<GameLoad>();
    EXPECT_TRUE(BarkFrames(w, 420).empty()) << scene;
    EXPECT_EQ(g->StateSoundDog, 0) << scene;
    EXPECT_EQ(g->TimeAll, 0.25f * (420 - 402)) << scene;  // restarts in frames 201 and 402
  }
}

TEST_F(LevelStart, ALevelStartRestartsTheBarkCycle) {
  ASSERT_TRUE(w.Load(LevelScene("game2")));
  w.Step(100, 0.25f);
  ASSERT_TRUE(w.Load(LevelScene("game2")));
  // The first load had reached 25 s, past its first bark. Had that time carried over, the next
  // bark would come at 38.25 s, in frame 53, which the 70 frames would show.
  EXPECT_EQ(BarkFrames(w, 70), (std::vector<int>{61}));
}

}  // namespace
}  // namespace hh::test
