// The character screen: one model at a time, the walk parameter set anew on each showing, the
// turntable's angle kept while hidden.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "platform/Components.h"
#include "screens/CharacterInfo.h"

namespace hh::test {
namespace {

class CharacterScreen : public ::testing::Test {
 protected:
  ChInfoModel* Script(const char* model, const char* type) {
    // The cast is unchecked: `type` must name a script on that model whose class derives from
    // ChInfoModel.
    return static_cast<ChInfoModel*>(w->FindAny(model)->FindScript(type));
  }
  // Built anew for each test, so a selection or angle from one test never reaches the next.
  ScreenWorld w{"infocharacter"};
};

TEST_F(CharacterScreen, OpensWithTheGrannyWalkingAndHerCatchCameraHidden) {
  EXPECT_TRUE(w.Shown("GrandMA"));
  EXPECT_FALSE(w.Shown("GrandPA"));
  EXPECT_FALSE(w.Shown("DogGrandPa"));
  EXPECT_FALSE(w.Shown("CameraGrandMA"));
  EXPECT_TRUE(w.Find("GrandMA")->Get<Animator>()->GetBool("walk"));
  EXPECT_EQ(w.Find("GrandMA")->Get<AudioSource>()->volume, 0.0f);
}

TEST_F(CharacterScreen, ExactlyOneModelShowsAfterEachSelectAndNoneAfterSon) {
  const char* models[] = {"GrandMA", "GrandPA", "DogGrandPa"};
  const char* buttons[] = {"BtnGranny", "BtnGrandpa", "BtnDog"};
  for (int i = 0; i < 3; ++i) {
    w.Press(buttons[i]);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(w.Shown(models[j]), i == j) << buttons[i];
  }
  // Called as an operation on InfoMain rather than through a button. It has no model of its own to
  // show, so all three must go.
  w->CallOperation(*w.Find("InfoMain"), "SelectSon");
  for (const char* m : models) EXPECT_FALSE(w.Shown(m));
}

TEST_F(CharacterScreen, NineSecondsTurnAModelOnce) {
  w.StepSeconds(9.0f);
  // A full turn in 9 seconds is 40 degrees a second. The angle is expected near 360, so it must
  // not wrap to 0 there; one degree of slack is 0.025 seconds.
  EXPECT_NEAR(Script("GrandMA", "ChInfoMa")->Yrot, 360.0f, 1.0f);
}

TEST_F(CharacterScreen, DogShownAgainWalksAnewAndKeepsItsAngle) {
  w.Press("BtnDog");
  w.StepSeconds(1.0f);
  auto* dog = Script("DogGrandPa", "ChInfoDog");
  Animator* anim = w.Find("DogGrandPa")->Get<Animator>();
  EXPECT_TRUE(anim->GetBool("isWalking2"));
  EXPECT_TRUE(std::find(w.log.begin(), w.log.end(), "111") != w.log.end());
  const float angle = dog->Yrot;
  w.Press("BtnGranny");
  // Cleared by hand while the dog is hidden, so the true read below can come only from showing it
  // again.
  anim->SetBool("isWalking2", false);
  w.StepSeconds(1.0f);
  w.Press("BtnDog");
  EXPECT_TRUE(anim->GetBool("isWalking2")) << "set anew";
  // A turntable still running while hidden would have added about 40 degrees in that second.
  EXPECT_FLOAT_EQ(dog->Yrot, angle);
}

TEST_F(CharacterScreen, BackLeadsToTheMainMenu) {
  w.Press("BtnBack");
  // The press only requests the scene; the change comes at the end of a frame.
  w.Step(1);
  EXPECT_EQ(w.Scene(), "main");
}

}  // namespace
}  // namespace hh::test
