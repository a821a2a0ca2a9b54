#include "persistence/SaveLoadG.h"

#include <charconv>

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"

namespace hh {

namespace {

// Number parsing of the device format; ours uses '.' as the decimal point everywhere.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, out);
  return res.ec == std::errc() && res.ptr == end;
}

// The sensitivities a save may hold: degrees of turn per pixel of drag. The settings panel
// keeps it within 0.05-3; a value far outside (or not a number: "nan", "inf", 3e38) would
// turn the first look into a NaN position, and a NaN is written back as null.
constexpr float kMinSensitivity = 0.01f;
constexpr float kMaxSensitivity = 10.0f;

}  // namespace

void SaveLoadG::SaveData(Engine& engine) {
  using V = VariblesGlobal;
  auto w = engine.store().OpenWriter(kRootName);
  w.SetFloat("Sensitivity", V::Sensitivity);
  w.SetInt("Level", V::Level);
  w.SetInt("Achievement1", V::Achievement1);
  w.SetInt("Achievement2", V::Achievement2);
  w.SetInt("Achievement3", V::Achievement3);
  w.SetInt("Achievement4", V::Achievement4);
  w.Commit();  // a failed write is dropped; the old file stays whole
}

void SaveLoadG::LoadData(Engine& engine) {
  using V = VariblesGlobal;
  auto r = engine.store().OpenReader(kRootName);
  if (!r) return;
  auto text = r->ReadText("Sensitivity");
  float sensitivity;
  if (!text || !ParseWhole(*text, sensitivity)) return;
  if (!(sensitivity >= kMinSensitivity && sensitivity <= kMaxSensitivity)) return;
  V::Sensitivity = sensitivity;
  for (auto [key, field] : {std::pair{"Level", &V::Level},
                            {"Achievement1", &V::Achievement1},
                            {"Achievement2", &V::Achievement2},
                            {"Achievement3", &V::Achievement3},
                            {"Achievement4", &V::Achievement4}}) {
    int value;
    text = r->ReadText(key);
    if (!text || !ParseWhole(*text, value)) return;
    *field = value;
  }
  SaveData(engine);
}

void SaveLoadG::OnFirstFrame() {
  if (engine().store().Exists(kRootName))
    LoadData(engine());
  else
    SaveData(engine());
}

HH_SCRIPT(SaveLoadG) {
  r.Op("SaveData", &SaveLoadG::SaveDataOp);
  r.Op("LoadData", &SaveLoadG::LoadDataOp);
}

}  // namespace hh
