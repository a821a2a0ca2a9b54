// Where the banner and the rectangle go: their own place when it is clear, else the nearest
// clear one, never over the stick, a button or an icon.
#include <gtest/gtest.h>

#include "ads/AdWorld.h"
#include "platform/AdsLayout.h"
#include "support/CaseNames.h"

namespace hh::test {
namespace {

constexpr float W = 1280, H = 720;

TEST(AdLayout, EachPositionHasItsPlaceAtTheEdgeOrCentre) {
  // The expected numbers follow from this size: the right edge is 1280 - 100 = 1180, the bottom
  // 720 - 50 = 670, and the centre (1280 - 100) / 2 = 590 by (720 - 50) / 2 = 335. y grows
  // downwards from the top.
  const Vec2 s{100, 50};
  struct {
    AdPosition p;
    float x, y;
  } places[] = {{AdPosition::TopLeft, 0, 0},         {AdPosition::TopCenter, 590, 0},
                {AdPosition::TopRight, 1180, 0},     {AdPosition::Centered, 590, 335},
                {AdPosition::CenterLeft, 0, 335},    {AdPosition::CenterRight, 1180, 335},
                {AdPosition::BottomLeft, 0, 670},    {AdPosition::BottomCenter, 590, 670},
                {AdPosition::BottomRight, 1180, 670}};
  for (auto& c : places) {
    const Rect r = AdViewNominalRect(c.p, s, W, H);
    EXPECT_EQ(r.x, c.x) << AdPositionName(c.p);
    EXPECT_EQ(r.y, c.y) << AdPositionName(c.p);
  }
}

TEST(AdLayout, AClearPlaceIsKeptAndACoveredOneMovesToTheNearestClearPlace) {
  const Rect nominal = AdViewNominalRect(AdPosition::TopCenter, kBannerDesignSize, W, H);
  EXPECT_EQ(PlaceAdView(AdPosition::TopCenter, kBannerDesignSize, W, H, {})->y, nominal.y);
  // The label spans y 20 to 80, and the 80-pixel banner at the top runs into it. Moved down to y =
  // 80 the banner touches the label's lower edge, so a shared edge must not count as an overlap.
  const Rect counter{540, 20, 200, 60};  // a label in the banner's way
  auto placed = PlaceAdView(AdPosition::TopCenter, kBannerDesignSize, W, H, {counter});
  ASSERT_TRUE(placed);
  EXPECT_FALSE(Overlaps(*placed, counter));
  EXPECT_EQ(placed->x, nominal.x) << "straight down is nearest";
  EXPECT_EQ(placed->y, 80);
}

TEST(AdLayout, ItShrinksWhenNoFullSizePlaceIsClearAndHidesWhenNoneIs) {
  // Only a band of 60 pixels is free: the 80-pixel banner fits at 0.7 of its size.
  std::vector<Rect> keep = {{0, 60, W, H - 60}};
  // The bottom place lies inside the covered area, so the view must both shrink and travel to the
  // free band at the top. At 0.7 the height is 80 * 0.7 = 56, within the 60 free pixels; the lower
  // bound of 40 is half the full height.
  auto placed = PlaceAdView(AdPosition::BottomCenter, kBannerDesignSize, W, H, keep);
  ASSERT_TRUE(placed);
  EXPECT_LE(placed->h, 60.0f);
  EXPECT_GE(placed->h, 40.0f);
  // With the whole screen to be kept clear, no size fits and the result is empty.
  keep = {{0, 0, W, H}};
  EXPECT_FALSE(PlaceAdView(AdPosition::BottomCenter, kBannerDesignSize, W, H, keep));
}

struct ViewCase {
  const char* name;
  AdPosition position;
  bool banner;
};
void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c.name;
}

class AdLayoutInPlay : public ::testing::TestWithParam<ViewCase> {};

TEST_P(AdLayoutInPlay, NeverCoversTheStickTheButtonsOrTheIcons) {
  TestWorld w;
  ASSERT_TRUE(w.LoadFixture("ads_settings_icon"));
  w.Step(1);
  const auto keep = AdKeepClearRects(w.engine(), W, H);
  // The minimum keeps the overlap loop below from passing merely because few or no rectangles were
  // collected.
  ASSERT_GE(keep.size(), 5u) << "the stick, the crouch icon and its panel, the skull counter, "
                                "the settings button";
  const Vec2 size = GetParam().banner ? kBannerDesignSize : kMRecDesignSize;
  auto placed = PlaceAdView(GetParam().position, size, W, H, keep);
  ASSERT_TRUE(placed);
  for (const Rect& k : keep) EXPECT_FALSE(Overlaps(*placed, k)) << k.x << "," << k.y;
  // A view pushed off the screen would clear every rectangle too, so its bounds are checked as
  // well; the 0.01 allows for float rounding in the sums.
  EXPECT_GE(placed->x, 0);
  EXPECT_GE(placed->y, 0);
  EXPECT_LE(placed->x + placed->w, W + 0.01f);
  EXPECT_LE(placed->y + placed->h, H + 0.01f);
}

std::vector<ViewCase> AllViews() {
  std::vector<ViewCase> v;
  // ViewCase keeps bare pointers into these strings, so they are static to outlive the call. The
  // reserve covers both sizes at every position: a reallocation during the loop could move the
  // strings and leave earlier pointers dangling. This holds for a single call, since another would
  // append to the same vector.
  static std::vector<std::string> names;
  names.reserve(2 * kAdPositionCount);
  for (bool banner : {true, false})
    for (int p = 0; p < kAdPositionCount; ++p) {
      // Each position occurs once per size, so the prefix keeps the names distinct.
      names.push_back(std::string(banner ? "Banner" : "Rectangle") +
                      AdPositionName(static_cast<AdPosition>(p)));
      v.push_back({names.back().c_str(), static_cast<AdPosition>(p), banner});
    }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Ads, AdLayoutInPlay, ::testing::ValuesIn(AllViews()), CaseName());

}  // namespace
}  // namespace hh::test
