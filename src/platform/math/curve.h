#pragma once

#include <vector>

namespace geo {

// A value over time, through keys joined by cubic Hermite pieces. Before the first key and
// after the last it holds the end value. Tangents are value per unit of time.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // the slope arriving at the key
    float outTangent = 0;  // the slope leaving it
  };

  Curve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit Curve(std::vector<Key> keys);

  // Straight lines between the points (time, value).
  static Curve Linear(const std::vector<Key>& points);
  // A smooth path through the points: each inner tangent is the slope between its neighbours,
  // the end tangents are flat.
  static Curve Smooth(const std::vector<Key>& points);
  static Curve Constant(float value) { return Curve({{0, value, 0, 0}}); }

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;
};

}  // namespace geo
