// The simulated ads drawn by the client: the banner beside the stick and icons, never over them;
// a shown ad over the whole screen with its close button; the ad panel's share of the input.
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "platform/Ads.h"
#include "platform/AdsLayout.h"
#include "platform/sdl/AdPanel.h"
#include "render/RenderTestScene.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

using AdPanelTest = RenderTest;

// The fixture scene with the ad manager started and its banner up.
void StartAds(TestWorld& w) {
  ASSERT_TRUE(w.LoadFixture("ads_settings_icon"));
  // 240 frames give the manager time to start and bring its banner up; the assertions below
  // confirm that it did.
  w.Step(4 * 60);
  ASSERT_NE(AdManager::_Instance, nullptr);
  const auto* banner = w->ads().sim().FindView(AdManager::_Instance->BannerAdUnitId);
  ASSERT_TRUE(banner && banner->onScreen());
}

TEST_F(AdPanelTest, TheBannerDrawsBesideTheStickAndTheIconsNeverOverThem) {
  TestWorld w;
  StartAds(w);
  Image withBanner = Render(w.engine());
  // The two frames come from the same world and differ on purpose only in the banner, so a changed
  // pixel can be blamed on it.
  AdManager::_Instance->HideBanner();
  Image without = Render(w.engine());
  const float sw = static_cast<float>(withBanner.width), sh = static_cast<float>(withBanner.height);
  const auto keep = AdKeepClearRects(w.engine(), sw, sh);
  // Without a minimum, an empty list would let the loop below pass without comparing anything.
  ASSERT_GE(keep.size(), 5u);
  for (const Rect& k : keep)
    EXPECT_EQ(DifferentPixels(withBanner, without, ToPixelRect(k)), 0) << k.x << "," << k.y;
  auto placed = PlaceAdView(AdPosition::TopCenter, kBannerDesignSize, sw, sh, keep);
  ASSERT_TRUE(placed);
  const PixelRect banner = ToPixelRect(*placed);
  const int area = (banner.x1 - banner.x0) * (banner.y1 - banner.y0);
  // Half the area is enough, since parts of the banner may happen to match the colour of the scene
  // behind them.
  EXPECT_GT(DifferentPixels(withBanner, without, banner), area / 2) << "the banner is drawn";
  // Equal counts mean that no pixel outside the grown rectangle changed. The extra pixel makes up
  // for the inward rounding of ToPixelRect: an edge at 100.4 starts the rectangle at 101, while
  // pixel 100 is still partly covered.
  EXPECT_EQ(DifferentPixels(withBanner, without, Whole(without)),
            DifferentPixels(withBanner, without, Grow(banner, 1)))
      << "and nothing else changes";
}

TEST_F(AdPanelTest, AShownAdCoversTheScreenWithItsCloseButtonTopRight) {
  TestWorld w;
  StartAds(w);
  Image before = Render(w.engine());
  w->ads().zenith().ShowInterstitial(AdManager::_Instance->InterstitialAdUnitId);
  ASSERT_TRUE(w->ads().covering());
  Image ad = Render(w.engine());
  const float sw = static_cast<float>(ad.width), sh = static_cast<float>(ad.height);
  // The stick's corner is covered by the dark panel.
  const PixelRect stick{20, ad.height - 100, 100, ad.height - 20};
  EXPECT_LT(MeanLuma(ad, stick), 0.06f);
  // Darkness alone could be the game's own; the difference from the earlier frame shows that the
  // ad put it there.
  EXPECT_GT(DifferentPixels(before, ad, stick), 0);
  // The close button is a lighter square with a white cross.
  const PixelRect close = ToPixelRect(AdCloseButtonRect(sw, sh));
  // The button is measured against the panel of the same frame, so the check does not depend on an
  // exact shade.
  EXPECT_GT(MeanLuma(ad, close), MeanLuma(ad, stick) + 0.1f);
  EXPECT_GT(PixelsNear(ad, close, Vec3(1, 1, 1), 0.15f), 10) << "the cross";
  // The ad is closed through the simulation here; closing it by mouse and by key is left to the
  // input tests below.
  w->ads().sim().CloseShown();
  Image after = Render(w.engine());
  // Render advances the engine by a frame each time, so a few changed pixels are tolerated instead
  // of demanding an exact match.
  EXPECT_LT(DifferentPixels(before, after, stick), 10) << "the game shows again";
}

