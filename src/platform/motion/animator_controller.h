#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/animation_clip.h"

namespace geo {

enum class ParameterType { Trigger, Bool, Int, Float };

// A named input of the state machine, with its starting value (0 or 1 for bools).
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float initial = 0;
};

// A test on one parameter. A trigger's test holds while it is set, and taking the transition
// resets it.
struct Condition {
  enum class Test { Set, True, False, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Test test = Test::Set;
  float threshold = 0;

  static Condition Trigger(std::string name) { return {std::move(name), Test::Set}; }
  static Condition IsTrue(std::string name) { return {std::move(name), Test::True}; }
  static Condition IsFalse(std::string name) { return {std::move(name), Test::False}; }
  static Condition Greater(std::string name, float value) {
    return {std::move(name), Test::Greater, value};
  }
  static Condition Less(std::string name, float value) {
    return {std::move(name), Test::Less, value};
  }
  static Condition Equals(std::string name, int value) {
    return {std::move(name), Test::Equals, static_cast<float>(value)};
  }
  static Condition NotEqual(std::string name, int value) {
    return {std::move(name), Test::NotEqual, static_cast<float>(value)};
  }
};

// From a state (none: from any state) to another once every condition holds and, with an exit
// time, once the state's normalised time has reached it (for a looping clip: each pass, at the
// exit time's fraction, when it is below 1). A transition is instant and starts the target
// state at its offset, a normalised time.
struct AnimatorTransition {
  std::optional<std::string> from;
  std::string to;
  std::vector<Condition> conditions;
  std::optional<float> exit_time;
  float offset = 0;
  bool to_self = false;  // lets an any-state transition restart the state it is in
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state that waits
  float speed = 1;
};

// The states, parameters and transitions that animators share. The first state added is the
// default unless another is named.
class AnimatorController {
 public:
  AnimatorController& State(std::string name, AnimationClip clip, float speed = 1);
  AnimatorController& State(std::string name, std::shared_ptr<const AnimationClip> clip,
                            float speed = 1);
  AnimatorController& Default(std::string name);
  AnimatorController& Parameter(std::string name, ParameterType type, float initial = 0);
  AnimatorController& Transition(AnimatorTransition transition);
  // The common shapes of a transition.
  AnimatorController& OnConditions(std::string from, std::string to,
                                   std::vector<Condition> conditions);
  AnimatorController& OnExit(std::string from, std::string to, float exit_time = 1);
  AnimatorController& FromAny(std::string to, std::vector<Condition> conditions);

  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::string& defaultState() const { return default_; }
  // Index into states(), or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  std::string default_;
};

}  // namespace geo
