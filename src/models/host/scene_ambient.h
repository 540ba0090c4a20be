#pragma once

#include "platform/math/color.h"
#include "platform/scene/light.h"

namespace geo {

class World;

// The ambient light of the running scene, which the lessons dim for their intros and brighten
// after; every lit surface adds it. A scene change puts back the default.
Environment SceneAmbient(World& world);
void SetAmbientIntensity(World& world, float intensity);
void SetAmbientColor(World& world, Color color);

}  // namespace geo
