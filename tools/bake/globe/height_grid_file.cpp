/*
 * Packs a JSON header and a block of floats into one byte string and unpacks it again. The
 * header's length comes first so that the decoder can find the floats, and the lengths are checked
 * before any heights are copied.
 */
#include "bake/globe/height_grid_file.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/base/json.h"

namespace geo {
namespace {

static_assert(std::endian::native == std::endian::little, "the grid is written as it lies");

}  // namespace

std::string EncodeHeightGrid(const Json& header, const std::vector<float>& metres) {
  std::string text = ToText(header);
  while ((4 + text.size()) % 4 != 0) text += ' ';
  // Counted after the padding, so the length includes the spaces: 45 bytes of text become 48, and
  // the floats start at byte 52.
  const auto length = static_cast<std::uint32_t>(text.size());
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &length, 4);
  bytes += text;
  const size_t at = bytes.size();
  bytes.resize(at + metres.size() * 4);
  std::memcpy(bytes.data() + at, metres.data(), metres.size() * 4);
  return bytes;
}

Result<HeightGrid> DecodeHeightGrid(std::string_view bytes) {
  if (bytes.size() < 4) return Failure{"a height grid too short for its header"};
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data(), 4);
  if (length > bytes.size() - 4) return Failure{"a height grid whose header runs past its end"};
  HeightGrid grid;
  grid.header = std::string(bytes.substr(4, length));
  auto header = ParseJson(grid.header);
  if (!header) return Failure{"a height grid's header: " + header.error()};
  grid.width = IntAt(*header, "width");
  grid.height = IntAt(*header, "height");
  const size_t count = static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height);
  // Tested before the resize: a negative width would turn into a huge count in the cast above.
  if (grid.width <= 0 || grid.height <= 0 || bytes.size() - 4 - length != count * 4) {
    return Failure{"a height grid whose size does not match its data"};
  }
  grid.metres.resize(count);
  std::memcpy(grid.metres.data(), bytes.data() + 4 + length, count * 4);
  return grid;
}

}  // namespace geo
