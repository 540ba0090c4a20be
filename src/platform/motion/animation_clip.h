#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace geo {

class Object;

enum class Interpolation { Linear, Smooth };

// A value at a time, in seconds from the clip's start.
template <class Value>
struct Keyframe {
  float time = 0;
  Value value{};
};

// The value of keys in order of time: held before the first and after the last; smooth keys
// ease with flat ends.
template <class Value>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time,
                 Interpolation interpolation = Interpolation::Linear);

// One property of the animated object or of an object below it. The path is relative to the
// animated object ("" for itself, "Arm/Hand" below it). Vec3 properties: "localPosition",
// "localEulerAngles" (degrees), "localScale"; float: "active" (on at 0.5 and above); any
// other name reaches a setter bound on the animator.
template <class Value>
struct Channel {
  std::string path;
  std::string property;
  std::vector<Keyframe<Value>> keys;  // in order of time
  Interpolation interpolation = Interpolation::Linear;

  Value Sample(float time) const { return SampleKeys(keys, time, interpolation); }
};

// A callback at a time of the clip; it runs once each pass that reaches it.
struct AnimationEvent {
  float time = 0;
  std::function<void(Object& animated)> call;
};

// What an animator plays: keyframes, or a function of time. Clips are values that states
// share.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; keyframe clips default to their last key
  bool loop = false;
  std::vector<Channel<float>> floats;
  std::vector<Channel<Vec3>> vectors;
  std::vector<Channel<Color>> colours;
  std::vector<AnimationEvent> events;
  // When set, it plays the clip instead of the channels: seconds run 0..length each pass.
  std::function<void(Object& animated, float seconds)> function;

  // Builders, for clips written in code.
  static AnimationClip Function(std::string name, float length, bool loop,
                                std::function<void(Object&, float)> function);
  AnimationClip& Float(std::string path, std::string property, std::vector<Keyframe<float>> keys,
                       Interpolation interpolation = Interpolation::Linear);
  AnimationClip& Vector(std::string path, std::string property, std::vector<Keyframe<Vec3>> keys,
                        Interpolation interpolation = Interpolation::Linear);
  AnimationClip& Colour(std::string path, std::string property, std::vector<Keyframe<Color>> keys,
                        Interpolation interpolation = Interpolation::Linear);
  AnimationClip& Event(float time, std::function<void(Object&)> call);

 private:
  void Reach(float time) {
    if (time > length) length = time;
  }
};

}  // namespace geo
