/*
 * Prepares a level on its first frame and then runs a timer for the dog's barks. The start clears
 * the shared level state, draws the door code, moves the items to randomly drawn markers and
 * applies the chosen difficulty, in that order. Two tables hold the scatter and difficulty data,
 * and the script registration reuses the first. The results go into VariblesGlobal and the scene's
 * objects.
 */
#include "core/GameLoad.h"

#include <fmt/format.h>

#include "core/VariblesGlobal.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

struct ScatterRow {
  const char* markerTag;
  const char* item;
};
// Processed in this order.
constexpr ScatterRow kScatter[] = {
    {"GreenKey", "gm_KeyGreen"},
    {"RedKey", "gm_KeyRed"},
    {"SpawnScrewdriver", "gm_screwdriver"},
    {"Kusachki", "gm_kusachki"},
    {"SpawnWheel", "gm_wheel1"},
};

// One row per game mode; a mode without a row changes nothing. A speedKick of 0 would be applied,
// as just negative values mean unchanged.
struct DifficultyRow {
  int mode;
  const char* iconTemplate;  // nullptr: no icon
  const char* iconName;
  float speedKick;  // < 0: unchanged
};
constexpr DifficultyRow kDifficulty[] = {
    {0, "UI/icoGhost", "icoGhost", -1.0f},
    {1, nullptr, nullptr, -1.0f},
    {2, "UI/icoDevil", "icoDevil", 750.0f},
    {3, "UI/IcoChick", "IcoChick", 250.0f},
};

}  // namespace

// The upper bound is exclusive: Range(1001, 9999) can give 9998 at most.
int GameLoad::RandomNumber(int min, int max) {
  return engine().clockRandom().Range(min, max);
}

void GameLoad::OnFirstFrame() {
  ResetLevelState();
  StateSoundDog = 0;
  TimeAll = 0.0f;
  sceneName = engine().activeSceneName();
  // "game2" stores where the meat starts; in other scenes the object "PanelBlock" is removed
  // instead.
  if (sceneName == "game2") {
    if (SceneObject* meat = Find("gm_meat")) VariblesGlobal::game2_meatCoor = meat->position();
  } else if (SceneObject* block = Find("PanelBlock")) {
    engine().Destroy(block);
  }
  if (SceneObject* fps = Find("CameraFPS"))
    if (auto* cam = fps->Get<Camera>()) {
      cam->enabled = false;
      cam->enabled = true;
    }
  DrawDoorCode();
  ScatterItems();
  ApplyDifficulty();
}

void GameLoad::ResetLevelState() {
  using V = VariblesGlobal;
  V::PlayerHide = V::Death = V::Ammo = V::BankaEnergy = 0;
  V::EnergySpeed = 0.0f;
  V::game2_OpenDoor = V::game2_PosGrandPA = 0;
  V::Wrench = V::Wrench2 = V::Wrench3 = V::Wrench4 = 0;
  V::game2_Gvozdi = V::carKoleso = V::carBenzin = 0;
  V::PauseGame = false;
  V::SelectObject = "";
  V::SelectObjectOld = "";
}

void GameLoad::DrawDoorCode() {
  // 1001 to 9998: the upper bound is exclusive, so 9999 never comes up.
  VariblesGlobal::CODEnumberGenerate = std::to_string(RandomNumber(1001, 9999));
  if (SceneObject* text = Find("textcode"))
    if (auto* t = text->Get<Text3D>()) t->text = VariblesGlobal::CODEnumberGenerate;
  engine().Log("level: door code " + VariblesGlobal::CODEnumberGenerate);
}

void GameLoad::ScatterItems() {
  for (const auto& row : kScatter) {
    respawns.clear();
    for (auto* m : FindAllWithTag(row.markerTag)) respawns.push_back(m->ref());
    // Without markers the item stays where the scene put it.
    if (respawns.empty()) continue;
    // This draw uses the engine's own generator, not the clock-seeded one behind the door code.
    // With 4 markers it gives 0 to 3, logged as 1 to 4.
    SelectSpawn = engine().random().Range(0, static_cast<int>(respawns.size()));
    // The position is copied out before the markers are destroyed below.
    const Vec3 p = respawns[SelectSpawn]->position();
    if (SceneObject* item = Find(row.item)) {
      item->SetPosition(p);
      engine().Log(fmt::format("level: {} at {} {} of {} ({:.2f}, {:.2f}, {:.2f})", row.item,
                               row.markerTag, SelectSpawn + 1, respawns.size(), p.x, p.y, p.z));
    }
    // The markers go even when the item was not found, the drawn one included.
    for (auto& m : respawns) engine().Destroy(m.get());
  }
  respawns.clear();
}

void GameLoad::ApplyDifficulty() {
  for (const auto& row : kDifficulty) {
    if (row.mode != VariblesGlobal::GameMode) continue;
    if (row.iconTemplate) {
      if (SceneObject* icon = Instantiate(row.iconTemplate)) {
        icon->SetName(row.iconName);
        icon->SetParent(Find("Canvas"), false);
      }
    }
    if (row.speedKick >= 0) VariblesGlobal::SpeedKick = row.speedKick;
  }
}

void GameLoad::OnFrame() {
  // The state lets each bark sound once per cycle: past 15 s it goes from 0 to 1, past 38 s from 1
  // to 2, and past 50 s both state and clock return to 0. The clock runs in other scenes too, but
  // silently.
  TimeAll += deltaTime();
  const bool game2 = sceneName == "game2";
  if (TimeAll > 15.0f && StateSoundDog == 0 && game2) {
    StateSoundDog = 1;
    Bark();
  }
  if (TimeAll > 38.0f && StateSoundDog == 1 && game2) {
    StateSoundDog = 2;
    Bark();
  }
  if (TimeAll > 50.0f) {
    StateSoundDog = 0;
    TimeAll = 0.0f;
  }
}

void GameLoad::Bark() {
  const SceneObject* dog = Find("DogGrandPa");
  // Without a dog in the scene the sound is placed at the origin.
  Instantiate("sound/soundDogVoice", dog ? dog->position() : Vec3{0}, Quat{1, 0, 0, 0});
}

HH_SCRIPT(GameLoad) {
  r.Field("SelectSpawn", &GameLoad::SelectSpawn);
  r.Field("StateSoundDog", &GameLoad::StateSoundDog);
  r.Field("TimeAll", &GameLoad::TimeAll);
  // The item names are written out by hand, while the marker tags below are taken from kScatter.
  r.Finds({"CameraFPS", "textcode", "Canvas", "gm_KeyGreen", "gm_KeyRed", "gm_screwdriver",
           "gm_kusachki", "gm_wheel1"});
  r.Templates({"UI/icoGhost", "UI/icoDevil", "UI/IcoChick", "sound/soundDogVoice"});
  // Any marker may be the one drawn, so every one must be a place the player can walk to from
  // where a catch puts them back.
  std::vector<std::string> markerTags;
  for (const auto& row : kScatter) markerTags.push_back(row.markerTag);
  r.Reaches("SpawnPoint", markerTags);
}

}  // namespace hh
