// --set NAME=VALUE read by each field type of the shared state, and nothing changed when a
// setting is refused.
#include <gtest/gtest.h>

#include "app/runner/SharedStateSetting.h"
#include "core/VariblesGlobal.h"

namespace hh::test {
namespace {

// The settings land in static fields that outlive a test, so they are reset on both sides: before,
// for known starting values, and after, so later tests in the same process see none of these
// changes.
struct SharedStateSetting : ::testing::Test {
  void SetUp() override { VariblesGlobal::ResetToInitial(); }
  void TearDown() override { VariblesGlobal::ResetToInitial(); }
  std::string error;
};

TEST_F(SharedStateSetting, EachFieldTypeTakesItsValue) {
  EXPECT_TRUE(ApplySharedStateSetting("BadEndNumber=0", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("SpeedKick=750.5", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("PauseGame=true", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("MouseLookControll=0", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("SelectObject=canoePaddle", error)) << error;
  // An empty value is valid for a text field and clears it.
  EXPECT_TRUE(ApplySharedStateSetting("infoboxText=", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("game2_meatCoor=1.5,0,-2", error)) << error;
  EXPECT_TRUE(ApplySharedStateSetting("Death=-3", error)) << error;
  EXPECT_EQ(VariblesGlobal::BadEndNumber, 0);
  EXPECT_FLOAT_EQ(VariblesGlobal::SpeedKick, 750.5f);
  EXPECT_TRUE(VariblesGlobal::PauseGame);
  EXPECT_FALSE(VariblesGlobal::MouseLookControll);
  EXPECT_EQ(VariblesGlobal::SelectObject, "canoePaddle");
  EXPECT_EQ(VariblesGlobal::infoboxText, "");
  EXPECT_EQ(VariblesGlobal::game2_meatCoor, Vec3(1.5f, 0, -2));
  EXPECT_EQ(VariblesGlobal::Death, -3);
}

TEST_F(SharedStateSetting, ATextValueKeepsEveryCharacterAfterTheFirstEqualsSign) {
  // Splitting at the last equals sign instead would look for a field called "infoboxText=a".
  EXPECT_TRUE(ApplySharedStateSetting("infoboxText=a=b c", error)) << error;
  EXPECT_EQ(VariblesGlobal::infoboxText, "a=b c");
}

TEST_F(SharedStateSetting, ARefusedValueChangesNothing) {
  // Starts from values unlike those in the setting, so a partial write would show: storing 1 and 2
  // before failing on "x" would leave (1, 2, 6).
  VariblesGlobal::game2_meatCoor = Vec3(4, 5, 6);
  EXPECT_FALSE(ApplySharedStateSetting("game2_meatCoor=1,2,x", error));
  EXPECT_EQ(VariblesGlobal::game2_meatCoor, Vec3(4, 5, 6));
  EXPECT_FALSE(ApplySharedStateSetting("SpeedKick=nan", error));
  // 350 is the value SetUp's reset gives this field, so the refused "nan" left it alone.
  EXPECT_FLOAT_EQ(VariblesGlobal::SpeedKick, 350.0f);
  EXPECT_NE(error.find("SpeedKick"), std::string::npos) << "the message names the field";
}

}  // namespace
}  // namespace hh::test
