// The small display scripts around the view: the breathing camera icon, the pulsing light, the
// hidden model, the typewriter label, the step-sound toggle, the scrolling texture, the turning
// flare holder and the self-removal timer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hand_rig.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "platform/physics/PhysicsComponents.h"
#include "player/IcoCamera.h"
#include "player/LightChange.h"
#include "player/TypeWriterEffect.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// Wraps one or more object definitions in the smallest scene JSON the loader takes. The argument
// is pasted between the brackets unchecked, so it must be valid JSON, with commas between objects
// if there are several.
std::string Scene(const std::string& objects) {
  return R"({"scene": "t", "objects": [)" + objects + "]}";
}

// ---------------------------------------------------------------------------------------------
// Camera icon

TEST(CameraIcon, BreathesBetweenItsBoundsAndNeverStaysBelow140ForMoreThanAFrame) {
  // The icon moves 70 units per second, so its overshoot past a bound depends on the frame length.
  // At 60 fps a frame moves it about 1.17 units, at 24 fps about 2.92, hence one run per rate.
  for (float fps : {60.0f, 30.0f, 24.0f}) {
    SCOPED_TRACE(fps);
    TestWorld w;
    ASSERT_TRUE(w.Load(Scene(R"({"name": "Canvas", "components": {"canvas": {}}})")));
    SceneObject* icon = w->Instantiate("UI/IcoCamera");
    ASSERT_NE(icon, nullptr);
    icon->SetParent(w->Find("Canvas"), false);
    auto* ui = icon->Get<UIElement>();
    const float step = 70.0f / fps;
    int below = 0, longestBelow = 0;
    float smallest = 1e9f, largest = -1e9f;
    // Ten seconds cover several full breaths: 40 units up and 40 down at 70 per second take about
    // 1.14 s. One breath alone would not show that the turn at each end keeps working.
    for (int frame = 0; frame < static_cast<int>(fps) * 10; ++frame) {
      w.Step(1, 1.0f / fps);
      EXPECT_FLOAT_EQ(ui->size.x, ui->size.y);
      const float s = ui->size.x;
      smallest = std::min(smallest, s);
      largest = std::max(largest, s);
      // Counts consecutive frames under 140 and starts again at zero once the size is back. The
      // longest run must be 1, meaning the frame after an undershoot has already recovered.
      below = s < 140.0f ? below + 1 : 0;
      longestBelow = std::max(longestBelow, below);
    }
    EXPECT_LE(longestBelow, 1);
    // Each bound may be passed by one frame's movement, because the direction turns after the
    // limit is crossed. The extra 0.001 absorbs float rounding.
    EXPECT_GE(smallest, 140.0f - step - 1e-3f);
    EXPECT_LE(largest, 180.0f + step + 1e-3f);
    EXPECT_LT(smallest, 141.0f);  // it does come down ...
    EXPECT_GT(largest, 179.0f);   // ... and go up
  }
}

TEST(CameraIcon, TakesAbout70UnitsPerSecond) {
  TestWorld w;
  ASSERT_TRUE(
      w.Load(Scene(R"({"name": "Ico", "components": {"ui": {"kind": "image", "size": [140, 140]}},
                "scripts": [{"type": "IcoCamera"}]})")));
  // Four frames of 0.125 s add 8.75 each, so Size goes from 140 to 175. These values are exact in
  // binary, which allows exact comparison.
  w.StepSeconds(0.5f, 0.125f);
  auto* ico = static_cast<IcoCamera*>(Any(w, "Ico")->FindScript("IcoCamera"));
  EXPECT_FLOAT_EQ(ico->Size, 175.0f);
  EXPECT_FLOAT_EQ(ico->SizePlus, 8.75f);
  // The element lags one step behind the script: 175 - 8.75 = 166.25. Adding the step before
  // writing the size would make this 175.
  EXPECT_FLOAT_EQ(Any(w, "Ico")->Get<UIElement>()->size.x, 166.25f);  // set before the step
}

// ---------------------------------------------------------------------------------------------
// Pulsing light

TEST(PulsingLight, GreyAtEachEightSecondsBlackInBetween) {
  // The lamp starts red, so equal red, green and blue values show that the script replaces the
  // colour instead of dimming it. Expected grey is 0.5 minus half the distance in seconds to the
  // nearest multiple of 8, and not below 0: at 8.75 s that is 0.5 - 0.375 = 0.125.
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Lamp", "components": {"light": {"color": [1, 0, 0, 1]}},
                                "scripts": [{"type": "LightChange"}]})")));
  auto* light = Any(w, "Lamp")->Get<Light>();
  auto* script = static_cast<LightChange*>(Any(w, "Lamp")->FindScript("LightChange"));
  // (seconds since start, grey level)
  for (auto [t, grey] : std::vector<std::pair<float, float>>{{0.25f, 0.375f},
                                                             {0.5f, 0.25f},
                                                             {1.0f, 0.0f},
                                                             {4.0f, 0.0f},
                                                             {7.0f, 0.0f},
                                                             {7.5f, 0.25f},
                                                             {8.0f, 0.5f},
                                                             {8.75f, 0.125f},
                                                             {16.0f, 0.5f}}) {
    SCOPED_TRACE(t);
    // One world runs through the whole table, so each row steps just the time since the previous
    // row. Rows must stay in rising order and on multiples of 0.25 s, or the time check below
    // fails.
    w.StepSeconds(t - static_cast<float>(w->time().time), 0.25f);
    ASSERT_FLOAT_EQ(static_cast<float>(w->time().time), t);
    EXPECT_NEAR(light->color.r, grey, 1e-5f);
    EXPECT_NEAR(light->color.g, grey, 1e-5f);
    EXPECT_NEAR(light->color.b, grey, 1e-5f);
    EXPECT_FLOAT_EQ(light->color.a, 1.0f);
    EXPECT_EQ(script->lerpedColor, light->color);
  }
}

