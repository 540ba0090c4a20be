#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class ParticleRenderer;
class Slider;

// One small body of a belt: where it is on its circle.
class Point {
 public:
  float angle = 0;   // degrees
  float radius = 0;  // the belt's units
  float x = 0, y = 0;

  void Cal();  // x, y from the angle and the radius
  float getX() const { return x; }
  float getY() const { return y; }
};

// A belt of small bodies round the belt object's centre (the Sun), in its x–z plane: `count`
// dots between minRadius and maxRadius, `height` above and below, each going round at a speed
// that falls with its radius, as the asteroid and Kuiper belts do. They move only while the
// orbits move, faster or slower with the speed slider. Drawn as camera-facing dots in one
// batch by the ParticleRenderer on the same object.
class PCircle : public Component {
 public:
  Handle<ParticleRenderer> particleSystem;
  std::vector<Vec3> particleArray;  // each dot's place, in the belt object's space
  std::vector<Point> points;
  int count = 1000;
  float size = 0.5f;  // a dot's width, the belt's units
  float minRadius = 5, maxRadius = 12;
  bool clockwise = true;  // kept with the template; not read
  float speed = 0.6f;     // the turn of the innermost dots, a frame of 1/60 s
  float height = 2;       // half the belt's thickness
  float sliderSpeed = 0;
  Handle<Slider> slider;
  float tier = 1, multiply = 2;  // how steeply the speed falls with the radius
  float allSpeed = 1;
  float nowSpeed = 0;
  float num = 1;
  Color colour{0.78f, 0.72f, 0.62f, 0.9f};  // of every dot

  void ChangeSpeed(float newNum) { num = newNum; }
  void ChangeStarSpeed(float) {}  // the orbits' factor does not reach the belts
  void GetSpeed();
  // One dot's step, degrees a frame of 1/60 s, at the current speed.
  float StepAt(float radius) const;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  void Place();
  float NextSpeed(float v) const;
};

}  // namespace geo
