#pragma once

#include "platform/render/renderer.h"

namespace geo {

// Sets depth, blending and culling for the next draw. Blending expects premultiplied colour.
void ApplyDrawState(DrawState state);

}  // namespace geo