// ---------------------------------------------------------------------------------------------
// Hidden model

TEST(HiddenModel, SwitchesOffTheMeshButKeepsCollidersAndScripts) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Zone",
      "components": {"mesh": {"shape": "box"}, "collider": {"isTrigger": true}},
      "scripts": [{"type": "NoRender"}, {"type": "Destroy", "fields": {"DestroyTimer": 100}}]})")));
  w.Step(1);
  SceneObject* zone = Any(w, "Zone");
  EXPECT_FALSE(zone->Get<MeshRenderer>()->enabled);
  EXPECT_TRUE(zone->Get<Collider>()->enabled());
  EXPECT_TRUE(zone->activeInHierarchy());
  // The first frame plus 100.5 s passes the 100 s timer, so the object's disappearance proves that
  // its scripts kept running after the mesh was switched off.
  w.StepSeconds(100.5f, 0.25f);  // the other script still runs
  EXPECT_EQ(w->FindAny("Zone"), nullptr);
}

TEST(HiddenModel, AnObjectWithoutAMeshIsLeftAlone) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Empty", "scripts": [{"type": "NoRender"}]})")));
  w.Step(2);
  EXPECT_TRUE(Active(w, "Empty"));
}

// ---------------------------------------------------------------------------------------------
// Typewriter

