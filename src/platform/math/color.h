/*
 * Holds a colour as four floats with constexpr arithmetic that leaves their range alone; only the
 * conversion to a byte clamps.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace geo {

// sRGB with straight alpha, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Shifts bind tighter than the masks, so 0xFF8000 gives 1, 128/255 and 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view html);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// t is not clamped: outside 0..1 the result runs past either colour.
constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// A channel as 0..255, clamped and rounded.
constexpr std::uint8_t ToByte(float channel) {
  // A NaN fails the first test and becomes 0; 0.5 becomes 127.5 + 0.5 = 128.
  return channel > 0 ? (channel < 1 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 255) : 0;
}

}  // namespace geo
