// What the trail makes of the hand, the pursuers' sight and the doors, frame by frame: an item let
// go is put down or used by whether the hand put its model back into the world, a sighting held or
// renewed at once is one sighting, and a door that opens again is one opening.
#include <gtest/gtest.h>

#include <functional>

#include "app/routemap/RouteTrail.h"
#include "core/VariblesGlobal.h"
#include "interactables/DoorBase.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using namespace routemap;
using V = VariblesGlobal;

struct Play {
  TestWorld& world;
  RouteTrail& trail;
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      world.Step(1);
      trail.Observe(world.engine());
    }
  }
  DoorBase& DoorRed() { return *static_cast<DoorBase*>(world.Find("DoorRed")->FindScript("Door")); }
};

struct EventCase {
  const char* name;
  std::function<void(Play&)> play;
  std::vector<MarkKind> marks;  // after the start mark
  Vec3 lastAt{NAN};             // where the last one is, when the case says
};

class TrailEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(TrailEvents, AreNotedAsTheyHappen) {
  const EventCase& c = GetParam();
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("route_map_house"));
  RouteTrail trail;
  trail.ObserveScene(w.engine());
  Play play{w, trail};
  play.Frames(2);
  c.play(play);
  const auto& marks = trail.scenes().front().marks;
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks.front().kind, MarkKind::Start);
  std::vector<MarkKind> got;
  for (size_t i = 1; i < marks.size(); ++i) got.push_back(marks[i].kind);
  EXPECT_EQ(got, c.marks);
  if (!std::isnan(c.lastAt.x) && marks.size() > 1) {
    EXPECT_LT(glm::length(marks.back().position - c.lastAt), 0.1f);
  }
}

const Vec3 kStart{-2, 0, -2};  // where the fixture's player stands

INSTANTIATE_TEST_SUITE_P(
    Cases, TrailEvents,
    ::testing::Values(
        EventCase{"an item let go while its model lies in the world again is put down",
                  [](Play& p) {
                    V::SelectObject = "KeyRed";
                    p.Frames();
                    V::SelectObject = "";
                    p.Frames();
                  },
                  {MarkKind::Taken, MarkKind::PutDown}},
        EventCase{"an item used up leaves the hand where the player stood",
                  [](Play& p) {
                    V::SelectObject = "jerrycan";
                    p.Frames();
                    V::carBenzin = 1;  // poured: the hand does not put the can back
                    V::SelectObject = "";
                    p.Frames();
                  },
                  {MarkKind::Taken, MarkKind::Used},
                  kStart},
        EventCase{"a swap puts the first item down and takes the second",
                  [](Play& p) {
                    V::SelectObject = "KeyRed";
                    p.Frames();
                    V::SelectObject = "KeyDark";  // no model of it in this house
                    p.Frames();
                  },
                  {MarkKind::Taken, MarkKind::PutDown, MarkKind::Taken},
                  kStart},
        EventCase{"a sighting held for many frames is one sighting",
                  [](Play& p) {
                    V::PaSee = 1;
                    p.Frames(90);
                  },
                  {MarkKind::Seen},
                  kStart},
        EventCase{"a sighting lost and found again at once is the same sighting",
                  [](Play& p) {
                    V::MaSee = 1;
                    p.Frames();
                    V::MaSee = 0;
                    p.Frames(30);
                    V::MaSee = 1;
                    p.Frames();
                  },
                  {MarkKind::Seen}},
        EventCase{"a sighting after a few seconds is a new one",
                  [](Play& p) {
                    V::DogSee = 1;
                    p.Frames();
                    V::DogSee = 0;
                    p.Frames(240);
                    V::DogSee = 1;
                    p.Frames();
                  },
                  {MarkKind::Seen, MarkKind::Seen}},
        EventCase{"a door that opens, shuts and opens again is opened once",
                  [](Play& p) {
                    for (bool open : {true, false, true}) {
                      p.DoorRed().Open = open;
                      p.Frames();
                    }
                  },
                  {MarkKind::Opened},
                  {6, 0, 4}},
        EventCase{"a catch is noted once however long the view stays red",
                  [](Play& p) {
                    V::Death += 1;
                    p.Frames(60);
                  },
                  {MarkKind::Caught},
                  kStart}),
    CaseName());

}  // namespace
}  // namespace hh::test

namespace hh::test {
namespace {

TEST(TrailPursuers, AreSampledEveryHalfSecondWhereTheyStand) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("pursuer_catch"));
  routemap::RouteTrail trail;
  trail.ObserveScene(w.engine());
  SceneObject* grandpa = w.engine().FindAllWithTag("Bot").at(0);
  for (int i = 0; i < 120; ++i) {  // two seconds
    w.Step(1);
    trail.Observe(w.engine());
  }
  const auto& samples = trail.scenes().front().pursuers;
  ASSERT_EQ(samples.size(), 4u);  // at 0, 0.5, 1 and 1.5 s of game time, give or take a frame
  for (size_t i = 1; i < samples.size(); ++i)
    EXPECT_NEAR(samples[i].time - samples[i - 1].time, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_LT(glm::length(samples.back().position - grandpa->position()), 4.0f * 0.5f + 0.1f)
      << "the last sample is at most half a second's walk behind";
}

}  // namespace
}  // namespace hh::test
