/*
 * Turns a star's B−V index into a display colour by way of its temperature, clamping the input of
 * both steps so that extreme values still give a finite colour.
 */
#include "bake/pictures/star_colors.h"

#include <algorithm>
#include <cmath>

namespace geo::bake {

double KelvinFromBv(double bv) {
  // The lower limit keeps both denominators positive. The clamped range gives about 21700 K down
  // to 3170 K, inside what ColorFromKelvin takes; an index of 0 gives about 10125 K.
  bv = std::clamp(bv, -0.4, 2.0);
  return 4600 * (1 / (0.92 * bv + 1.7) + 1 / (0.92 * bv + 0.62));
}

// A fit to the CIE colours of black bodies (after Helland), good to a few percent.
Color ColorFromKelvin(double kelvin) {
  const double t = std::clamp(kelvin, 1000.0, 40000.0) / 100;
  double r, g, b;
  if (t <= 66) {
    r = 255;
    g = 99.4708025861 * std::log(t) - 161.1195681661;
  } else {
    r = 329.698727446 * std::pow(t - 60, -0.1332047592);
    g = 288.1221695283 * std::pow(t - 60, -0.0755148492);
  }
  if (t >= 66) {
    b = 255;
  } else if (t <= 19) {
    b = 0;
  } else {
    b = 138.5177312231 * std::log(t - 10) - 305.0447927307;
  }
  const auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 255.0) / 255); };
  Color color{unit(r), unit(g), unit(b), 1};
  const float top = std::max({color.r, color.g, color.b});
  return {color.r / top, color.g / top, color.b / top, 1};
}

Color StarColorFromBv(double bv) { return ColorFromKelvin(KelvinFromBv(bv)); }

}  // namespace geo::bake
