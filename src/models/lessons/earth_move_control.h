#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

// The earth on its orbit, dragged by the pupil: a press on its collider takes hold (and holds
// the orbit camera still), and while the button is down the orbit (`target`) turns towards the
// finger, only ever forwards, the way the earth goes round. Each late frame the marker `earth`
// on the chart of the sun's direct point follows: 17 units for the year, 4.74 high, the curve
// of the direct point's latitude.
class Gavo_EarthMoveControl : public Component {
 public:
  static constexpr float kChartLength = 17, kChartHeight = 4.74f;
  Handle<Object> target;  // turned about its up axis
  float sensiblity = 0.05f;
  bool onDrag = false;
  float angle_y = 0;
  Handle<Object> earth;  // the marker on the chart
  float angle = 0, x = 0, y = 0;
  Handle<Object> centerPositon;  // the orbit's centre
  Vec3 vector_earth{0, 0, 0}, vector_finger{0, 0, 0};
  // A marker that is a UI element is placed at (x, y) times this, in canvas units.
  float chartUnit = 1;

  // The platform's press and release of the pointer on the own collider.
  void OnMouseDown();
  void OnMouseUp();
  void GetEarthPositon();
  // The chart's angle for an orbit yaw in degrees: 0 at the March equinox, 90 at the June
  // solstice.
  static float ChartAngle(float yaw);

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnHidden() override;
};

}  // namespace geo
