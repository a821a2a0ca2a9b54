// The shared state's initial values, as at program start.
#include <gtest/gtest.h>

#include <set>

#include "core/VariblesGlobal.h"
#include "varibles_global_fields.h"

namespace hh::test {
namespace {

using V = VariblesGlobal;

TEST(VariblesGlobal, ResetToInitialGivesTheProgramStartValues) {
// Runs once for each field in the list and gives it a value other than its initial one. Dirty is
// chosen by the type of the initial value: 0.4 becomes 7.9, true becomes false and "Test" becomes
// "Testdirty". Without this step, a field that the reset forgot would still hold its start value
// and pass.
#define HH_MAKE_DIRTY(type, name, initial) V::name = Dirty(initial);
  HH_VARIBLES_GLOBAL_FIELDS(HH_MAKE_DIRTY)
#undef HH_MAKE_DIRTY
  V::ResetToInitial();
  EXPECT_EQ(V::Sensitivity, 0.4f);
  EXPECT_TRUE(V::MouseLookControll);
  EXPECT_EQ(V::GameMode, 1);
  EXPECT_EQ(V::SpeedKick, 350.0f);
  EXPECT_EQ(V::Level, 0);
  EXPECT_EQ(V::Achievement1, 0);
  EXPECT_EQ(V::Achievement2, 0);
  EXPECT_EQ(V::Achievement3, 0);
  EXPECT_EQ(V::Achievement4, 0);
  EXPECT_EQ(V::SelectLanguage, "");
  EXPECT_EQ(V::CODEnumberGenerateOpen, "CLOSE");
  EXPECT_EQ(V::infoboxText, "Test");
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_EQ(V::CODEnumberGenerate, "");
  EXPECT_EQ(V::CODEnumber, "");
  EXPECT_EQ(V::BankaEnergyTime, 0.0f);
  EXPECT_EQ(V::game2_meatCoor, Vec3(0));
  EXPECT_FALSE(V::PauseGame);
  EXPECT_FALSE(V::PositionUP);
  EXPECT_FALSE(V::ShowADrewad);
}

// Every field other than the ones with a stated initial value starts at zero, false or "".
TEST(VariblesGlobal, EveryOtherFieldStartsEmpty) {
  V::ResetToInitial();
  // Matched against the field names as text, so a renamed field must be renamed here too.
  const std::set<std::string> stated = {"Sensitivity", "MouseLookControll",      "GameMode",
                                        "SpeedKick",   "CODEnumberGenerateOpen", "infoboxText"};
  int checked = 0;
// type{} is the empty value of the field's own type: 0, false or "". The counter proves that the
// list was really walked. It also makes a new field, or a misspelled name in the set above, change
// the total and fail the test.
#define HH_CHECK_EMPTY(type, name, initial)                 \
  if (!stated.count(#name)) {                               \
    EXPECT_EQ(V::name, type{}) << #name << " is not empty"; \
    ++checked;                                              \
  }
  HH_VARIBLES_GLOBAL_FIELDS(HH_CHECK_EMPTY)
#undef HH_CHECK_EMPTY
  EXPECT_EQ(checked, 43);
}

}  // namespace
}  // namespace hh::test
