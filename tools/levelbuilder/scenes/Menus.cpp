// The screens before play: the title card, the consent screen, the main menu (the scenes "main"
// and "1" are the same menu), the difficulty screen and the chapter screen. Everything is laid
// out on the 1280 x 720 design screen, centre anchored unless said otherwise (see MenuParts.h).
//
//   main menu:           HOLLOW HOUSE
//        granny    [      START      ]    grandpa
//                  [    SETTINGS     ]       dog
//   [ACHIEVEMENTS] [CHARACTERS] [RATE IT] [PRIVACY]          ver.
#include "Atmosphere.h"
#include "MenuParts.h"

namespace lb {

namespace {

// An anchor is a fraction of the parent, so (0.5, 0.5) is its middle. Offsets then count in design
// units from there with y pointing up: the titles sit at y = 270 and the bottom row of the main
// menu at y = -290.
const V2 kMid{0.5, 0.5};
// The screens stand on the renderer's clear colour: a full-screen backdrop would cost one more
// pass over every pixel on a phone's (or the software driver's) fill rate.
const RGB kNoBack{0, 0, 0, 0};

// With the default y of 270 the 100-unit-high box covers 220 to 320, which stays inside the 360
// units between the centre and the top edge. Only the splash passes its own y.
Obj Title(const std::string& name, const std::string& text, double y = 270) {
  return UiLabel(name, kMid, {0, y}, {1000, 100}, text, 64, kGold);
}

}  // namespace

Scene BuildSplash() {
  Scene s("splash");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(Object("Splash").Script("SPLASH"));
  s.Add(MenuCanvas().Child(UiFullPanel("SplashBack", kNoBack)
                               .Child(Title("SplashTitle", "HOLLOW HOUSE", 40))
                               .Child(UiLabel("SplashLine", kMid, {0, -50}, {900, 50},
                                              "a country-house escape", 28, kInk))));
  return s;
}

Scene BuildPolicy() {
  Scene s("Policy");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(
      Object("PolicyScreen")
          .Script("UI_policy", {{"Panel1", "Panel1"}, {"Panel2", "Panel2"}, {"Panel3", "Panel3"}}));
  // Buttons name their target object by this string, so it must stay equal to the name given to
  // the object that carries UI_policy above. Operation names are plain strings too, and the
  // compiler checks neither. Spell them exactly as the script expects.
  const std::string on = "PolicyScreen";
  // The button pairs sit at x = -170 and 170 with a width of 300, which leaves a gap of 40 in the
  // middle. The lower pair reaches down to -240 - 28 = -268, just inside the panel's lower edge at
  // -280.
  Obj panel1 =
      UiPanel("Panel1", kMid, {0, 0}, {980, 560}, kPanelBack)
          .Child(UiLabel("ConsentTitle", kMid, {0, 210}, {900, 70}, "YOUR PRIVACY", 44, kGold))
          .Child(UiLabel("ConsentQuestion", kMid, {0, 70}, {880, 180},
                         "Hollow House is free because it shows ads.\nMay our partners show you "
                         "ads that suit your interests?",
                         30))
          .Child(UiButton("BtnYes", kMid, {-170, -150}, {300, 90}, "YES", {{on, "btnYes"}}))
          .Child(UiButton("BtnNo", kMid, {170, -150}, {300, 90}, "NO", {{on, "btnNo"}}, kButtonDim))
          .Child(UiButton("BtnPartners", kMid, {-170, -240}, {300, 56}, "Our partners",
                          {{on, "btnShowParntners"}}, kButtonDim, 24))
          .Child(UiButton("BtnPolicyWeb", kMid, {170, -240}, {300, 56}, "Privacy policy",
                          {{on, "btnPolicyWeb"}}, kButtonDim, 24));
  Obj panel2 =
      UiPanel("Panel2", kMid, {0, 0}, {980, 560}, kPanelBack)
          .Child(UiLabel("PartnersTitle", kMid, {0, 210}, {900, 70}, "OUR PARTNERS", 44, kGold))
          .Child(UiLabel("PartnersList", kMid, {0, 30}, {880, 260},
                         "Ad mediation network\nSecond ad network\nTheir measurement partners", 30))
          .Child(UiButton("BtnPanel2Back", kMid, {0, -210}, {300, 80}, "BACK",
                          {{on, "btnPanel2Back"}}));
  Obj panel3 = UiPanel("Panel3", kMid, {0, 0}, {980, 560}, kPanelBack)
                   .Child(UiLabel("NoticeTitle", kMid, {0, 210}, {900, 70}, "THANK YOU", 44, kGold))
                   .Child(UiLabel("NoticeText", kMid, {0, 50}, {880, 220},
                                  "You will still see ads, but they will not be chosen by your "
                                  "interests.",
                                  30))
                   .Child(UiButton("BtnPanel3Agree", kMid, {-170, -190}, {300, 90}, "OK",
                                   {{on, "btnPanel3Agree"}}))
                   .Child(UiButton("BtnPanel3Back", kMid, {170, -190}, {300, 90}, "BACK",
                                   {{on, "btnPanel3Back"}}, kButtonDim));
  // The three panels share one position and size, so only one can sensibly be seen at a time.
  // Nothing here makes any of them inactive; the choice is left to UI_policy, which receives their
  // names as its fields. Renaming a panel means changing that field value as well.
  s.Add(MenuCanvas().Child(
      UiFullPanel("PolicyBack", kNoBack).Child(panel1).Child(panel2).Child(panel3)));
  return s;
}

namespace {

// Child changes the object it is called on, which is why the results of the calls below can be
// dropped and p returned at the end.
Obj AchievementsPanel() {
  Obj p = UiFullPanel("PanelAchievements", {0.04, 0.035, 0.03, 0.97}).Script("PanelAchievements");
  p.Child(Title("AchievementsTitle", "ACHIEVEMENTS"));
  for (int i = 1; i <= 4; ++i) {
    // Rows count from 1, so they land at y = 70, -30, -130 and -230, and the same number ends the
    // names of the tick and the label (Acheck1, TextAchive1). The labels are created with empty
    // text.
    const double y = 170 - 100 * i;
    const std::string n = std::to_string(i);
    p.Child(UiImage("Acheck" + n, kMid, {-400, y}, {64, 64}, {0.25, 0.5, 0.2}, "check_on"));
    p.Child(UiLabel("TextAchive" + n, kMid, {40, y}, {760, 80}, "", 34));
  }
  // The click goes to the MainMenu object, not to the panel's own script, so this panel works only
  // in a scene that has an object of that name.
  p.Child(UiButton("BtnCloseAchievements", kMid, {0, -280}, {300, 80}, "OK",
                   {{"MainMenu", "HideAchivements"}}));
  return p;
}

Obj LanguagePanel() {
  struct Choice {
    const char* button;
    const char* text;
    const char* op;
  };
  // The order of this table is the order on screen, two to a row. The loop below runs to a fixed
  // 6, so a new language needs that bound changed too.
  const Choice choices[] = {
      {"BtnEnglish", "English", "aEnglish"}, {"BtnRussian", "Русский", "aRussian"},
      {"BtnGerman", "Deutsch", "aGerman"},   {"BtnTurkish", "Türkçe", "aTurkish"},
      {"BtnSpanish", "Español", "aSpanish"}, {"BtnJapanese", "日本語", "aJapanese"}};
  Obj p = UiFullPanel("PanelLanguage", {0.04, 0.035, 0.03, 0.97}).Script("ChangeLanguage");
  p.Child(Title("LanguageTitle", "LANGUAGE"));
  for (int i = 0; i < 6; ++i) {
    // Even entries go left and odd ones right, and the integer division i / 2 gives the row. Entry
    // 3 (Turkish) gets x = 200 and y = 130 - 110 * 1 = 20. Rows are 110 apart and buttons 90 high,
    // so 20 units stay free between them.
    const double x = i % 2 == 0 ? -200 : 200;
    const double y = 130 - 110 * (i / 2);
    p.Child(UiButton(choices[i].button, kMid, {x, y}, {340, 90}, choices[i].text,
                     {{"PanelLanguage", choices[i].op}}));
  }
  p.Child(UiButton("BtnLanguageBack", kMid, {0, -270}, {300, 80}, "BACK",
                   {{"PanelLanguage", "BackButon"}}, kButtonDim));
  return p;
}

// The card that greets a player coming back to the menu (hidden on the first showing).
Obj WelcomeBackPanel() {
  // The policy scene has a Panel2 as well, but the two never share a scene. Both buttons here call
  // the MainMenu object, as the achievements panel does.
  return UiPanel("Panel2", kMid, {0, -20}, {700, 320}, kPanelBack)
      .Child(UiLabel("Panel2Text", kMid, {0, 60}, {640, 140},
                     "Did you enjoy the escape?\nA rating helps us a lot.", 32))
      .Child(UiButton("BtnPanel2Rate", kMid, {-150, -90}, {260, 80}, "RATE",
                      {{"MainMenu", "RateGame"}}))
      .Child(UiButton("BtnPanel2Close", kMid, {150, -90}, {260, 80}, "LATER",
                      {{"MainMenu", "HidePanel2"}}, kButtonDim));
}

}  // namespace

// The name is the only thing that differs between the scenes built here, so any change to the
// layout reaches all of them.
Scene BuildMainMenu(const std::string& name) {
  Scene s(name);
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(Object("MainMenu").Script("StartUiMain"));
  s.Add(MenuAmbience());
  // Buttons below call this object. START lists two operations, StartGame and then loadscnes1,
  // while the others have one. With the shifts described below, at the design size granny goes
  // from x = -130 to -130 - 320 = -450, grandpa from 780 to 460, and the dog from y = 170 to 170 -
  // 360 = -190.
  const std::string on = "MainMenu";
  // The pictures start a quarter screen width to the right (the old people) and half a screen
  // height up (the dog); the menu's start moves them into place for the screen's size.
  Obj back =
      UiFullPanel("MenuBack", kNoBack)
          .Child(
              UiImage("ImageBG_granny", kMid, {-130, -30}, {220, 330}, {0.45, 0.25, 0.3}, "granny"))
          .Child(UiImage("ImageBG_grandpa", kMid, {780, -30}, {220, 330}, {0.25, 0.3, 0.42},
                         "grandpa"))
          .Child(UiImage("GermanDog", kMid, {300, 170}, {190, 110}, {0.35, 0.27, 0.18}, "dog"))
          .Child(Title("MenuTitle", "HOLLOW HOUSE"))
          .Child(UiButton("BtnStart", kMid, {0, 40}, {380, 100}, "START",
                          {{on, "StartGame"}, {on, "loadscnes1"}}, kButtonBack, 44, "TextStart"))
          .Child(UiButton("BtnSetting", kMid, {0, -80}, {380, 80}, "SETTINGS",
                          {{on, "ShowLanguagePanel"}}, kButtonDim, 34, "TextSetting"));
  // Columns: object name, caption, operation on MainMenu.
  const char* row[][3] = {{"BtnAchievements", "ACHIEVEMENTS", "ShowAchivments"},
                          {"BtnCharacters", "CHARACTERS", "infoCharacters"},
                          {"BtnRate", "RATE IT", "RateGame"},
                          {"BtnPolicy", "PRIVACY", "ShowPolicy"}};
  // The centres come out at -435, -145, 145 and 435, symmetric about the middle, with 20 units
  // between the 270-wide buttons. The 290.0 makes the sum a double; a plain int variable inside
  // the braces would be a narrowing conversion, which C++ rejects.
  for (int i = 0; i < 4; ++i)
    back.Child(UiButton(row[i][0], kMid, {-435 + 290.0 * i, -290}, {270, 70}, row[i][1],
                        {{on, row[i][2]}}, kButtonDim, 26));
  // Anchored to the top right corner, so negative offsets lead inwards: the right edge ends 90 -
  // 75 = 15 units from the side of the screen.
  back.Child(UiButton("BtnExit", {1, 1}, {-90, -50}, {150, 60}, "EXIT", {{on, "ExitApp"}},
                      kButtonDim, 26));
  back.Child(UiLabel("TextVersion", {1, 0}, {-120, 30}, {220, 36}, "", 20, {0.6, 0.58, 0.54}));
  s.Add(MenuCanvas()
            .Child(back)
            .Child(WelcomeBackPanel())
            .Child(AchievementsPanel())
            .Child(LanguagePanel()));
  return s;
}

Scene BuildPregame() {
  Scene s("pregame");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  s.Add(Object("Pregame").Script("pregame"));
  s.Add(MenuAmbience());
  const std::string on = "Pregame";
  Obj back = UiFullPanel("PregameBack", kNoBack);
  // The title here and the description further down start empty; this scene fixes only their
  // names, places and styles.
  back.Child(UiLabel("TextTitle", kMid, {0, 260}, {1000, 90}, "", 56, kGold));
  // The first three strings are object names and op is the operation called on Pregame. Only text
  // is seen by the player, so it may differ from the names, as "Heavy" does for Hard.
  struct Choice {
    const char* button;
    const char* tick;
    const char* label;
    const char* text;
    const char* op;
    double x;
  };
  const Choice choices[] = {
      {"BtnGhost", "Ghost", "TextGhost", "Ghost", "SelectGhost", -450},
      {"BtnEasy", "Easy", "TextEasy", "Easy", "SelectEasy", -150},
      {"BtnClassic", "Classic", "TextClassic", "Classic", "SelectClassic", 150},
      {"BtnHard", "Hard", "TextHard", "Heavy", "SelectHard", 450}};
  for (const auto& c : choices) {
    // The tick box sits in the button's left end, the name beside it.
    Obj b = UiButton(c.button, kMid, {c.x, 90}, {280, 100}, "", {{on, c.op}}, kButtonDim);
    // Classic is the choice shown ticked at the start. The conversion to std::string matters:
    // comparing the const char* with a literal would compare addresses, not characters.
    b.Child(UiImage(c.tick, {0, 0.5}, {45, 0}, {50, 50}, {0.85, 0.82, 0.75},
                    std::string(c.tick) == "Classic" ? "check_on" : "check_off"));
    // Measured from the button's left edge, the tick covers 20 to 70 and this label 75 to 265 of
    // 280, so the two do not touch. The button's own caption is left empty for that reason.
    b.Child(UiLabel(c.label, {0.5, 0.5}, {30, 0}, {190, 80}, c.text, 32));
    back.Child(b);
  }
  back.Child(UiLabel("TextDesc", kMid, {0, -60}, {1000, 130}, "", 32));
  back.Child(UiButton("BtnStartGame", kMid, {0, -230}, {380, 100}, "START", {{on, "StartGame"}},
                      kButtonBack, 44, "TextStart"));
  s.Add(MenuCanvas().Child(back));
  return s;
}

Scene BuildChapters() {
  Scene s("chapters");
  s.Add(TextTableFiller());
  s.Add(AdBootstrap());
  // The field value is the name of the overlay built at the end of this function; the two must
  // change together.
  s.Add(Object("Chapters").Script("selectchapter", {{"loadingscreen", "LoadingScreen"}}));
  s.Add(MenuAmbience());
  const std::string on = "Chapters";
  Obj back = UiFullPanel("ChaptersBack", kNoBack);
  back.Child(Title("ChaptersTitle", "CHAPTERS"));
  back.Child(UiButton("BtnChapter1", kMid, {0, 120}, {560, 100}, "CHAPTER 1", {{on, "Chapter1"}}));
  // The night button calls the operation named Chapter2, while the button captioned CHAPTER 2
  // below does not go through the Chapters object at all. Follow the operation names here, not the
  // captions.
  back.Child(UiButton("BtnChapter1Night", kMid, {0, 0}, {560, 100}, "CHAPTER 1 · NIGHT",
                      {{on, "Chapter2"}}));
  // The second chapter's scene is entered only through this button of the scene data.
  back.Child(UiButton("BtnChapter2", kMid, {0, -120}, {560, 100}, "CHAPTER 2",
                      {{"BtnChapter2", "LoadScene"}})
                 .Script("SceneButton", {{"Scene", "game2"}}));
  back.Child(UiButton("BtnPrivacy", {0.5, 0}, {0, 50}, {300, 56}, "Privacy policy",
                      {{on, "privacy_link"}}, kButtonDim, 24));
  // Starts inactive, so the chapter list shows first. Its colour has an alpha of 1, so once shown
  // it hides the list behind it, and its BACK button calls the Chapters object.
  Obj loading = UiFullPanel("LoadingScreen", {0.02, 0.02, 0.02, 1})
                    .Inactive()
                    .Child(UiLabel("LoadingText", kMid, {0, 0}, {800, 80}, "LOADING ...", 44))
                    .Child(UiButton("BtnLoadingBack", kMid, {0, -250}, {300, 70}, "BACK",
                                    {{on, "loading"}}, kButtonDim));
  s.Add(MenuCanvas().Child(back).Child(loading));
  return s;
}

}  // namespace lb
