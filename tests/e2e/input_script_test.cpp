// The timed input file of a headless run: strict parsing and feeding in time order.
#include <gtest/gtest.h>

#include "app/runner/InputScript.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Every case is well-formed JSON, since json::parse would throw on broken syntax before
// InputScript saw it. What is tested is therefore the script's own checks of keys, types and
// ranges.
TEST(InputScript, BadEventsAreRefusedWithTheEventAndTheKey) {
  // Events are counted from 0 in the message: the third case has a valid first event, so the error
  // must name event 1. A value such as 1e300 fits a double but not a float, while a stick of 2 is
  // refused although it is finite.
  const struct {
    const char* json;
    const char* names;  // expected in the message
  } cases[] = {
      {R"({"events": [{"stick": [0, 1]}]})", "event 0: key 'time'"},
      {R"({"events": [{"time": "soon", "stick": [0, 1]}]})", "event 0: key 'time'"},
      {R"({"events": [{"time": 0, "stick": [0, 1]}, {"time": 1, "stick": [0]}]})",
       "event 1: key 'stick'"},
      {R"({"events": [{"time": 0, "press": [1, 2], "id": "finger"}]})", "event 0: key 'id'"},
      {R"({"events": [{"time": 0, "press": [1, 2], "id": 1.5}]})", "event 0: key 'id'"},
      {R"({"events": [{"time": 0, "jump": true}]})", "event 0: key 'events'"},
      {R"({"events": [{"time": 0, "button": 3}]})", "event 0: key 'button'"},
      {R"({"events": [{"time": 0, "axis": "Horizontal"}]})", "event 0: key 'axis'"},
      {R"({"events": [7]})", "event 0: key 'events'"},
      {R"({"taps": []})", "expected {\"events\""},
      // Values that would put the player at NaN or cast out of range.
      {R"({"events": [{"time": 0, "look": [1e300, 0]}]})", "event 0: key 'look'"},
      {R"({"events": [{"time": 0, "stick": [0, 1e300]}]})", "event 0: key 'stick'"},
      {R"({"events": [{"time": 0, "stick": [2, 0]}]})", "event 0: key 'stick'"},
      {R"({"events": [{"time": 0, "press": [1e300, 2]}]})", "event 0: key 'press'"},
      {R"({"events": [{"time": 0, "axis": "Horizontal", "value": 1e300}]})",
       "event 0: key 'value'"},
      {R"({"events": [{"time": 0, "press": [1, 2], "id": 10000000000}]})", "event 0: key 'id'"},
  };
  for (auto& c : cases) {
    // A new script and message for each case keep an earlier error from satisfying a later check.
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.Parse(nlohmann::json::parse(c.json), "in.json", err)) << c.json;
    EXPECT_NE(err.find("in.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.names), std::string::npos) << c.json << " -> " << err;
  }
  // A file that cannot be read is reported the same way as bad content: false, with the file named
  // in the message.
  InputScript missing;
  std::string err;
  EXPECT_FALSE(missing.Load("/nonexistent/in.json", err));
  EXPECT_NE(err.find("in.json"), std::string::npos);
}

// The file lists an event at 0.5 before the one at 0.0, so feeding in file order would fail the
// first checks.
TEST(InputScript, EventsAreFedWhenTheirTimeComesInTimeOrder) {
  InputScript s;
  std::string err;
  ASSERT_TRUE(s.Parse(nlohmann::json::parse(R"({"events": [
    {"time": 0.5, "look": [10, 0]},
    {"time": 0.0, "stick": [0, 1]},
    {"time": 0.5, "look": [5, 0]},
    {"time": 1.0, "axis": "Horizontal", "value": -1},
    {"time": 1.0, "press": [100, 200], "id": 2},
    {"time": 1.0, "release": [100, 200], "id": 2}]})"),
                      "in.json", err))
      << err;
  TestWorld w;
  s.Feed(w.engine(), 0.0);
  EXPECT_TRUE(w->input().stickOverride);
  EXPECT_EQ(w->input().stickValue, Vec2(0, 1));
  EXPECT_EQ(w->input().lookDelta, Vec2(0));
  // Just short of 0.5 nothing new is due, so the look drags must still be held back.
  s.Feed(w.engine(), 0.49);
  EXPECT_EQ(w->input().lookDelta, Vec2(0));
  s.Feed(w.engine(), 0.5);
  EXPECT_EQ(w->input().lookDelta, Vec2(15, 0));  // both drags of that time, added
  // The three events at 1.0 are still waiting.
  EXPECT_FALSE(s.done());
  s.Feed(w.engine(), 1.0);
  EXPECT_EQ(w->input().GetAxis("Horizontal"), -1.0f);
  // The press and release share one time, so their file order has to survive the ordering by time;
  // swapped, the release would come before its press.
  const auto pointer = w->input().TakeEvents();
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0].phase, PointerPhase::Down);
  EXPECT_EQ(pointer[0].id, 2);
  EXPECT_EQ(pointer[1].phase, PointerPhase::Up);
  EXPECT_TRUE(s.done());
}

// A button name is looked up only when its event is fed, so parsing succeeds before any world
// exists. A name that matches nothing then costs a log line, not a failed run.
TEST(InputScript, ButtonEventPressesByNameAndLogsAMissingOne) {
  InputScript s;
  std::string err;
  ASSERT_TRUE(s.Parse(nlohmann::json::parse(R"({"events": [
    {"time": 0, "button": "Nobody"}]})"),
                      "in.json", err));
  TestWorld w;
  // The scene has no objects, so no button can match the name.
  ASSERT_TRUE(w.Load(R"({"scene": "t", "objects": []})"));
  s.Feed(w.engine(), 0);
  ASSERT_EQ(w.log.size(), 1u);
  EXPECT_NE(w.log[0].find("Nobody"), std::string::npos);
}

}  // namespace
}  // namespace hh::test
