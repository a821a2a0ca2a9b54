// The input recorder reads a frame's input without changing it, and what it writes reads back
// with the input file's parser as the same events at the same times; key events of the file.
#include <gtest/gtest.h>

#include "app/runner/InputRecorder.h"
#include "app/runner/InputScript.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

TEST(InputRecorder, CapturingAFrameLeavesItsInputAsItWas) {
  TestWorld w;
  Input& in = w->input();
  in.Push({1, PointerPhase::Down, Vec2{100.5f, 200.25f}});
  in.Push({1, PointerPhase::Up, Vec2{101, 200}});
  in.SetAxis("Vertical", 1);
  in.keysDown.push_back("C");
  InputRecorder r;
  r.CaptureFrame(w.engine(), 0.5);
  const auto pointers = in.TakeEvents();
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
  EXPECT_EQ(pointers[0].position, Vec2(100.5f, 200.25f));
  EXPECT_EQ(pointers[1].phase, PointerPhase::Up);
  EXPECT_EQ(in.GetAxis("Vertical"), 1.0f);
  EXPECT_EQ(in.keysDown.size(), 1u);
  EXPECT_EQ(r.eventCount(), 4u);  // press, release, the axis, the key
}

TEST(InputRecorder, ARecordingReadsBackAsTheSameInputAtTheSameFrames) {
  const float dt = 1.0f / 60;
  const double t7 = 7 * static_cast<double>(dt), t8 = 8 * static_cast<double>(dt);
  TestWorld w;
  Input& in = w->input();
  InputRecorder r;
  // Frame 7: a tap at a point no short decimal writes exactly, the stick, a look drag, a key.
  in.Push({3, PointerPhase::Down, Vec2{0.1f, 1.0f / 3}});
  in.stickOverride = true;
  in.stickValue = Vec2{0.3f, -0.7f};
  in.lookDelta = Vec2{-2.5f, 0.1f};
  in.keysDown.push_back("Escape");
  r.CaptureFrame(w.engine(), t7);
  in.TakeEvents();
  in.lookDelta = Vec2{0};
  in.keysDown.clear();
  // Frame 8: the same stick (not written again), the axis back to 0 after a change, a key up.
  in.SetAxis("Horizontal", -1);
  in.keysUp.push_back("Escape");
  r.CaptureFrame(w.engine(), t8);
  EXPECT_EQ(r.eventCount(), 6u);

  InputScript s;
  std::string err;
  ASSERT_TRUE(s.Parse(nlohmann::json::parse(r.ToJson(dt).dump()), "rec.json", err)) << err;
  TestWorld replay;
  Input& out = replay->input();
  s.Feed(replay.engine(), 6 * static_cast<double>(dt));
  EXPECT_TRUE(out.TakeEvents().empty()) << "nothing before frame 7";
  s.Feed(replay.engine(), t7);
  const auto pointers = out.TakeEvents();
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_EQ(pointers[0].id, 3);
  EXPECT_EQ(pointers[0].position, Vec2(0.1f, 1.0f / 3));  // bit for bit
  EXPECT_EQ(out.stickValue, Vec2(0.3f, -0.7f));
  EXPECT_EQ(out.lookDelta, Vec2(-2.5f, 0.1f));
  EXPECT_EQ(out.keysDown, std::vector<std::string>{"Escape"});
  EXPECT_EQ(out.GetAxis("Horizontal"), 0.0f);
  s.Feed(replay.engine(), t8);
  EXPECT_EQ(out.GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(out.keysUp, std::vector<std::string>{"Escape"});
  EXPECT_TRUE(s.done());
}

TEST(InputRecorder, ButtonsAnInputFilePressesAreRecordedByName) {
  InputRecorder r;
  InputEvent button{};
  button.kind = InputEvent::Kind::Button;
  button.name = "IcoDown";
  r.Note(button, 2.0);
  const nlohmann::json j = r.ToJson(1.0f / 60);
  ASSERT_EQ(j["events"].size(), 1u);
  EXPECT_EQ(j["events"][0]["button"], "IcoDown");
  EXPECT_EQ(j["events"][0]["time"], 2.0);
}

TEST(InputScript, KeyEventsNeedANameAndWhetherTheKeyWentDown) {
  for (const char* bad : {R"({"events": [{"time": 0, "key": "C"}]})",
                          R"({"events": [{"time": 0, "key": 5, "down": true}]})",
                          R"({"events": [{"time": 0, "key": "C", "down": 1}]})"}) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.Parse(nlohmann::json::parse(bad), "in.json", err)) << bad;
    EXPECT_NE(err.find("event 0: key 'key'"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace hh::test
