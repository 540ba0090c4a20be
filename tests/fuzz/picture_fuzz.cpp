// Any bytes at all: decoding must fail cleanly or give a whole picture.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const auto decoded = geo::DecodePicture({reinterpret_cast<const char*>(data), size});
  if (decoded && decoded->rgba.size() != size_t(decoded->width) * decoded->height * 4) std::abort();
  return 0;
}
