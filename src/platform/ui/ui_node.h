#pragma once

#include "platform/scene/rect_transform.h"

namespace geo {

class Canvas;
class Object;

// What the UI's layout found for one object this frame.
struct UiNode {
  Object* object = nullptr;
  const Canvas* canvas = nullptr;
  Rect rect;                  // canvas units, scale applied
  Rect pixels;                // drawable pixels from the bottom left
  float units_to_pixels = 1;  // the canvas's scale times the objects' own
  float rotation = 0;         // degrees, anticlockwise
  Vec2 pivot{0.5f, 0.5f};
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool clipped = false;
  Rect clip;      // pixels, when clipped
  int order = 0;  // drawing order over all canvases
};

}  // namespace geo
