#pragma once

#include <string>

#include "bake/stage.h"
#include "platform/base/result.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace geo::bake {

// An emoji of the 3D art package as a Cairo surface (premultiplied), or a failure naming it.
// The caller destroys the surface.
Result<cairo_surface_t*> EmojiSurface(const Folders& folders, const std::string& code_point);
std::string EmojiPath(const Folders& folders, const std::string& code_point);

// Paints the surface into the square of `size` pixels centred on (x, y).
void PaintSquare(cairo_t* cr, cairo_surface_t* picture, double x, double y, double size,
                 double alpha = 1);

// A trilobite seen from above, head up, in the square of `size` pixels centred on (x, y): the
// one creature of the course that the emoji do not have.
void PaintTrilobite(cairo_t* cr, double x, double y, double size);

}  // namespace geo::bake