// The label's values frame by frame, as runs of (text, frames).
std::vector<std::pair<std::string, int>> TypeRuns(const std::string& fullTextJson, int frames,
                                                  float dt, const std::string& initial = "") {
  TestWorld w;
  EXPECT_TRUE(w.Load(Scene(R"({"name": "Caption",
      "components": {"ui": {"kind": "label", "text": ")" +
                           initial + R"("}},
      "scripts": [{"type": "TypeWriterEffect",
                   "fields": {"delay": 0.5, "fullText": )" +
                           fullTextJson + "}}]}")));
  std::vector<std::pair<std::string, int>> runs;
  auto* ui = Any(w, "Caption")->Get<UIElement>();
  for (int i = 0; i < frames; ++i) {
    w.Step(1, dt);
    // A frame with unchanged text lengthens the current run, and a change opens a new one. The run
    // lengths therefore add up to the number of frames.
    if (runs.empty() || runs.back().first != ui->text)
      runs.push_back({ui->text, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

TEST(Typewriter, AbcShowsEmptyThenAThenAbForDelayEachAndStopsOnAb) {
  // 0.5 s delay at 0.125 s frames: four frames per step.
  const std::vector<std::pair<std::string, int>> expected = {{"", 4}, {"a", 4}, {"ab", 32}};
  EXPECT_EQ(TypeRuns(R"("abc")", 40, 0.125f), expected);
}

TEST(Typewriter, CountsCharactersNotBytes) {
  // Each Cyrillic letter takes two bytes in UTF-8 and each Japanese one three. Cutting by bytes
  // would give more runs and broken letters between them.
  const std::vector<std::pair<std::string, int>> cyrillic = {
      {"", 4}, {"\xD0\xB0", 4}, {"\xD0\xB0\xD0\xB1", 12}};
  EXPECT_EQ(TypeRuns(R"("\u0430\u0431\u0432")", 20, 0.125f), cyrillic);
  const auto japanese = TypeRuns(R"("\u3042\u308a\u304c\u3068\u3046")", 40, 0.125f);
  // Five characters give five runs: the empty text, then one to four characters. The fifth
  // character does not appear.
  ASSERT_EQ(japanese.size(), 5u);
  EXPECT_EQ(japanese.back().first, "\xE3\x81\x82\xE3\x82\x8A\xE3\x81\x8C\xE3\x81\xA8");
}

TEST(Typewriter, ShortTextsNeverShowTheirLastCharacter) {
  struct Case {
    std::string json;
    std::vector<std::pair<std::string, int>> runs;
  };
  // The label starts as "keep", which tells a script that leaves the text alone from one that
  // writes an empty string. With "x" the empty prefix is both the first and the last text shown,
  // so it stays for all 12 frames.
  for (const Case& c : std::vector<Case>{
           {R"("")", {{"keep", 12}}},  // nothing to reveal: the label is left as it was
           {R"("x")", {{"", 12}}},
           {R"("xy")", {{"", 4}, {"x", 8}}},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(TypeRuns(c.json, 12, 0.125f, "keep"), c.runs);
  }
}

TEST(Typewriter, WaitsGameTimeSoAPauseHoldsIt) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Caption", "components": {"ui": {"kind": "label"}},
      "scripts": [{"type": "TypeWriterEffect", "fields": {"delay": 0.5, "fullText": "abcd"}}]})")));
  // Four frames show the empty text, so the fifth is the first one with "a". Its delay still has
  // most of its time to run when the pause begins.
  w.Step(5, 0.125f);
  auto* ui = Any(w, "Caption")->Get<UIElement>();
  ASSERT_EQ(ui->text, "a");
  w->time().timeScale = 0.0f;
  // Forty frames would be 5 s of running time, enough to finish the text. The unchanged "a" shows
  // that the wait follows scaled time.
  w.Step(40, 0.125f);
  EXPECT_EQ(ui->text, "a");
  w->time().timeScale = 1.0f;
  // "a" has had one of its four frames before the pause. Three more complete it and the fourth
  // shows "ab", so the wait resumes where it stopped.
  w.Step(4, 0.125f);
  EXPECT_EQ(ui->text, "ab");
  auto* script = static_cast<TypeWriterEffect*>(Any(w, "Caption")->FindScript("TypeWriterEffect"));
  EXPECT_EQ(script->currentText, "ab");
}

// ---------------------------------------------------------------------------------------------
// Step sounds

TEST(StepSoundToggle, PlaysWhileAnAxisIsHeldAndStopsOtherwise) {
  struct Case {
    float horizontal, vertical;
    bool playing;
  };
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Steps",
      "components": {"audio": {"clip": "steps", "loop": true}},
      "scripts": [{"type": "StepSounds"}]})")));
  auto* audio = Any(w, "Steps")->Get<AudioSource>();
  // The rows share one world, so the order matters: silent rows between held ones test stopping as
  // well as starting. The row -1, 1 would fail if the axes were added together, and 0.01 shows
  // that there is no dead zone.
  for (const Case& c : std::vector<Case>{{0, 0, false},
                                         {1, 0, true},
                                         {0, 0, false},
                                         {0, -0.5f, true},
                                         {-1, 1, true},
                                         {0.01f, 0, true},
                                         {0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.horizontal << ", " << c.vertical);
    w->input().SetAxis("Horizontal", c.horizontal);
    w->input().SetAxis("Vertical", c.vertical);
    w.Step(1);
    EXPECT_EQ(audio->isPlaying(), c.playing);
  }
}

TEST(StepSoundToggle, AHeldAxisDoesNotRestartTheClipEveryFrame) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Steps",
      "components": {"audio": {"clip": "steps", "loop": true}},
      "scripts": [{"type": "StepSounds"}]})")));
  auto* audio = Any(w, "Steps")->Get<AudioSource>();
  w->input().SetAxis("Vertical", 1);
  w.Step(1);
  // The start time is what gives a restart away. Calling play again on each frame would still
  // report the clip as playing, but would move this value.
  const double started = audio->playStartTime_;
  w.Step(30);
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_EQ(audio->playStartTime_, started);
}

TEST(StepSoundToggle, TheOnScreenStickAloneDoesNotCount) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Steps",
      "components": {"audio": {"clip": "steps", "loop": true}},
      "scripts": [{"type": "StepSounds"}]})")));
  // The override feeds the stick value and leaves both named axes at zero, so a script reading the
  // combined movement input would start the sound here.
  w->input().stickOverride = true;
  w->input().stickValue = Vec2(0, 1);
  w.Step(3);
  EXPECT_FALSE(Any(w, "Steps")->Get<AudioSource>()->isPlaying());
}

// ---------------------------------------------------------------------------------------------
// Scrolling texture and turning flare holder

