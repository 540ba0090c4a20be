/*
 * Moves and scales a picture from the frame's touches or mouse. Step refreshes the bounds, then
 * branches on the number of touches: none lets the picture spring or drift back, one pans it, two
 * zoom it. The branches work together through stored fields: the pinch records where the zoom
 * passed 2 and how far it went, and the spring-back runs between those two points. A pinch
 * compares its fingers with those stored by the previous two-finger frame, so each such frame must
 * end by storing them.
 */
#include "foundation/kit/textures_move_zoom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "foundation/kit/ui_geometry.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace geo {

void TexturesMoveZoom::OnBegin() {
  const Vec2 screen = world().screenSize();
  device_width = screen.x;
  device_height = screen.y;
}

void TexturesMoveZoom::OnFrame() { Step(world().clock().delta()); }

Vec2 TexturesMoveZoom::Position() const {
  return object().rect() ? object().rect()->anchoredPosition : Vec2(transform().localPosition());
}

void TexturesMoveZoom::SetPosition(Vec2 position) {
  if (object().rect()) {
    object().rect()->anchoredPosition = position;
  } else {
    transform().SetLocalPosition({position.x, position.y, transform().localPosition().z});
  }
  world().MarkChanged();
}

float TexturesMoveZoom::Scale() const { return transform().localScale().x; }

void TexturesMoveZoom::SetScale(Vec3 scale) {
  transform().SetLocalScale(scale);
  world().MarkChanged();
}

// On a 1334 x 750 screen k is 0, so scale 1 gives x from -5 to 5 and y from -5 to 315, and scale 2
// gives x from -675 to 675 and y from -375 to 995. A 1334 x 1000 screen has k = 250, which adds
// 162.5 units on the left and right.
void TexturesMoveZoom::UpdateBounds(float s) {
  const float width = device_width > 0 ? device_width : standard_width;
  const float height = device_height > 0 ? device_height : standard_height;
  const float k = std::abs(height * (standard_width / width) - standard_height);
  minX = -670 * (s - 1) - 5 - 0.65f * k;
  maxX = 670 * (s - 1) + 5 + 0.65f * k;
  minY = -370 * (s - 1) - 5;
  maxY = Y + (Y + 370) * (s - 1) + 5;
}

void TexturesMoveZoom::SpringBackOverZoom(float seconds) {
  if (!(Scale() > 2 && isZoom)) return;
  // Four per second brings t from 0 to 1 in a quarter of a second. The clamp makes the last step
  // land on exactly 2, which the equality test in Step needs to end the over-zoom.
  time += 4 * seconds;
  const float t = std::clamp(time, 0.0f, 1.0f);
  SetPosition(glm::mix(maxpos, firstpos, t));
  SetScale(glm::mix(maxscale, Vec3(2), t));
  zoom_fangdahou = Position();
  zoomscale = transform().localScale();
}

void TexturesMoveZoom::Step(float seconds) {
  UpdateBounds(Scale());
  Input& input = world().input();
  if (input.GetMouseButton(0) && isMouseMove && !IsDrag) {
    SetPosition(Position() +
                Vec2(input.GetAxis("Mouse X") * xSpeed, input.GetAxis("Mouse Y") * ySpeed));
  }
  const int touches = input.touchCount();
  if (touches == 0) {
    const float s = Scale();
    // The over-zoom is over: its end points and timer are cleared so that the next one starts
    // afresh.
    if (isZoom && s == 2) {
      isZoom = false;
      firstpos = maxpos = {0, 0};
      maxscale = {0, 0, 0};
      time = 0;
    }
    if (s > 2 && isZoom) {
      SpringBackOverZoom(seconds);
    } else if (s >= 1 && !isZoom) {
      // Back into the bounds: up from below, down from above, more firmly.
      const Vec2 at = Position();
      v.x = at.x < minX ? 300 : at.x > maxX ? -500 : 0;
      v.y = at.y < minY ? 300 : at.y > maxY ? -500 : 0;
      if (v != Vec2{0, 0}) SetPosition(at + v * seconds);
    }
    // Lifting all fingers arms OneTouch to skip the first movement of the next touch.
    firstMove = true;
    return;
  }
  if (touches == 1) {
    SpringBackOverZoom(seconds);
    // A pinch that follows starts from here, so both ends of its zoom path are set to the present
    // place.
    zoomscale = transform().localScale();
    zoom_fangdahou = zoom_fangdaqian = Position();
    OneTouch();
    return;
  }
  TwoTouches();
}

