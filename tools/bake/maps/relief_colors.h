#pragma once

#include "platform/math/color.h"

namespace geo {

// An atlas's layer tints by height in metres: greens on the lowlands, yellows on hills and
// plateaus' edges, browns in the mountains and white on the highest peaks; below sea level,
// blues that darken with depth.
Color HypsometricColor(float metres);

// How much light a slope gets from a sun at azimuth_degrees (clockwise from north) and
// altitude_degrees above the horizon; slopes are rises in metres per metre to the east and
// to the north. 1 on flat ground, darker facing away, brighter facing the sun.
float HillShade(float east_slope, float north_slope, float azimuth_degrees = 315,
                float altitude_degrees = 45);

}  // namespace geo
