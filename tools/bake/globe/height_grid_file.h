#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"

// A grid of heights for a relief mesh, in one small file:
//   bytes 0–3   the header's length N, unsigned 32-bit little-endian
//   bytes 4…    N bytes of JSON text, padded with spaces so that the floats start on a
//               multiple of 4
//   then        width × height float32 little-endian metres, row by row from the north (top)
// The header holds at least "width" and "height"; the bake adds how the grid lies on the
// map's picture (see docs/content.md).
namespace geo {

std::string EncodeHeightGrid(const Json& header, const std::vector<float>& metres);

struct HeightGrid {
  int width = 0, height = 0;
  std::string header;  // the JSON text
  std::vector<float> metres;
  float At(int x, int y) const { return metres[static_cast<size_t>(y) * width + x]; }
};
Result<HeightGrid> DecodeHeightGrid(std::string_view bytes);

}  // namespace geo
