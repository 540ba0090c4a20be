#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/tween.h"

namespace geo {

class CanvasGroup;
class Graphic;
class Image;
class Object;

// Tweens of the UI's looks and places, over Tween: scaled time and out-quad easing unless set
// otherwise; each reads its start when it starts and ends without its completion when its
// target goes. Alphas and fills are 0..1, positions and sizes canvas units.
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween FillTo(Image& image, float amount, float seconds);
// The anchored position and the size delta of the object's rectangle.
Tween AnchorPosTo(Object& object, Vec2 position, float seconds);
Tween SizeTo(Object& object, Vec2 size, float seconds);

}  // namespace geo
