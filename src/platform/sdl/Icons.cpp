#include "platform/sdl/Icons.h"

#include <algorithm>
#include <cmath>

namespace hh::gl {

namespace {

// One icon's pen: the centre, a radius (about a third of the shorter side), the line width.
struct Pen {
  ImDrawList& list;
  ImVec2 a, b;  // the element's rectangle
  ImVec2 c;
  float r;
  float t;
  ImU32 ink;
  ImU32 hole;  // the dark of eyes and cut-outs
  // A point at (x, y) radii from the centre, y down.
  ImVec2 P(float x, float y) const { return ImVec2(c.x + x * r, c.y + y * r); }
};

using DrawFn = void (*)(const Pen&);

// Crouch: a chevron pointing down onto the floor line.
void Crouch(const Pen& p) {
  p.list.AddTriangleFilled(p.P(-0.9f, -0.6f), p.P(0.9f, -0.6f), p.P(0, 0.35f), p.ink);
  p.list.AddLine(p.P(-1, 0.8f), p.P(1, 0.8f), p.ink, p.t);
}

// Stand up: a chevron pointing up, away from the floor line.
void StandUp(const Pen& p) {
  p.list.AddTriangleFilled(p.P(-0.9f, 0.35f), p.P(0.9f, 0.35f), p.P(0, -0.6f), p.ink);
  p.list.AddLine(p.P(-1, 0.8f), p.P(1, 0.8f), p.ink, p.t);
}

// Drop: the held box falling out of an open hand (a cupped line), with motion marks.
void Drop(const Pen& p) {
  p.list.AddRect(p.P(-0.35f, 0.1f), p.P(0.35f, 0.8f), p.ink, 0, 0, p.t);
  const ImVec2 hand[] = {p.P(-0.9f, -0.9f), p.P(-0.75f, -0.45f), p.P(0.75f, -0.45f),
                         p.P(0.9f, -0.9f)};
  p.list.AddPolyline(hand, 4, p.ink, ImDrawFlags_None, p.t);
  for (float x : {-0.2f, 0.2f}) p.list.AddLine(p.P(x, -0.3f), p.P(x, -0.05f), p.ink, p.t * 0.7f);
}

// The stun gun: a pistol seen from the side with a spark at its muzzle.
void StunGun(const Pen& p) {
  p.list.AddRectFilled(p.P(-0.9f, -0.45f), p.P(0.45f, -0.05f), p.ink, p.r * 0.08f);
  const ImVec2 grip[] = {p.P(-0.75f, -0.05f), p.P(-0.35f, -0.05f), p.P(-0.5f, 0.8f),
                         p.P(-0.9f, 0.8f)};
  p.list.AddConvexPolyFilled(grip, 4, p.ink);
  const ImVec2 spark[] = {p.P(0.55f, -0.7f), p.P(0.8f, -0.35f), p.P(0.6f, -0.25f),
                          p.P(0.95f, 0.15f)};
  p.list.AddPolyline(spark, 4, p.ink, ImDrawFlags_None, p.t);
}

// The energy can: a can with a lightning bolt on its side.
void EnergyCan(const Pen& p) {
  p.list.AddRect(p.P(-0.55f, -0.85f), p.P(0.55f, 0.95f), p.ink, p.r * 0.2f, 0, p.t);
  p.list.AddLine(p.P(-0.35f, -1.05f), p.P(0.35f, -1.05f), p.ink, p.t);
  // A filled bolt in two halves (each convex), kept clear of the can's ends.
  const ImVec2 upper[] = {p.P(0.15f, -0.6f), p.P(-0.3f, 0.1f), p.P(0.05f, 0.1f), p.P(0.2f, -0.1f)};
  const ImVec2 lower[] = {p.P(-0.05f, -0.1f), p.P(0.3f, -0.1f), p.P(-0.15f, 0.6f),
                          p.P(-0.05f, 0.1f)};
  p.list.AddConvexPolyFilled(upper, 4, p.ink);
  p.list.AddConvexPolyFilled(lower, 4, p.ink);
}

// The camera alarm: a wall camera on its arm, sending out two warning waves.
void CameraAlarm(const Pen& p) {
  const ImVec2 body[] = {p.P(-0.9f, -0.55f), p.P(0.3f, -0.25f), p.P(0.2f, 0.15f),
                         p.P(-1.0f, -0.15f)};
  p.list.AddConvexPolyFilled(body, 4, p.ink);
  p.list.AddCircleFilled(p.P(0.25f, -0.05f), p.r * 0.17f, p.hole, 12);
  p.list.AddLine(p.P(-0.5f, -0.1f), p.P(-0.5f, 0.8f), p.ink, p.t);
  p.list.AddLine(p.P(-0.85f, 0.8f), p.P(-0.15f, 0.8f), p.ink, p.t);
  for (float radius : {0.45f, 0.75f}) {
    p.list.PathArcTo(p.P(0.3f, -0.05f), radius * p.r, -0.7f, 0.7f, 10);
    p.list.PathStroke(p.ink, ImDrawFlags_None, p.t * 0.8f);
  }
}

// The skull beside the catch counter: cranium, jaw, eyes, nose and teeth.
void Skull(const Pen& p) {
  p.list.AddCircleFilled(p.P(0, -0.2f), p.r * 0.85f, p.ink, 28);
  p.list.AddRectFilled(p.P(-0.5f, 0.35f), p.P(0.5f, 0.95f), p.ink, p.r * 0.12f);
  p.list.AddCircleFilled(p.P(-0.35f, -0.15f), p.r * 0.24f, p.hole, 14);
  p.list.AddCircleFilled(p.P(0.35f, -0.15f), p.r * 0.24f, p.hole, 14);
  p.list.AddTriangleFilled(p.P(0, 0.15f), p.P(-0.12f, 0.4f), p.P(0.12f, 0.4f), p.hole);
  for (float x : {-0.2f, 0.0f, 0.2f})
    p.list.AddLine(p.P(x, 0.6f), p.P(x, 0.95f), p.hole, std::max(1.0f, p.t * 0.5f));
}

// The gift: a box with a ribbon both ways and a bow on the lid.
void Gift(const Pen& p) {
  p.list.AddRectFilled(p.P(-0.85f, -0.3f), p.P(0.85f, 0.95f), p.ink, p.r * 0.06f);
  p.list.AddRectFilled(p.P(-0.95f, -0.5f), p.P(0.95f, -0.2f), p.ink, p.r * 0.06f);
  p.list.AddRectFilled(p.P(-0.12f, -0.5f), p.P(0.12f, 0.95f), p.hole);
  p.list.AddRectFilled(p.P(-0.85f, 0.2f), p.P(0.85f, 0.36f), p.hole);
  p.list.AddCircle(p.P(-0.3f, -0.75f), p.r * 0.25f, p.ink, 14, p.t);
  p.list.AddCircle(p.P(0.3f, -0.75f), p.r * 0.25f, p.ink, 14, p.t);
}

// The settings gear: a wheel with eight teeth and a hole in its hub.
void Gear(const Pen& p) {
  constexpr int kTeeth = 8;
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < kTeeth; ++i) {
    const float a = i * 2 * kPi / kTeeth;
    const float s = std::sin(a), co = std::cos(a), w = 0.2f;
    const ImVec2 tooth[] = {
        p.P(co * 0.6f - s * w, s * 0.6f + co * w), p.P(co * 1.0f - s * w, s * 1.0f + co * w),
        p.P(co * 1.0f + s * w, s * 1.0f - co * w), p.P(co * 0.6f + s * w, s * 0.6f - co * w)};
    p.list.AddConvexPolyFilled(tooth, 4, p.ink);
  }
  p.list.AddCircleFilled(p.c, p.r * 0.72f, p.ink, 28);
  p.list.AddCircleFilled(p.c, p.r * 0.3f, p.hole, 16);
}

// Ghost mode: a sheet ghost with a wavy hem.
void Ghost(const Pen& p) {
  p.list.AddCircleFilled(p.P(0, -0.3f), p.r * 0.7f, p.ink, 24);
  p.list.AddRectFilled(p.P(-0.7f, -0.3f), p.P(0.7f, 0.7f), p.ink);
  for (float x : {-0.47f, 0.0f, 0.47f})
    p.list.AddCircleFilled(p.P(x, 0.7f), p.r * 0.23f, p.ink, 12);
  p.list.AddCircleFilled(p.P(-0.25f, -0.3f), p.r * 0.14f, p.hole, 10);
  p.list.AddCircleFilled(p.P(0.25f, -0.3f), p.r * 0.14f, p.hole, 10);
}

// Classic mode: the house itself, roof, walls and a lit window.
void House(const Pen& p) {
  p.list.AddTriangleFilled(p.P(-1.0f, -0.1f), p.P(1.0f, -0.1f), p.P(0, -0.95f), p.ink);
  p.list.AddRectFilled(p.P(-0.75f, -0.1f), p.P(0.75f, 0.9f), p.ink);
  p.list.AddRectFilled(p.P(-0.5f, 0.1f), p.P(-0.1f, 0.45f), p.hole);
  p.list.AddRectFilled(p.P(0.15f, 0.3f), p.P(0.5f, 0.9f), p.hole);
}

// Hard mode: a horned devil's head.
void Devil(const Pen& p) {
  p.list.AddTriangleFilled(p.P(-0.7f, -0.35f), p.P(-0.3f, -0.6f), p.P(-0.85f, -1.05f), p.ink);
  p.list.AddTriangleFilled(p.P(0.7f, -0.35f), p.P(0.3f, -0.6f), p.P(0.85f, -1.05f), p.ink);
  p.list.AddCircleFilled(p.P(0, 0.1f), p.r * 0.8f, p.ink, 28);
  p.list.AddTriangleFilled(p.P(-0.5f, -0.15f), p.P(-0.1f, 0.05f), p.P(-0.45f, 0.15f), p.hole);
  p.list.AddTriangleFilled(p.P(0.5f, -0.15f), p.P(0.1f, 0.05f), p.P(0.45f, 0.15f), p.hole);
  p.list.AddLine(p.P(-0.35f, 0.45f), p.P(0.35f, 0.45f), p.hole, p.t);
}

// Easy mode: a chick, round body, head, beak and eye.
void Chick(const Pen& p) {
  p.list.AddCircleFilled(p.P(-0.1f, 0.3f), p.r * 0.7f, p.ink, 24);
  p.list.AddCircleFilled(p.P(0.35f, -0.45f), p.r * 0.45f, p.ink, 20);
  p.list.AddTriangleFilled(p.P(0.75f, -0.55f), p.P(1.05f, -0.4f), p.P(0.75f, -0.3f), p.ink);
  p.list.AddCircleFilled(p.P(0.45f, -0.55f), p.r * 0.1f, p.hole, 8);
  for (float x : {-0.35f, 0.1f}) p.list.AddLine(p.P(x, 0.9f), p.P(x, 1.1f), p.ink, p.t);
}

// A tick box of the settings and consent screens, ticked or empty.
void CheckBox(const Pen& p, bool on) {
  p.list.AddRect(p.P(-1.3f, -1.3f), p.P(1.3f, 1.3f), IM_COL32(30, 30, 30, 255), 3, 0, p.t);
  if (!on) return;
  const ImVec2 tick[] = {p.P(-0.8f, 0), p.P(-0.2f, 0.7f), p.P(0.9f, -0.8f)};
  p.list.AddPolyline(tick, 3, IM_COL32(30, 120, 40, 255), 0, p.t * 1.6f);
}
void CheckOn(const Pen& p) {
  CheckBox(p, true);
}
void CheckOff(const Pen& p) {
  CheckBox(p, false);
}

// The character cards: a dark figure filling the card, head, shoulders and body; the granny in a
// wide skirt with a bun, the grandpa with a cap and legs.
void Figure(const Pen& p, bool granny) {
  const ImU32 dark = IM_COL32(20, 16, 14, 220);
  const float h = p.b.y - p.a.y, w = p.b.x - p.a.x;
  const ImVec2 head(p.c.x, p.a.y + h * 0.2f);
  p.list.AddCircleFilled(head, w * 0.16f, dark, 24);
  if (granny) {
    p.list.AddCircleFilled(ImVec2(head.x, head.y - w * 0.14f), w * 0.09f, dark, 16);
    p.list.AddTriangleFilled(ImVec2(p.c.x, p.a.y + h * 0.32f),
                             ImVec2(p.c.x - w * 0.38f, p.b.y - h * 0.04f),
                             ImVec2(p.c.x + w * 0.38f, p.b.y - h * 0.04f), dark);
    return;
  }
  p.list.AddRectFilled(ImVec2(head.x - w * 0.2f, head.y - w * 0.17f),
                       ImVec2(head.x + w * 0.2f, head.y - w * 0.08f), dark);
  p.list.AddRectFilled(ImVec2(p.c.x - w * 0.28f, p.a.y + h * 0.32f),
                       ImVec2(p.c.x + w * 0.28f, p.a.y + h * 0.7f), dark, w * 0.08f);
  p.list.AddRectFilled(ImVec2(p.c.x - w * 0.22f, p.a.y + h * 0.68f),
                       ImVec2(p.c.x - w * 0.04f, p.b.y - h * 0.04f), dark);
  p.list.AddRectFilled(ImVec2(p.c.x + w * 0.04f, p.a.y + h * 0.68f),
                       ImVec2(p.c.x + w * 0.22f, p.b.y - h * 0.04f), dark);
}
void Granny(const Pen& p) {
  Figure(p, true);
}
void Grandpa(const Pen& p) {
  Figure(p, false);
}

// The dog's card: body, head, ear, four legs and a tail.
void Dog(const Pen& p) {
  const ImU32 dark = IM_COL32(20, 16, 14, 220);
  const float h = p.b.y - p.a.y, w = p.b.x - p.a.x;
  const ImVec2 a = p.a;
  p.list.AddRectFilled(ImVec2(a.x + w * 0.2f, a.y + h * 0.35f),
                       ImVec2(a.x + w * 0.78f, a.y + h * 0.68f), dark, h * 0.12f);
  p.list.AddCircleFilled(ImVec2(a.x + w * 0.82f, a.y + h * 0.3f), h * 0.17f, dark, 20);
  p.list.AddTriangleFilled(ImVec2(a.x + w * 0.8f, a.y + h * 0.08f),
                           ImVec2(a.x + w * 0.9f, a.y + h * 0.22f),
                           ImVec2(a.x + w * 0.76f, a.y + h * 0.2f), dark);
  for (float fx : {0.24f, 0.36f, 0.62f, 0.72f})
    p.list.AddRectFilled(ImVec2(a.x + w * fx, a.y + h * 0.6f),
                         ImVec2(a.x + w * (fx + 0.06f), p.b.y - h * 0.08f), dark);
  p.list.AddLine(ImVec2(a.x + w * 0.22f, a.y + h * 0.42f), ImVec2(a.x + w * 0.08f, a.y + h * 0.22f),
                 dark, h * 0.06f);
}

struct IconRow {
  const char* name;
  DrawFn draw;
};

// Every image name the game's UI uses, and the drawing it gets.
constexpr IconRow kIcons[] = {
    {"ico_down", Crouch},
    {"ico_up", StandUp},
    {"ico_drop", Drop},
    {"ico_shoot", StunGun},
    {"ico_energy", EnergyCan},
    {"ico_camera", CameraAlarm},
    {"skull", Skull},
    {"gift", Gift},
    {"gear", Gear},
    {"ico_ghost", Ghost},
    {"ico_classic", House},
    {"ico_devil", Devil},
    {"ico_chick", Chick},
    {"check_on", CheckOn},
    {"check_off", CheckOff},
    {"granny", Granny},
    {"grandpa", Grandpa},
    {"dog", Dog},
};

DrawFn Find(const std::string& name) {
  for (const auto& row : kIcons)
    if (name == row.name) return row.draw;
  return nullptr;
}

}  // namespace

bool HasIconDrawing(const std::string& name) {
  return Find(name) != nullptr;
}

std::vector<std::string> IconNames() {
  std::vector<std::string> names;
  for (const auto& row : kIcons) names.emplace_back(row.name);
  return names;
}

bool DrawIcon(ImDrawList& list, const std::string& name, ImVec2 a, ImVec2 b) {
  DrawFn draw = Find(name);
  if (!draw) return false;
  const float r = std::min(b.x - a.x, b.y - a.y) * 0.32f;
  if (r < 2) return false;
  const Pen pen{list,
                a,
                b,
                ImVec2((a.x + b.x) / 2, (a.y + b.y) / 2),
                r,
                std::max(1.5f, r * 0.16f),
                IM_COL32(240, 240, 240, 230),
                IM_COL32(20, 20, 22, 235)};
  draw(pen);
  return true;
}

}  // namespace hh::gl
