// Randomness: the engine generator repeats under a seed; the clock-seeded generator reads an
// injectable clock, and the seeded clock makes it repeat too.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/TestWorld.h"

namespace hh::test {
namespace {

std::vector<int> Draws(Engine& e, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(e.random().Range(0, 1000000));
  return out;
}

std::vector<int> ClockDraws(Engine& e, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(e.clockRandom().Range(0, 1000000));
  return out;
}

TEST(EngineRandom, SameSeedSameDrawsAnotherSeedOtherDraws) {
  TestWorld a("", 7), b("", 7), c("", 8);
  const auto da = Draws(a.engine(), 50);
  EXPECT_EQ(da, Draws(b.engine(), 50));
  EXPECT_NE(da, Draws(c.engine(), 50));
  // The clock-seeded generator repeats under a fixed seed as well.
  const auto ca = ClockDraws(a.engine(), 20);
  EXPECT_EQ(ca, ClockDraws(b.engine(), 20));
  EXPECT_NE(ca, ClockDraws(c.engine(), 20));
  // Successive clock readings differ, so successive draws are not all the same.
  EXPECT_GT(std::set<int>(ca.begin(), ca.end()).size(), 15u);
}

TEST(EngineRandom, RangeIsHalfOpenAndCoversEveryValue) {
  Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(r.Range(4, 5), 4);
  EXPECT_EQ(r.Range(5, 5), 5);  // empty range: min
  EXPECT_EQ(r.Range(9, 2), 9);
  for (int i = 0; i < 200; ++i) {
    const float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
}

TEST(ClockRandom, OneClockReadingGivesOneValue) {
  ClockRandom r;
  uint64_t now = 12345;
  r.SetClock([&] { return now; });
  const int first = r.Range(1001, 9999);
  EXPECT_EQ(r.Range(1001, 9999), first);  // the clock stood still
  std::set<int> seen;
  for (now = 0; now < 500; ++now) {
    const int v = r.Range(1001, 9999);
    ASSERT_GE(v, 1001);
    ASSERT_LE(v, 9998);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 450u);
  EXPECT_EQ(r.Range(3, 3), 3);
}

TEST(ClockRandom, SeededClockTicksOnEveryReadingAndRepeats) {
  auto c1 = ClockRandom::SeededClock(5);
  auto c2 = ClockRandom::SeededClock(5);
  auto other = ClockRandom::SeededClock(6);
  const uint64_t r0 = c1();
  EXPECT_EQ(c1(), r0 + 1);
  EXPECT_EQ(c2(), r0);
  EXPECT_NE(other(), r0);
  // Copies of one clock share its ticks.
  auto copy = c1;
  const uint64_t next = copy();
  EXPECT_EQ(c1(), next + 1);
}

TEST(ClockRandom, UnseededEnginesDifferBetweenRuns) {
  EngineConfig c;
  c.dataDir = MakeTempDir();
  c.language = "English";
  Engine a(c), b(c);
  // Two clock-seeded engines made a moment apart: their generators are seeded apart.
  EXPECT_NE(Draws(a, 8), Draws(b, 8));
  std::filesystem::remove_all(c.dataDir);
}

}  // namespace
}  // namespace hh::test