Vec2 OffsetAfterOneSecond(float fps) {
  TestWorld w;
  EXPECT_TRUE(w.Load(Scene(R"({"name": "Water", "components": {"mesh": {"shape": "plane"}},
      "scripts": [{"type": "UvScrollingAnimation", "fields": {"UvSpeed": [0.25, -0.5]}}]})")));
  // Runs as many frames as fit in one second, so both calls cover equal time and differ in frame
  // count alone.
  w.Step(static_cast<int>(fps), 1.0f / fps);
  return Any(w, "Water")->Get<MeshRenderer>()->textureOffset;
}

TEST(ScrollingTexture, StepsPerFrameSoSixtyFramesPerSecondRunTwiceAsFastAsThirty) {
  const Vec2 at60 = OffsetAfterOneSecond(60);
  const Vec2 at30 = OffsetAfterOneSecond(30);
  // The speed is added once per frame without the frame time: 60 x 0.25 = 15, against 30 x 0.25 =
  // 7.5. The offset is also not wrapped into 0 to 1.
  EXPECT_FLOAT_EQ(at60.x, 15.0f);
  EXPECT_FLOAT_EQ(at60.y, -30.0f);
  EXPECT_FLOAT_EQ(at30.x, 7.5f);
  EXPECT_FLOAT_EQ(at30.y, -15.0f);
}

TEST(FlareHolder, TurnsAboutItsOwnAxesYawThenPitchThenRoll) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Flare", "rotation": [0, 90, 0],
      "scripts": [{"type": "RotateFlareHolder"}]})")));
  w.Step(1, 0.25f);
  // In 0.25 s the holder turns -15 degrees in yaw, -7.5 in pitch and -3 in roll, or 60, 30 and 12
  // degrees per second. Each turn is multiplied on the right, which makes it act about the
  // object's own axes after the starting rotation.
  const Quat expected = EulerToQuat({0, 90, 0}) * EulerToQuat({0, -15, 0}) *
                        EulerToQuat({-7.5f, 0, 0}) * EulerToQuat({0, 0, -3});
  const Quat q = Any(w, "Flare")->localRotation();
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_GT(std::abs(glm::dot(q, expected)), 1.0f - 1e-6f);
  // A different order gives a different pose, so the order above is what was checked.
  const Quat other = EulerToQuat({0, 90, 0}) * EulerToQuat({-7.5f, 0, 0}) *
                     EulerToQuat({0, -15, 0}) * EulerToQuat({0, 0, -3});
  // Swapping yaw and pitch moves the pose by about 2 degrees, which puts the dot product near
  // 0.99985, well clear of both tolerances.
  EXPECT_LT(std::abs(glm::dot(q, other)), 1.0f - 1e-5f);
}

TEST(FlareHolder, StandsStillWhileTheGameIsPaused) {
  TestWorld w;
  ASSERT_TRUE(w.Load(Scene(R"({"name": "Flare", "scripts": [{"type": "RotateFlareHolder"}]})")));
  // Time is stopped before the first frame, so the rotation must still be the identity, whose w is
  // 1.
  w->time().timeScale = 0.0f;
  w.Step(10);
  const Quat q = Any(w, "Flare")->localRotation();
  EXPECT_FLOAT_EQ(q.w, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Self-removal timer

TEST(SelfRemoval, RemovesTheObjectInTheFrameItsTimerRunsOut) {
  struct Case {
    float timer;
    int framesAlive;  // at 0.125 s per frame
  };
  // Zero and negative timers remove the object in the first frame, not while loading. A 0.5 s
  // timer runs out in the fourth frame of 0.125 s, leaving three frames alive.
  for (const Case& c : std::vector<Case>{{0.0f, 0}, {-1.0f, 0}, {0.125f, 0}, {0.5f, 3}}) {
    SCOPED_TRACE(c.timer);
    TestWorld w;
    ASSERT_TRUE(w.Load(Scene(R"({"name": "Puff", "children": [{"name": "PuffChild"}],
        "scripts": [{"type": "Destroy", "fields": {"DestroyTimer": )" +
                             std::to_string(c.timer) + "}}]}")));
    // The reference turns false once the object is gone, so it can be tested after the removal,
    // when a plain pointer would dangle.
    const ObjectRef puff = Any(w, "Puff")->ref();
    w.Step(c.framesAlive, 0.125f);
    EXPECT_TRUE(puff) << "still there after " << c.framesAlive << " frames";
    w.Step(1, 0.125f);
    EXPECT_FALSE(puff);
    // Removing the parent must take its child along, although the child has no timer of its own.
    EXPECT_EQ(w->FindAny("PuffChild"), nullptr);
  }
}

}  // namespace
}  // namespace hh::test
