#pragma once

#include <functional>
#include <string>

#include "platform/math/vector.h"

namespace geo {

class Button;
class Object;
class Scene;
class Text;

// The pieces the lessons' screens share, from the shared widgets: the canvas, the words of the
// narration, a lesson card with its start button and a title.
namespace lesson_ui {

// A canvas over the globe's, designed at 1920 x 1080 (or at the size given), with the screen
// match of the others.
Object& Canvas(Object& parent, const char* name, Vec2 design = {1920, 1080});

// The narration's words along the bottom, above the globe's menu: the box and its text.
struct Subtitle {
  Object* box = nullptr;
  Text* text = nullptr;
};
Subtitle MakeSubtitle(Object& canvas);

// A card at the left with the lesson's title, a line about it and its start button.
struct Card {
  Object* card = nullptr;
  Button* start = nullptr;
};
Card MakeLessonCard(Object& canvas, const std::string& title, const std::string& about,
                    const std::string& start_label);

// A big title at the top of the screen.
Text& MakeTitle(Object& canvas, const std::string& title);

// The "结束动画" button at the top right, on a canvas of its own that stays hidden until the
// lesson plays; `end` runs at its tap. The canvas.
Object& MakeEndButton(Object& root, const char* canvas_name, std::function<void()> end);

// The round arrow at the left edge of a side panel that slides the panel in and out, `button`
// pixels the panel's buttons' height.
Button& MakeSideArrow(Object& panel, float button);

}  // namespace lesson_ui
}  // namespace geo

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// A canvas in screen pixels, for labels that ride 3D points.
Object& PixelCanvas(Object& parent, const char* name);

// A label on a pixel canvas that rides a 3D point, offset by some pixels, hidden while the point
// is behind the camera or, with a normal, on the far side of its sphere.
class PointLabel : public Component {
 public:
  Handle<Object> anchor;
  Vec2 offset{0, 0};
  bool hasNormal = false;
  Vec3 normal{0, 1, 0};  // outward, in the anchor's frame

 protected:
  void OnLateFrame() override;
};

// Makes such a label with the text.
Object& MakePointLabel(Object& canvas, Object& anchor, const std::string& text,
                       Vec2 offset = {0, 0});

}  // namespace geo
