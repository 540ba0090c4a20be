// Any bytes at all, as a picture upload's header and as the text of a form field: the checks
// must answer without reading past the end, and a size they read must be what the bytes say.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/api/field_checks.h"
#include "server/api/icon_upload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto picture = geo::SniffPictureSize(bytes);
  if (picture && (picture->width < 0 || picture->height < 0)) std::abort();
  if (geo::IsPlainText(bytes, 0, 1 << 20) && bytes.find('\0') != std::string_view::npos) {
    std::abort();  // a control character passed
  }
  (void)geo::IsFaceText(bytes);
  (void)geo::IsNickname(bytes);
  (void)geo::ParseWhole(bytes, -1000, 1000);
  return 0;
}
