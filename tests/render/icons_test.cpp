// Icons: every image name the game's templates and scenes show has a vector drawing (a new name
// without one fails here), each drawing puts shapes on the screen, and the drop icon is not the
// crouch icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/Icons.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace hh::test {
namespace {

namespace fs = std::filesystem;
using gl::DrawIcon;
using gl::HasIconDrawing;
using gl::IconNames;

// Every "image" value under `j`.
void CollectImages(const nlohmann::json& j, std::set<std::string>& out) {
  // Strings, numbers and other plain values match neither branch, which ends the recursion.
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Empty names are left out because they have no drawing to look for. An "image" that is not
      // a string is not collected, but the recursion below still looks inside it.
      if (it.key() == "image" && it->is_string() && !it->get<std::string>().empty())
        out.insert(it->get<std::string>());
      CollectImages(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) CollectImages(v, out);
  }
}

// The set keeps a name used by many files once.
std::set<std::string> ImagesInAssets() {
  std::set<std::string> names;
  for (const char* folder : {"templates", "scenes"}) {
    const fs::path root = fs::path(SourceDir()) / "assets" / folder;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
      if (f.path().extension() != ".json") continue;
      std::ifstream in(f.path());
      // With exceptions switched off, malformed JSON gives a discarded value, and the file adds no
      // names.
      const auto j = nlohmann::json::parse(in, nullptr, false);
      if (!j.is_discarded()) CollectImages(j, names);
    }
  }
  return names;
}

// Runs an ImGui frame without a window or renderer, enough for draw lists to collect vertices that
// the tests can read.
class IconDrawings : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(256, 256);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which NewFrame needs to find ready; the pixels
    // themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
  }
  void TearDown() override {
    // Closes the frame opened in SetUp before its context goes away.
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }
  // The draw list's vertices after drawing `name` into a 96-pixel square.
  std::vector<ImVec2> Drawn(const std::string& name, bool* drew = nullptr) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    // A new list has no draw command to add shapes to until this reset creates one, so it has to
    // come before the clip rectangle and the drawing.
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    const bool ok = DrawIcon(list, name, ImVec2(0, 0), ImVec2(96, 96));
    if (drew) *drew = ok;
    std::vector<ImVec2> out;
    // Only positions are kept, so two icons that differ in colour alone compare as equal below.
    for (const auto& v : list.VtxBuffer) out.push_back(v.pos);
    return out;
  }
};

TEST_F(IconDrawings, EveryImageTheGameShowsHasADrawing) {
  const auto names = ImagesInAssets();
  // Without this, a search that found no names would let the loop pass with nothing checked.
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) EXPECT_TRUE(HasIconDrawing(name)) << name << " has no drawing";
}

TEST_F(IconDrawings, TheIconsOfTheHudAndMenusAllHaveDrawings) {
  for (const char* name :
       {"ico_ghost", "ico_classic", "ico_devil", "ico_chick", "ico_camera", "skull", "gift", "gear",
        "ico_energy", "ico_shoot", "ico_drop", "ico_down", "ico_up"})
    EXPECT_TRUE(HasIconDrawing(name)) << name;
}

TEST_F(IconDrawings, EachDrawingPutsShapesInsideItsSquare) {
  for (const auto& name : IconNames()) {
    bool drew = false;
    const auto vertices = Drawn(name, &drew);
    EXPECT_TRUE(drew) << name;
    // A single anti-aliased filled quad already takes eight vertices, four corners doubled for the
    // soft edge, so an icon needs more than that.
    EXPECT_GT(vertices.size(), 8u) << name;
    // Anti-aliased edges and the character cards' figures may reach a few pixels past it.
    for (const auto& v : vertices) {
      EXPECT_GE(v.x, -4.0f) << name;
      EXPECT_LE(v.x, 100.0f) << name;
      EXPECT_GE(v.y, -4.0f) << name;
      EXPECT_LE(v.y, 100.0f) << name;
    }
  }
}

TEST_F(IconDrawings, ANameWithoutADrawingDrawsNothingAndSaysSo) {
  // Starts as true so that the false below can only have come from DrawIcon.
  bool drew = true;
  EXPECT_TRUE(Drawn("ico_nothing_like_it", &drew).empty());
  EXPECT_FALSE(drew);
  EXPECT_FALSE(HasIconDrawing("ico_nothing_like_it"));
  EXPECT_FALSE(HasIconDrawing(""));
}

TEST_F(IconDrawings, EveryDrawingDiffersFromEveryOther) {
  const auto names = IconNames();
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) {
      const auto a = Drawn(names[i]), b = Drawn(names[j]);
      bool same = a.size() == b.size();
      // The loop runs only when the counts match, which keeps b[k] in range. Exact comparison
      // works because the same drawing calls give the same numbers; one moved vertex makes the
      // pair different.
      for (size_t k = 0; same && k < a.size(); ++k) same = a[k].x == b[k].x && a[k].y == b[k].y;
      EXPECT_FALSE(same) << names[i] << " draws the same as " << names[j];
    }
}

}  // namespace
}  // namespace hh::test
