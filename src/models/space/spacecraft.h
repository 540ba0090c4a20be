#pragma once

#include <string>

namespace geo {

class Object;
class Scene;

// The three spacecraft of the course, by the index the menus and videos use.
struct SpacecraftRow {
  const char* title;      // the video panel's title
  const char* file;       // its video, "habo.mp4"
  const char* globeName;  // the object tapped on the globe
  const char* spaceName;  // the object tapped round the earth in space
  const char* picture;    // "Textures/Pic/..."
};
inline constexpr int kSpacecraftCount = 3;
const SpacecraftRow& Spacecraft(int index);  // 0 Hubble, 1 Columbia, 2 Tiangong-1
// The row whose globe or space name this is, or -1.
int SpacecraftNamed(const std::string& name);

// A model of the spacecraft `length` units along its longest side, lit by the scene's sun,
// with a box collider round it; the object is named `name`. The telescope and the shuttle are
// the planetarium package's meshes; Tiangong-1 is built from its two modules' cylinders
// (10.4 m long, 3.35 m and 2.5 m across) and its two solar wings.
Object& BuildSpacecraft(Scene& scene, int index, float length, const std::string& name,
                        Object* parent);

}  // namespace geo
