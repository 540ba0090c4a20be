/*
 * Samples keyframes and builds clips in code. Sampling turns values into types with arithmetic,
 * interpolates there and converts back, so one template serves numbers, vectors and colours. The
 * builders append channels and events, stretch the clip's length to cover them and return the clip
 * so that calls can be chained. Channel keys are stored as given, while events are inserted in
 * order.
 */
#include "platform/motion/animation_clip.h"

#include <algorithm>

namespace geo {
namespace {

// Colours interpolate channel by channel, as vectors do.
Vec4 AsVector(Color colour) { return {colour.r, colour.g, colour.b, colour.a}; }
Color AsColour(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }
float AsVector(float value) { return value; }
Vec3 AsVector(Vec3 value) { return value; }
// The second argument only picks the overload: a Vec4 becomes a Color again when the key holds a
// Color, and other values pass through.
template <class V>
V FromVector(V value, const V&) {
  return value;
}
Color FromVector(Vec4 value, const Color&) { return AsColour(value); }

// The slope at key i: flat at the ends, else through its neighbours.
template <class Value>
auto Slope(const std::vector<Keyframe<Value>>& keys, size_t i) {
  using V = decltype(AsVector(keys[0].value));
  // V(0) is a zero of the arithmetic type, so a colour's slope is a Vec4 and may be negative.
  if (i == 0 || i + 1 >= keys.size()) return V(0);
  const float span = keys[i + 1].time - keys[i - 1].time;
  if (span <= 0) return V(0);
  return (AsVector(keys[i + 1].value) - AsVector(keys[i - 1].value)) / span;
}

}  // namespace

// The keys must already be in order of time, since both the end tests and the binary search rely
// on it. Without keys the result is a default value.
template <class Value>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time,
                 Interpolation interpolation) {
  if (keys.empty()) return Value{};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const Keyframe<Value>& key) { return t < key.time; });
  // The end tests have returned for times outside the keys, so i and i + 1 are the keys on either
  // side.
  const size_t i = static_cast<size_t>(after - keys.begin()) - 1;
  const Keyframe<Value>& a = keys[i];
  const Keyframe<Value>& b = keys[i + 1];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const auto p0 = AsVector(a.value), p1 = AsVector(b.value);
  if (interpolation == Interpolation::Linear) return FromVector(p0 + (p1 - p0) * t, a.value);
  // Cubic Hermite: slopes are per second, so they scale by the span.
  const auto m0 = Slope(keys, i) * span, m1 = Slope(keys, i + 1) * span;
  // With only two keys both slopes are zero: from 0 to 10, t = 0.25 gives 10 * (0.1875 - 0.03125)
  // = 1.5625, where linear gives 2.5.
  const float t2 = t * t, t3 = t2 * t;
  const auto value = p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) +
                     m1 * (t3 - t2);
  return FromVector(value, a.value);
}

// The template's body is visible only here, so a further value type needs its own line before
// other sources can link to it.
template float SampleKeys(const std::vector<Keyframe<float>>&, float, Interpolation);
template Vec3 SampleKeys(const std::vector<Keyframe<Vec3>>&, float, Interpolation);
template Color SampleKeys(const std::vector<Keyframe<Color>>&, float, Interpolation);

// The length is taken as given, since a function has no keys to derive it from.
AnimationClip AnimationClip::Function(std::string name, float length, bool loop,
                                      std::function<void(Object&, float)> function) {
  AnimationClip clip;
  clip.name = std::move(name);
  clip.length = length;
  clip.loop = loop;
  clip.function = std::move(function);
  return clip;
}

AnimationClip& AnimationClip::Float(std::string path, std::string property,
                                    std::vector<Keyframe<float>> keys,
                                    Interpolation interpolation) {
  // This must read keys before they are moved away below. The length only grows: a clip of 3
  // seconds stays at 3 when the last key is at 2.
  if (!keys.empty()) Reach(keys.back().time);
  floats.push_back({std::move(path), std::move(property), std::move(keys), interpolation});
  return *this;
}

AnimationClip& AnimationClip::Vector(std::string path, std::string property,
                                     std::vector<Keyframe<Vec3>> keys,
                                     Interpolation interpolation) {
  if (!keys.empty()) Reach(keys.back().time);
  vectors.push_back({std::move(path), std::move(property), std::move(keys), interpolation});
  return *this;
}

AnimationClip& AnimationClip::Colour(std::string path, std::string property,
                                     std::vector<Keyframe<Color>> keys,
                                     Interpolation interpolation) {
  if (!keys.empty()) Reach(keys.back().time);
  colours.push_back({std::move(path), std::move(property), std::move(keys), interpolation});
  return *this;
}

// The clip grows to include the event, because a clip that does not loop stops at its length and
// would not reach a later one.
AnimationClip& AnimationClip::Event(float time, std::function<void(Object&)> call) {
  Reach(time);
  // Kept in order of time; events at one time keep the order they were added in.
  const auto at =
      std::upper_bound(events.begin(), events.end(), time,
                       [](float t, const AnimationEvent& event) { return t < event.time; });
  events.insert(at, {time, std::move(call)});
  return *this;
}

}  // namespace geo
