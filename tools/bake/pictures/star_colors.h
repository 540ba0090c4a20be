#pragma once

#include "platform/math/color.h"

namespace geo::bake {

// A star's surface temperature in kelvin from its B−V colour index (Ballesteros, 2012).
double KelvinFromBv(double bv);
// The colour of a black body at that temperature, brightest channel 1, for 1000–40000 K.
Color ColorFromKelvin(double kelvin);
Color StarColorFromBv(double bv);

}  // namespace geo::bake
