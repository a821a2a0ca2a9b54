// The game program, headless, in a small scene whose settings-style button asks the ad manager
// for an interstitial (the same call the in-game settings icon makes): the request, the ad after
// the ad-break delay, its close; and with --no-ads no request at all.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

struct AdRun {
  ProgramResult result;
  std::vector<std::string> lines;
  // Index of the first line starting with `prefix` at or after `from`; -1 when none.
  int Find(const std::string& prefix, int from = 0) const {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[i].starts_with(prefix)) return i;
    return -1;
  }
};

AdRun RunAdScene(const std::vector<std::string>& extra) {
  const std::string dir = MakeTempDir();
  std::vector<std::string> args = {"--headless",
                                   "--scene",
                                   FixturesDir() + "/scenes/ads_settings_icon.json",
                                   "--input",
                                   FixturesDir() + "/input/ads_settings_icon.json",
                                   "--frames",
                                   "900",
                                   "--seed",
                                   "1",
                                   "--data-dir",
                                   dir};
  args.insert(args.end(), extra.begin(), extra.end());
  AdRun run{RunProgram(HH_HOLLOWHOUSE_BIN, args), {}};
  std::istringstream in(run.result.output);
  for (std::string l; std::getline(in, l);) run.lines.push_back(l);
  return run;
}

// The "[6.02 s]" of a simulated network's line.
double ClockOf(const std::string& line) {
  const auto open = line.find('['), close = line.find(" s]");
  return std::stod(line.substr(open + 1, close - open - 1));
}

TEST(AdRequest, TheSettingsButtonLogsTheRequestThenTheAdAfterTheDelayThenItsClose) {
  const AdRun r = RunAdScene({});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.output;
  const int request = r.Find("Interstitial requested");
  ASSERT_GE(request, 0) << r.result.output;
  const int shown = r.Find("ads: [", request);
  ASSERT_GT(shown, request) << r.result.output;
  EXPECT_NE(r.lines[shown].find(" shows "), std::string::npos) << r.lines[shown];
  // The button is pressed at 4.0 s; the template's ad break is 2.0 s of real time.
  EXPECT_NEAR(ClockOf(r.lines[shown]), 6.0, 0.05) << r.lines[shown];
  const int closed = r.Find("ads: [", shown + 1);
  ASSERT_GT(closed, shown) << r.result.output;
  EXPECT_NE(r.lines[closed].find(" closed after 5.0 s"), std::string::npos) << r.lines[closed];
  EXPECT_EQ(r.Find("Interstitial requested", request + 1), -1) << "one press, one request";
}

TEST(AdRequest, WithNoAdsTheSameRunAsksForNothing) {
  const AdRun r = RunAdScene({"--no-ads"});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.output;
  EXPECT_EQ(r.Find("Interstitial requested"), -1) << r.result.output;
  EXPECT_EQ(r.Find("ads: "), -1) << r.result.output;
  EXPECT_EQ(r.Find("Zenith SDK Initialized"), -1) << r.result.output;
  EXPECT_GE(r.Find("summary: scene ads_settings_icon"), 0) << "the run goes on to its end";
}

}  // namespace
}  // namespace hh::test
