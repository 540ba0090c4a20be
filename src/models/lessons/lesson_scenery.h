#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class LineRenderer;
class Object;

// The lessons' sun: a bright disc with a smooth glow round it, both turned to the camera so
// they stay round at any place in the picture (the glow is its `Gavo_haloControl`'s halo), and a
// light from its centre that outshines the model viewer's own (which hangs from the camera), so the
// earth's day side faces the sun wherever the camera goes. Without `shines`, it is only the picture
// of the sun.
Object& BuildLessonSun(Object& parent, float radius, float reach = 60, bool shines = true);

// A directional light shining along the direction in the parent's frame, stronger than the
// viewer's: the lessons' fixed sunlight when the sun itself is off the picture.
Object& BuildSunlight(Object& parent, Vec3 shining_along);

// A circle in the parent's x-z plane, of the given radius, drawn as a line of pixels' width.
LineRenderer& BuildCircle(Object& parent, const char* name, float radius, Color color, float width);
// A straight line from a to b in the parent's frame.
LineRenderer& BuildLine(Object& parent, const char* name, Vec3 a, Vec3 b, Color color, float width);
// The parallel at a latitude on a sphere of the radius whose north is the parent's +y.
LineRenderer& BuildParallel(Object& parent, const char* name, float latitude, float radius,
                            Color color, float width);

// The real earth, turned about its axis by `spin`'s local Euler z: a decreasing angle is the
// eastward turn. The parent's +y is the earth's north. At angle 0 the longitude faces the
// parent's -z.
struct TurningEarth {
  Object* spin = nullptr;    // turned by z
  Object* sphere = nullptr;  // the surface, named "Earth"
};
TurningEarth BuildTurningEarth(Object& parent, float radius, float facing_longitude);

// Keeps its object's world rotation the main camera's, so a flat picture on the object's x-y
// plane lies parallel to the image and is drawn without perspective stretch.
class FaceCamera : public Component {
 protected:
  void OnLateFrame() override;
};

// Holds its object's world rotation as `frame`'s rotation times `rest`, whatever its parents
// do: the earth's axis keeps its direction as the earth goes round the sun.
class KeepAxisDirection : public Component {
 public:
  Handle<Object> frame;
  Quat rest = kNoRotation;

 protected:
  void OnLateFrame() override;
};

// On an earth's axis holder (its +y the north): moves its ring to the parallel under the sun,
// the direct point's latitude, and points its ray from the sun's surface to that point.
class DirectPoint : public Component {
 public:
  Handle<Object> sun;
  Handle<Object> ring;  // a unit circle, placed and sized on the parallel
  Handle<LineRenderer> ray;
  float radius = 1;     // the earth's, in the holder's units
  float sunRadius = 0;  // where the ray starts, world units
  float latitude = 0;   // degrees, north positive: the last one found

  // The latitude under the sun for the sun's and the holder's places now.
  float Measure() const;

 protected:
  void OnLateFrame() override;
};

}  // namespace geo
