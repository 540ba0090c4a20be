/*
 * Turns an HTML colour string into channels of 0..1, or nothing if any part of it is malformed.
 */
#include "platform/math/color.h"

#include <charconv>

namespace geo {

std::optional<Color> Color::Parse(std::string_view html) {
  if (!html.starts_with('#')) return std::nullopt;
  html.remove_prefix(1);
  // "#F80" has three digits, so each is a channel: 1, 8/15 and 0.
  const size_t digits = html.size() <= 4 ? 1 : 2;
  const size_t count = html.size() / digits;
  if (html.size() % digits != 0 || count < 3 || count > 4) return std::nullopt;

  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < count; ++i) {
    const char* first = html.data() + i * digits;
    unsigned value = 0;
    // Rejects "1G", where parsing stops after one digit.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = value / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace geo
