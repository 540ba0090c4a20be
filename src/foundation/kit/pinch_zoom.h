#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;

// One finger drags a picture inside its parent's rectangle; two pinch it between MinScale and
// MaxScale about the fingers and pan it. The picture's anchors sit at one point of its parent.
class PinchZoom : public Component {
 public:
  float MaxScale = 6;
  float MinScale = 0.6f;

  Vec2 _midPoint{0, 0};
  Vec2 _start1{0, 0}, _start2{0, 0};  // the two fingers in the picture's own units
  Vec2 _touchScale{1, 1};             // the scale when the pinch began
  Vec2 _touchPos{0, 0};               // the anchored position when the pinch began
  Vec2 pp3{0, 0}, pp4{0, 0};          // the two fingers in the parent's units, last frame
  float _touchLength = 0;             // the fingers' spread in pixels when the pinch began
  float _x = 0, _y = 0;               // where one finger holds the picture
  int _priorInputCount = 0;
  Handle<Object> _t;

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  void Drag(Vec2 pixel);
  void Pinch(Vec2 a, Vec2 b);
  // A pixel in the parent's units from its pivot; the picture's anchor point in the same units.
  Vec2 InParent(Vec2 pixel) const;
  Vec2 AnchorPoint() const;
};

}  // namespace geo
