#pragma once

#include <memory>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

// The motion of the solar-system model: bodies turning about their axes, orbit pivots carrying
// bodies round the Sun, ellipses, scrolling surfaces, the follow point and the speed slider's
// range. Speeds follow the speed slider (its value v, between −max and max): below 0 they slow
// towards a stop at the slider's minimum, above 0 they grow. Angles are degrees.
namespace geo {

class Material;
class Slider;

// The speed slowed by so much, down to a stop but never past it, degrees a second.
float TowardsStop(float speed, float slowing);

// The speed slider's value and maximum, 0 and 1 when there is none.
float SliderValue(const Slider* slider);
float SliderMax(const Slider* slider);
float SliderMin(const Slider* slider);

// Whether the solar system's orbits and belts move now (they stand still during a flight), and
// the rig's zoom-dependent speed term; true and 0 where no solar-system controller exists.
bool SolarOrbitsMove();
float SolarZoomTerm();

// Turns one object about one of its own axes: a body's spin (planet), a moon's (satellite), or
// an orbit pivot that carries a body round the Sun (solarsystem), which stands still while
// the orbits stop.
class Globe_MotionParameter : public Component {
 public:
  enum class ObjType { planet = 0, satellite = 1, solarsystem = 2 };
  enum class Axis { x = 0, y = 1, z = 2 };

  float starSpeed = 0;  // base speed, degrees a second: −360 ÷ rotateCycle (negative: eastward)
  Handle<Slider> slider_Speed;
  float nowSpeed = 0;     // the speed the next frame turns by
  float sliderSpeed = 0;  // starSpeed ÷ the slider's maximum
  int baseNum = 1;        // a whole-number multiplier
  float rotateCycle = 1;  // seconds a full turn at factor 1
  float addSpeed = 0;     // kept with the template; not read
  ObjType type = ObjType::planet;
  Axis axis = Axis::y;
  float num = 1;  // the speed factor the controller sets

  void ChangeSpeed(float newNum) { num = newNum; }
  // starSpeed, nowSpeed and sliderSpeed again from rotateCycle and the slider.
  void GetSpeed();
  // The speed that the slider's value v gives, degrees a second, for this object's type; an
  // orbit pivot's includes the rig's zoom term unless asked not to.
  float SpeedFor(float v, bool with_zoom = true) const;

 protected:
  void OnBegin() override { GetSpeed(); }
  void OnFrame() override;
};

// Moves `cube` along an ellipse round `pos` (half-axes MaxR along x and minR along z, in the
// parent's plane), `speed` degrees each 1/60 s.
class EllipticalOrbit : public Component {
 public:
  Handle<Object> pos;
  float minR = 1, MaxR = 1;
  float angle = 0;
  float speed = 0, initSpeed = 0, sliderSpeed = 0;
  Handle<Object> cube;
  Handle<Slider> slider;

 protected:
  void OnBegin() override;
  void OnFrame() override;
};

// Scrolls a surface's picture with the turn of an object (a ring that turns with its planet):
// the offset is origin − (that object's local Euler z) × nowSpeed.
class Globe_StarCircleControl : public Component {
 public:
  std::shared_ptr<Material> mat;
  float num = 1;
  Vec2 ve2{0, 0};  // the last offset
  Handle<Globe_MotionParameter> motion;
  bool inSolarSystem = true;  // stands still with the orbits
  float nowSpeed = 1.f / 360;
  float sliderSpeed = 0;
  float speed = 0;  // kept with the template; not read
  float origin = 0;

  void ChangeSpeed(float factor) { nowSpeed *= factor; }
  void GetSpeed() { nowSpeed = 1.f / 360; }

 protected:
  void OnFrame() override;
};

// Drifts a surface's picture sideways by the slider: still at 0, faster either way from it.
class Globe_Nereid : public Component {
 public:
  std::shared_ptr<Material> mat;
  float num = 1;
  Vec2 ve2{0, 0};
  float origin = 0;
  float nowSpeed = 0.00005f;  // picture widths a frame
  Handle<Slider> slider;

 protected:
  void OnFrame() override;
};

// Keeps its object on the target, each frame: the point the camera follows.
class Globe_StartFollowPos : public Component {
 public:
  Handle<Object> targetPos;

 protected:
  void OnFrame() override;
};

// Sets up the speed slider's range and value when made.
class Globe_StarSpeedSliderControl : public Component {
 public:
  float minValue = -1, maxValue = 1, defaultValue = 0;
  Handle<Slider> slider;

 protected:
  void OnCreate() override;
};

}  // namespace geo