void TexturesMoveZoom::OneTouch() {
  const Touch& touch = world().input().GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  if (firstMove) {
    firstMove = false;
    return;
  }
  const float units = object().parent() ? UnitsPerPixel(*object().parent()) : 1;
  // The picture moves at half the finger's pace: 20 pixels at 0.5 units per pixel give 5 units.
  deltaPos = touch.deltaPosition * 0.5f * units;
  const Vec2 at = Position();
  // Beyond a bound, movement further out is cancelled on that axis alone; movement back in still
  // counts.
  if ((at.x < minX && deltaPos.x < 0) || (at.x > maxX && deltaPos.x > 0)) deltaPos.x = 0;
  if ((at.y < minY && deltaPos.y < 0) || (at.y > maxY && deltaPos.y > 0)) deltaPos.y = 0;
  if (!IsDrag) SetPosition(at + deltaPos);
}

Vec2 TexturesMoveZoom::PinchCentre(Vec2 a, Vec2 b) const {
  const Vec2 middle = (a + b) / 2.0f;
  if (!object().parent()) return middle;
  // Before the parent's first layout the picture's own position stands in, which makes the shift
  // away from the centre zero.
  return ScreenToLocal(*object().parent(), middle).value_or(Position());
}

void TexturesMoveZoom::TwoTouches() {
  Input& input = world().input();
  const Touch& first = input.GetTouch(0);
  const Touch& second = input.GetTouch(1);
  const Vec2 a = first.position, b = second.position;
  // When the second finger has just landed, the stored touches belong to an earlier pinch, so this
  // frame only records the new ones.
  if (second.phase != TouchPhase::Began) {
    oldDis = glm::distance(touch0, touch1);
    newDis = glm::distance(a, b);
    // A spread that grows by 160 pixels adds 0.1 to the scale.
    scaler = (newDis - oldDis) / 1600;
    const Vec3 scale = transform().localScale();
    // A step that would reach 1 or less is dropped whole, not clamped: at 1.05 a change of -0.1
    // leaves 1.05.
    if (scale.x + scaler > 1 && scale.y + scaler > 1 && scale.z + scaler > 1) {
      SetScale(glm::clamp(scale + Vec3(scaler), Vec3(1), Vec3(2)));
      center = (a + b) / 2.0f;
      centerW = PinchCentre(a, b);
      float s = Scale();
      if (scaler > 0 && s > 1 && s < 2) {
        SetPosition(Position() + (Position() - centerW) * scaler * 0.75f);
        zoom_fangdahou = Position();
        zoomscale = transform().localScale();
      }
      if (scaler > 0 && s == 2) {
        // A position of practically zero means not yet recorded; the first one reached at scale 2
        // is kept for the spring-back.
        if (glm::dot(firstpos, firstpos) < 1e-10f) firstpos = Position();
        isZoom = true;
      }
      if (s < 2) {
        isZoom = false;
        firstpos = {0, 0};
      }
      if (s >= 2 && isZoom) {
        // Starts again from the scale read before the clamp to 2 above: 2.1 with a change of 0.05
        // was cut to 2 and becomes 2.15 here.
        SetScale(glm::clamp(scale + Vec3(scaler), Vec3(2), Vec3(max_zoom)));
        s = Scale();
        if (scaler > 0 && s > 2 && s < max_zoom) {
          SetPosition(Position() + (Position() - centerW) * scaler * 0.75f);
          maxpos = Position();
          maxscale = transform().localScale();
          zoom_fangdahou = Position();
          zoomscale = transform().localScale();
        }
      }
      s = Scale();
      if (scaler < 0 && s > 1 && s < max_zoom) {
        // Zooming out retraces the way in.
        UpdateBounds(s);
        zoom_fangdaqian = {std::clamp(zoom_fangdaqian.x, minX, maxX),
                           std::clamp(zoom_fangdaqian.y, minY, maxY)};
        const float span = zoomscale.x - 1;
        // With zoomscale at 1.8, a scale of 1.4 gives t = 0.5, halfway between the two recorded
        // positions.
        const float t = span > 0 ? std::clamp((s - 1) / span, 0.0f, 1.0f) : 0.0f;
        SetPosition(glm::mix(zoom_fangdaqian, zoom_fangdahou, t));
      }
    }
  }
  touch0 = a;
  touch1 = b;
}

}  // namespace geo
