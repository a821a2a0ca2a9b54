// Frame pacing: however fast frames are presented, the driver never holds more than a bounded
// number of them (a driver that does not block in the swap would queue them without end).
#include <gtest/gtest.h>

#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using FramePacingTest = RenderTest;

TEST_F(FramePacingTest, PresentedFramesInFlightStayWithinTheBound) {
  TestWorld w;
  BuildRoom(w.engine());
  window_->Attach(w.engine());
  window_->finishForTiming = false;  // as in play: nothing waits for the frame but the bound
  for (int i = 0; i < 20; ++i) {
    if (w->Update(1.0f / 60.0f)) window_->Render(w.engine());
    w->EndFrame();
    window_->Present();
    ASSERT_LE(window_->framesInFlight(), window_->maxFramesInFlight() - 1)
        << "after frame " << i << ", Present waits for the older frames";
  }
  window_->Detach();
}

}  // namespace
}  // namespace hh::test
