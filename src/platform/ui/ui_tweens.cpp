/*
 * Builds each tween from two closures, one that reads the start value when the tween starts and
 * one that writes the mixed value at every step. Most go through To, while ColorTo does the same
 * job channel by channel. The closures hold plain references to their targets, so every tween is
 * also given the target's life handle to end with it.
 */
#include "platform/ui/ui_tweens.h"

#include <memory>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace geo {
namespace {

// A tween from the value read at its start to the target, written through set.
template <class Value, class Read, class Write>
Tween To(LifeHandle life, Value target, float seconds, Read read, Write write) {
  // Both closures need the start value and outlive this call, so they share it on the heap. From
  // 0.2 to 1.0, t = 0.5 writes 0.6.
  auto from = std::make_shared<Value>();
  return Tween::Run(
      std::move(life), seconds,
      [from, target, write](float t) { write(*from + (target - *from) * t); },
      [from, read] { *from = read(); });
}

}  // namespace

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return To(
      graphic.life(), alpha, seconds, [&graphic] { return graphic.color.a; },
      [&graphic](float a) { graphic.SetAlpha(a); });
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return To(
      group.life(), alpha, seconds, [&group] { return group.alpha; },
      [&group](float a) { group.SetAlpha(a); });
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  auto from = std::make_shared<Color>();
  return Tween::Run(
      graphic.life(), seconds,
      [&graphic, from, color](float t) {
        const Color start = *from;
        graphic.SetColor({start.r + (color.r - start.r) * t, start.g + (color.g - start.g) * t,
                          start.b + (color.b - start.b) * t, start.a + (color.a - start.a) * t});
      },
      [&graphic, from] { *from = graphic.color; });
}

Tween FillTo(Image& image, float amount, float seconds) {
  return To(
      image.life(), amount, seconds, [&image] { return image.fillAmount; },
      [&image](float a) { image.SetFillAmount(a); });
}

Tween AnchorPosTo(Object& object, Vec2 position, float seconds) {
  // The closures keep a reference to this rectangle, so it must stay in place while the object
  // lives.
  RectTransform& rect = object.MakeRect();
  return To(
      object.life(), position, seconds, [&rect] { return rect.anchoredPosition; },
      [&object, &rect](Vec2 at) {
        rect.anchoredPosition = at;
        // The field is written directly, with no setter in between, so the world is told of the
        // change here.
        object.world().MarkChanged();
      });
}

Tween SizeTo(Object& object, Vec2 size, float seconds) {
  RectTransform& rect = object.MakeRect();
  return To(
      object.life(), size, seconds, [&rect] { return rect.sizeDelta; },
      [&object, &rect](Vec2 at) {
        rect.sizeDelta = at;
        object.world().MarkChanged();
      });
}

}  // namespace geo
