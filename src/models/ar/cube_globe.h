#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class ObjectTargetController;

// The earth above the paper cube turns to show the continent of the face the camera sees best,
// and slowly on about its axis while that face stays.
class CubeGlobe : public Component {
 public:
  Handle<ObjectTargetController> cube;  // found among the parents at creation
  float turnRate = 3;                   // of the gap closed a second
  float drift = 8;                      // degrees a second while it rests

  // The longitude, in degrees east, that each face's continent turns to the front: faces in
  // the cube's order +x, −x, +y, −y, +z, −z (Europe, North America, South America, Oceania,
  // Africa, Asia).
  static float FaceLongitude(int face);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  int face_ = 5;
  float yaw_ = 0, drift_ = 0;
};

}  // namespace geo
