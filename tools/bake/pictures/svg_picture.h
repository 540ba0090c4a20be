#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo::bake {

// An SVG document drawn into a picture of the size; failures name the source.
Result<Picture> RasteriseSvg(std::string_view svg, const std::string& source, int width,
                             int height);

}  // namespace geo::bake
