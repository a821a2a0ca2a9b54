// A window that cannot start ends the program with the display error and exit code 2, whatever
// step fails: also while the font atlas is being baked on its worker (the GL context is made
// meanwhile), which the window must wait for before it goes.
#include <gtest/gtest.h>

#include <string>

#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

constexpr int kNoDisplay = 2;

struct FailedStart {
  const char* name;
  const char* variable;
  const char* value;
  const char* message;
};

const FailedStart kFailedStarts[] = {
    {"no such video driver", "SDL_VIDEODRIVER", "no-such-driver", "cannot start SDL video"},
    // Mesa then offers no 3.3 core context: the context fails while the atlas bakes.
    {"no OpenGL 3.3 context", "MESA_GL_VERSION_OVERRIDE", "3.0",
     "cannot create an OpenGL 3.3 core context"},
};

class WindowStartRun : public ::testing::TestWithParam<FailedStart> {};

TEST_P(WindowStartRun, EndsWithTheDisplayError) {
  const FailedStart& c = GetParam();
  const std::string dir = MakeTempDir();
  ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv failure(c.variable, c.value);
  const auto r = RunProgram(HH_HOLLOWHOUSE_BIN,
                            {"--bench-frames", "1", "--data-dir", dir, "--seed", "1", "--no-ads"});
  if (r.exitCode == 0) GTEST_SKIP() << "this display's driver ignores " << c.variable;
  EXPECT_EQ(r.exitCode, kNoDisplay) << r.output;
  EXPECT_TRUE(r.Has(c.message)) << r.output;
  EXPECT_TRUE(r.Has("use --headless")) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowStartRun, ::testing::ValuesIn(kFailedStarts), CaseName());

}  // namespace
}  // namespace hh::test
