/*
 * Builds the data of a state machine by appending: states, parameters and transitions are stored
 * in call order, and the builder methods return the controller so that calls chain. The transition
 * helpers fill in an AnimatorTransition and pass it to Transition. Names are not checked when
 * added, so a transition may name a state that is added later. Lookups turn a name into an index
 * by linear search.
 */
#include "platform/motion/animator_controller.h"

namespace geo {

AnimatorController& AnimatorController::State(std::string name, AnimationClip clip, float speed) {
  return State(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorController& AnimatorController::State(std::string name,
                                              std::shared_ptr<const AnimationClip> clip,
                                              float speed) {
  // Copies the name before the next line moves it away. After an earlier Default call default_ is
  // no longer empty, so that choice is kept.
  if (default_.empty()) default_ = name;
  states_.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::Default(std::string name) {
  default_ = std::move(name);
  return *this;
}

AnimatorController& AnimatorController::Parameter(std::string name, ParameterType type,
                                                  float initial) {
  parameters_.push_back({std::move(name), type, initial});
  return *this;
}

AnimatorController& AnimatorController::Transition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::OnConditions(std::string from, std::string to,
                                                     std::vector<Condition> conditions) {
  return Transition(
      {.from = std::move(from), .to = std::move(to), .conditions = std::move(conditions)});
}

AnimatorController& AnimatorController::OnExit(std::string from, std::string to, float exit_time) {
  return Transition({.from = std::move(from), .to = std::move(to), .exit_time = exit_time});
}

AnimatorController& AnimatorController::FromAny(std::string to, std::vector<Condition> conditions) {
  // Leaves from unset, which makes this an any-state transition, and to_self false.
  return Transition({.to = std::move(to), .conditions = std::move(conditions)});
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    // The first match wins, so a second state of the same name is not found by name.
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace geo
