#pragma once

namespace geo {

// A (min, max) pair for the orbit cameras' limits: pitch, distance, field of view, panning.
struct Range {
  float min = 0;
  float max = 0;

  constexpr Range() = default;
  constexpr Range(float min, float max) : min(min), max(max) {}

  // Below min gives min, above max gives max, anything else stays.
  constexpr float Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace geo
