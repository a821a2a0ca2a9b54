// The UI model: a canvas tree of rectangles anchored to the screen, scaled from a 1280x720
// design size, and the drawing-free state the renderer and the input layer share.
//
// A UIElement's rectangle follows the usual anchor scheme: anchorMin/anchorMax are fractions of
// the parent rectangle, `position` is the pivot's offset from the anchor point and `size` the
// extra extent (both in design pixels). With equal anchors, `size` is the plain width and height.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace hh {

enum class UIKind { Panel, Image, Label, Button, Stick, LookField };
enum class TextAlign { Left, Center, Right };

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin top-left, y down
  bool Contains(const Vec2& p) const {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
};

// A button's bound call: an operation of a script on a scene object.
struct UIBinding {
  std::string target;     // scene object name
  std::string operation;  // registered operation of one of its scripts
  ObjectRef resolved;     // filled at scene load
};

class UIElement : public Component {
 public:
  UIKind kind = UIKind::Panel;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};  // design pixels, y up (as the layouts are written)
  Vec2 size{100, 100};  // design pixels
  Color color{1, 1, 1, 1};
  std::string image;    // picture name for images and buttons ("" = flat colour)
  std::string text;     // labels and buttons
  float fontSize = 24;  // design pixels
  Color textColor{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool raycastTarget = true;  // blocks and receives pointer presses
  bool interactable = true;
  std::vector<UIBinding> onClick;

  // Runtime state.
  bool pressed = false;
  // Stick: input vector, length at most 1, y up. Look field: pixels moved since the last frame.
  Vec2 value{0, 0};
  bool visible() const;

  // The engine keeps a list of the elements in the world, so the input pass does not walk
  // every object each frame.
  void Attached() override;
  void Detached() override;
};

// The root of a UI tree ("Canvas"): its rectangle is the whole screen.
class Canvas : public Component {
 public:
  int sortOrder = 0;
};

// The stick's dead zone, as a fraction of its radius: a thumb resting near the centre gives 0.
constexpr float kStickDeadZone = 0.12f;
// The stick's value for a finger at screen point `p` over the stick's rectangle `r` (pixels):
// length at most 1, y up, 0 inside the dead zone.
Vec2 StickValue(const Rect& r, const Vec2& p);

// How far (reference units, straight from the press point) a press may travel and still be a
// tap: a thirtieth of the screen height. Farther, it is a look and takes nothing in the world.
constexpr float kTapTravel = 24.0f;

// Screen-space layout of the canvas trees.
class UILayout {
 public:
  // Design size that the layouts are written for.
  static constexpr float kDesignWidth = 1280.0f;
  static constexpr float kDesignHeight = 720.0f;
  // Pixels per design pixel for a screen (matches the height, so landscape phones fit).
  static float Scale(float screenW, float screenH);
  // The element's rectangle on the screen, in pixels.
  static Rect ScreenRect(const UIElement& e, float screenW, float screenH);
};

}  // namespace hh
