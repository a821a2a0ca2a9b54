// The ledger that watches the autoplay runs: it must see an item that is nowhere, and two items
// in the hand, and must not mistake a held, a put-back or a not-yet-freed item for a lost one.
#include <gtest/gtest.h>

#include "app/autoplay/ItemLedger.h"
#include "core/VariblesGlobal.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

class ItemLedgerInChapterOne : public ::testing::Test {
 protected:
  void SetUp() override {
    VariblesGlobal::GameMode = 0;
    ASSERT_TRUE(w->LoadSceneNow("game"));
    w.Step(2);
    ledger.Start(w.engine());
    ledger.Check(w.engine());
    ASSERT_TRUE(ledger.faults().empty()) << ledger.faults().front();
  }
  TestWorld w{"", 1};
  ItemLedger ledger;
};

TEST_F(ItemLedgerInChapterOne, AnItemNeitherInTheWorldNorInTheHandIsLost) {
  w.Find("gm_axe")->SetActive(false);
  ledger.Check(w.engine());
  ASSERT_EQ(ledger.faults().size(), 1u);
  EXPECT_NE(ledger.faults()[0].find("\"Axe\" is lost"), std::string::npos) << ledger.faults()[0];
}

TEST_F(ItemLedgerInChapterOne, AnItemInTheHandOrBeingPutBackIsNotLost) {
  w.Find("gm_axe")->SetActive(false);
  VariblesGlobal::SelectObject = "Axe";
  ledger.Check(w.engine());
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::SelectObjectOld = "Axe";  // the frame the hand puts it back
  ledger.Check(w.engine());
  EXPECT_TRUE(ledger.faults().empty()) << ledger.faults().front();
}

TEST_F(ItemLedgerInChapterOne, AMountedWheelIsUsedUpNotLost) {
  w.Find("gm_wheel2")->SetActive(false);
  w->FindAny("NormalCar1_FrontRightWheel")->SetActive(true);
  ledger.Check(w.engine());
  EXPECT_TRUE(ledger.faults().empty()) << ledger.faults().front();
}

TEST_F(ItemLedgerInChapterOne, TwoItemsShownInTheHandAreAFault) {
  // Shown: the models and the hand that carries them switched on.
  for (const char* model : {"FPS_axe", "FPS_saw"})
    for (SceneObject* o = w->FindAny(model); o; o = o->parent()) o->SetActive(true);
  ledger.Check(w.engine());
  ASSERT_FALSE(ledger.faults().empty());
  EXPECT_NE(ledger.faults().back().find("2 items show in the hand"), std::string::npos)
      << ledger.faults().back();
}

}  // namespace
}  // namespace hh::test
