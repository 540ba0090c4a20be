#pragma once

// The GLSL ES 3.00 source of every built-in shader. Mesh attributes are at locations
// 0 position, 1 normal, 2 uv, 3 colour. Every fragment shader writes premultiplied alpha.
namespace geo::shaders {

struct Source {
  const char* vertex;
  const char* fragment;
};

extern const Source kUnlit, kLit, kEarth, kAtmosphere, kStars, kLines, kPainter, kPainterPlain;

}  // namespace geo::shaders
