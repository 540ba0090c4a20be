/*
 * Builds and samples piecewise cubic curves. Both factories pass their points through the sorting
 * constructor, then overwrite the tangents from neighbouring keys. Evaluation finds the two keys
 * around a time and blends their values and tangents, so both slopes and search depend on the
 * sorted order.
 */
#include "platform/math/curve.h"

#include <algorithm>

namespace geo {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // The sort is not stable, so keys that share a time may end up in either order.
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  const float span = to.time - from.time;
  // Two keys at one time give a flat slope instead of a division by zero.
  return span > 0 ? (to.value - from.value) / span : 0;
}

}  // namespace

Curve Curve::Linear(const std::vector<Key>& points) {
  Curve curve(points);
  auto& keys = curve.keys_;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    // Points (0, 0) and (2, 10) give a slope of 5, and time 1 then evaluates to 1.25 + 5 - 1.25 =
    // 5.
    const float slope = Slope(keys[i], keys[i + 1]);
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return curve;
}

Curve Curve::Smooth(const std::vector<Key>& points) {
  Curve curve(points);
  auto& keys = curve.keys_;
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool inner = i > 0 && i + 1 < keys.size();
    const float slope = inner ? Slope(keys[i - 1], keys[i + 1]) : 0;
    keys[i].inTangent = keys[i].outTangent = slope;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // For a time between the end keys, the search stops after the first key and before the end, so
  // both neighbours exist.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t, t3 = t2 * t;
  // Hermite basis; the tangents scale by the span because they are per unit of time.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace geo