TEST_F(AdPanelTest, TheAdBreakNoticeShowsInTheMiddleWhileARequestWaits) {
  TestWorld w;
  StartAds(w);
  Image before = Render(w.engine());
  ASSERT_TRUE(w->PressButton("IcoSetup"));  // the settings-style button asks for an ad
  Image waiting = Render(w.engine());
  // The flag shows that the request is still waiting, so the picture just taken belongs to the
  // notice and not to the ad itself.
  ASSERT_TRUE(AdManager::_Instance->ShowIntestetial);
  const PixelRect middle{waiting.width / 2 - 40, waiting.height / 2 - 10, waiting.width / 2 + 40,
                         waiting.height / 2 + 10};
  // The area is 80 by 20, or 1600 pixels, so at least an eighth of it has to change.
  EXPECT_GT(DifferentPixels(before, waiting, middle), 200) << "the notice's panel and words";
}

// --- input

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  // Mouse 0 is an ordinary mouse; SDL gives mouse events made from touches a special id of their
  // own.
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// HandleEvent returns true when the panel takes an event and false when the game may have it. The
// same press is sent without and with an ad up, so only the ad can account for the different
// answer.
TEST(AdPanelInput, WhileAnAdIsUpItTakesEveryPressAndItsCloseButtonClosesIt) {
  TestWorld w;
  StartAds(w);
  gl::AdPanelInput input;
  // Both pairs of sizes are equal, so event coordinates can be compared directly with rectangles
  // laid out for 1280 by 720.
  input.SetScreen(1280, 720, 1280, 720);
  EXPECT_FALSE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 640, 400), w.engine()))
      << "no ad up, not on the banner: the game's";
  EXPECT_FALSE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 640, 400), w.engine()));

  w->ads().zenith().ShowInterstitial(AdManager::_Instance->InterstitialAdUnitId);
  ASSERT_TRUE(w->ads().covering());
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 640, 400), w.engine()));
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 640, 400), w.engine()));
  EXPECT_TRUE(w->ads().covering()) << "a press on the ad is a click";
  const Rect c = AdCloseButtonRect(1280, 720);
  const int cx = static_cast<int>(c.x + c.w / 2), cy = static_cast<int>(c.y + c.h / 2);
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, cx, cy), w.engine()));
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, cx, cy), w.engine()));
  EXPECT_FALSE(w->ads().covering());
  std::vector<std::string> log;
  // The sink is set only after the ad has closed and still catches the message: the dismissal is
  // reported in a following frame, not inside HandleEvent.
  w->logSink = [&](const std::string& l) { log.push_back(l); };
  w.Step(2);
  EXPECT_NE(std::find(log.begin(), log.end(), "Interstitial dismissed"), log.end());
}

TEST(AdPanelInput, WhileAnAdIsUpKeysAreItsAndEscapeClosesIt) {
  TestWorld w;
  StartAds(w);
  gl::AdPanelInput input;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  // The same W key is sent again once the ad is up, and then it must be taken. No SetScreen is
  // needed, as keys carry no position.
  EXPECT_FALSE(input.HandleEvent(key, w.engine())) << "no ad up: the game's";
  w->ads().zenith().ShowInterstitial(AdManager::_Instance->InterstitialAdUnitId);
  EXPECT_TRUE(input.HandleEvent(key, w.engine()));
  key.type = SDL_KEYUP;
  EXPECT_TRUE(input.HandleEvent(key, w.engine()));
  EXPECT_TRUE(w->ads().covering());
  // The event's type is still SDL_KEYUP from above, so it is the release of Escape that closes the
  // ad here.
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_TRUE(input.HandleEvent(key, w.engine()));
  EXPECT_FALSE(w->ads().covering());
}

TEST(AdPanelInput, APressOnTheBannerIsTheBannersClick) {
  TestWorld w;
  StartAds(w);
  gl::AdPanelInput input;
  input.SetScreen(1280, 720, 1280, 720);
  auto placed = PlaceAdView(AdPosition::TopCenter, kBannerDesignSize, 1280, 720,
                            AdKeepClearRects(w.engine(), 1280, 720));
  ASSERT_TRUE(placed);
  // Twenty pixels in from the banner's top left corner keeps the point inside it after the
  // fractions are cut off.
  const int x = static_cast<int>(placed->x + 20), y = static_cast<int>(placed->y + 20);
  std::vector<std::string> log;
  w->logSink = [&](const std::string& l) { log.push_back(l); };
  // The banner leaves the game running, yet a press that lands on it is taken from the game in the
  // same way as one on a full-screen ad.
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, x, y), w.engine()));
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, x, y), w.engine()));
  // The click is looked for in the log after one more frame; the sink was set before the press, so
  // it also catches a message sent at once.
  w.Step(1);
  EXPECT_NE(std::find(log.begin(), log.end(), "Banner ad clicked"), log.end());
}

}  // namespace
}  // namespace hh::test
