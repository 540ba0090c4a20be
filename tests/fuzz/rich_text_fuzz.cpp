// Any bytes as rich text: laid out, hit-tested and drawn without a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const geo::TextLayout layout = geo::MakeTextLayout(
      text, {.size = 12, .wrap_width = 200, .max_lines = 3}, geo::TextKind::Rich);
  for (const geo::TextLink& link : layout.links()) (void)layout.LinkAt(link.position);
  (void)layout.Lines();
  if (size < 256) (void)layout.Rasterise(1);
  return 0;
}
