// Every screen in each of the six languages, drawn through the real window: each character on
// screen has a real glyph in the baked fonts, and each text fits inside its box at a readable
// size. A language change rebakes the fonts before the next frame is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/TextTable.h"
#include "core/VariblesGlobal.h"
#include "platform/sdl/UIOverlay.h"
#include "platform/sdl/Utf8.h"
#include "render/RenderTestScene.h"
#include "screens/PanelSetup.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

// A screen as the player sees it: a scene and the presses that open its panel.
struct ScreenCase {
  const char* name;
  const char* scene;
  std::vector<const char*> presses;
  float seconds = 0.1f;  // game time before the picture
};

const ScreenCase kScreens[] = {
    {"Splash", "splash", {}},
    {"ConsentQuestion", "Policy", {}},
    {"ConsentPartners", "Policy", {"BtnPartners"}},
    {"ConsentNotice", "Policy", {"BtnNo"}},
    {"MainMenu", "main", {}},
    {"MainMenuAchievements", "main", {"BtnAchievements"}},
    {"MainMenuLanguages", "main", {"BtnSetting"}},
    {"MenuOne", "1", {}},
    {"DifficultyGhost", "pregame", {"BtnGhost"}},
    {"DifficultyHard", "pregame", {"BtnHard"}},
    {"DifficultyEasy", "pregame", {"BtnEasy"}},
    {"Chapters", "chapters", {}},
    {"CarEnding", "final", {}, 14.0f},
    {"RiverEnding", "final2", {}, 29.0f},
    {"Characters", "infocharacter", {}},
    {"SettingsPanel", "1", {"*settings"}},
};

const char* const kLanguages[] = {"English", "Russian", "German", "Turkish", "Spanish", "Japanese"};

struct Case {
  ScreenCase screen;
  const char* language;
};

std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (const auto& s : kScreens)
    for (const char* l : kLanguages) out.push_back({s, l});
  return out;
}

class ScreensInLanguages : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScreensInLanguages, EveryTextHasItsGlyphsAndFitsItsBox) {
  const Case& c = GetParam();
  TestWorld w;
  w->device().screenWidth = kWidth;
  w->device().screenHeight = kHeight;
  VariblesGlobal::SelectLanguage = c.language;
  VariblesGlobal::MainMenuLoadCols = 1;  // a later showing of the menu: its card shows too
  ASSERT_TRUE(w->LoadSceneNow(c.screen.scene));
  w.Step(2);
  for (const char* press : c.screen.presses) {
    if (std::string(press) == "*settings")
      OpenSettingsPanel(w.engine());
    else
      ASSERT_TRUE(w.Press(press)) << press;
    w.Step(2);
  }
  // Frames, not game seconds: the settings panel holds the game time.
  w.Step(static_cast<int>(c.screen.seconds * 60));
  Render(w.engine());
  Render(w.engine());  // characters noted in the first frame are baked by the second
  const float sw = static_cast<float>(kWidth), sh = static_cast<float>(kHeight);
  const float scale = UILayout::Scale(sw, sh);
  int texts = 0;
  for (SceneObject* o : w->AllObjects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    auto* ui = o->Get<UIElement>();
    if (!ui || ui->text.empty() || (ui->kind != UIKind::Label && ui->kind != UIKind::Button))
      continue;
    ++texts;
    for (char32_t ch : gl::DecodeUtf8(ui->text)) {
      if (ch <= 0x20) continue;
      EXPECT_TRUE(window_->fonts().HasGlyph(ch))
          << o->name() << ": U+" << std::hex << static_cast<int>(ch) << " in \"" << ui->text
          << "\"";
    }
    const Rect r = UILayout::ScreenRect(*ui, sw, sh);
    const float want = ui->fontSize * scale;
    const ImFont* font = window_->fonts().ForSize(want);
    ASSERT_TRUE(font);
    const gl::TextLayout layout = gl::LayoutText(*font, ui->text, want, r.w, r.h, ui->align);
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    EXPECT_LE(widest, r.w + 0.5f) << o->name() << " \"" << ui->text << "\" is wider than its box";
    EXPECT_LE(layout.size * static_cast<float>(layout.lines.size()), r.h + 0.5f)
        << o->name() << " \"" << ui->text << "\" is taller than its box";
    // The layout shrinks a long text; past half its size it no longer reads as designed.
    EXPECT_GE(layout.size, want * 0.45f) << o->name() << " \"" << ui->text << "\" shrank to "
                                         << layout.size << " of " << want << " pixels";
  }
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensInLanguages, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                           return std::string(info.param.screen.name) + info.param.language;
                         });

using LanguageFonts = RenderTest;

TEST_F(LanguageFonts, LanguageChangeRebakesTheGlyphsBeforeTheNextFrame) {
  std::string language = "English";
  window_->FollowLanguage([&] { return language; },
                          [](const std::string& l) {
                            std::set<char32_t> used;
                            for (int i = 0; i < texts::kSlotCount; ++i)
                              if (const char* t = texts::Translation(l, i))
                                for (char32_t ch : gl::DecodeUtf8(t)) used.insert(ch);
                            return std::vector<char32_t>(used.begin(), used.end());
                          });
  TestWorld w;
  BuildRoom(w.engine());
  language = "Russian";
  Render(w.engine());
  EXPECT_FALSE(window_->fonts().HasGlyph(U'ス')) << "not in Russian, nor on screen";
  language = "Japanese";
  Render(w.engine());
  EXPECT_TRUE(window_->fonts().HasGlyph(U'ス')) << "baked before this frame was drawn";
  EXPECT_TRUE(window_->fonts().HasGlyph(U'設'));
  window_->FollowLanguage(nullptr, nullptr);
}

}  // namespace
}  // namespace hh::test
