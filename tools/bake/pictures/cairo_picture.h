#pragma once

#include "platform/picture/picture.h"

typedef struct _cairo_surface cairo_surface_t;

namespace geo::bake {

// The pixels of a Cairo image surface (premultiplied ARGB in native order) as a picture
// (straight RGBA, top row first).
Picture PictureFromCairo(cairo_surface_t* surface);

}  // namespace geo::bake
