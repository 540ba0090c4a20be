/*
 * Plays the clips of a state machine on an object. In the world's Animate stage the runner
 * advances the shown animators; one step moves the time, applies the clip's values, fires the
 * events it passed and then tries a transition. Parameters are floats in values_, index for index
 * with the controller's list, and are filled when a controller is first met. Callbacks may change
 * the state in the middle of a step, so each entry to a state is counted and the count is compared
 * after they run.
 */
#include "platform/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

// The new controller is allocated while the old one is still held, so their addresses differ and
// EnsureStarted sees a change: parameters return to their initial values and the default state is
// entered.
void Animator::SetController(AnimatorController built) {
  controller = std::make_shared<const AnimatorController>(std::move(built));
  EnsureStarted();
}

// Finds the slot for a setter to write. An unknown name or a different type is logged and gives
// null, which makes the setter do nothing. The pointer is for immediate use, as a restart refills
// values_.
float* Animator::Parameter(std::string_view name, ParameterType type) {
  EnsureStarted();
  const int index = controller ? controller->FindParameter(name) : -1;
  if (index < 0 || controller->parameters()[index].type != type) {
    Log::Error("the animator on \"{}\" has no such parameter \"{}\"", object().path(), name);
    return nullptr;
  }
  return &values_[index];
}

// Reading does not start the animator and reports nothing: an unknown name gives 0. The size test
// covers a controller that is set but not yet started, when values_ may be shorter than its list.
float Animator::Value(std::string_view name) const {
  const int index = controller ? controller->FindParameter(name) : -1;
  return index >= 0 && index < static_cast<int>(values_.size()) ? values_[index] : 0;
}

// The trigger stays at 1 until it is reset, a transition that names it is taken, or the controller
// restarts.
void Animator::SetTrigger(std::string_view name) {
  if (float* value = Parameter(name, ParameterType::Trigger)) *value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (float* value = Parameter(name, ParameterType::Trigger)) *value = 0;
}
void Animator::SetBool(std::string_view name, bool on) {
  if (float* value = Parameter(name, ParameterType::Bool)) *value = on ? 1 : 0;
}
void Animator::SetInteger(std::string_view name, int number) {
  if (float* value = Parameter(name, ParameterType::Int)) *value = static_cast<float>(number);
}
void Animator::SetFloat(std::string_view name, float number) {
  if (float* value = Parameter(name, ParameterType::Float)) *value = number;
}
bool Animator::GetBool(std::string_view name) const { return Value(name) != 0; }
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(std::lround(Value(name)));
}
float Animator::GetFloat(std::string_view name) const { return Value(name); }

// Playing the current state again restarts it. A normalized_time of 0.5 in a clip of 4 seconds
// starts at 2 seconds, and the pose is applied before this returns.
void Animator::Play(std::string_view state, float normalized_time) {
  EnsureStarted();
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) {
    Log::Error("the animator on \"{}\" has no state \"{}\"", object().path(), state);
    return;
  }
  Enter(index, normalized_time);
}

// The normalized time of a looping clip keeps counting, so 2.25 is a quarter of the way through
// the third pass.
AnimatorStateInfo Animator::GetCurrentStateInfo(int /*layer*/) const {
  const AnimatorState* state = current();
  if (!state) return {};
  return {state->name, Normalized(), Length(), state->clip && state->clip->loop};
}

void Animator::BindFloat(std::string path, std::string property,
                         std::function<void(float)> setter) {
  float_setters_[{std::move(path), std::move(property)}] = std::move(setter);
}
void Animator::BindVector(std::string path, std::string property,
                          std::function<void(Vec3)> setter) {
  vector_setters_[{std::move(path), std::move(property)}] = std::move(setter);
}
void Animator::BindColour(std::string path, std::string property,
                          std::function<void(Color)> setter) {
  colour_setters_[{std::move(path), std::move(property)}] = std::move(setter);
}

void Animator::OnCreate() { EnsureStarted(); }
void Animator::OnShown() { world().Service<AnimatorRunner>().Add(*this); }
// Hiding looks the runner up and accepts that there may be none, in which case there is no list to
// leave.
void Animator::OnHidden() {
  if (auto* runner = world().FindService<AnimatorRunner>()) runner->Remove(*this);
}

// Starts a controller once, and is called from each entry point that needs its values or state, so
// the order of creation and first use does not matter.
void Animator::EnsureStarted() {
  if (!controller || started_for_ == controller.get()) return;
  // Marked before entering the default state, because applying its clip can run callbacks that set
  // parameters on this animator; unmarked, they would start it again.
  started_for_ = controller.get();
  values_.clear();
  for (const AnimatorParameter& parameter : controller->parameters()) {
    values_.push_back(parameter.initial);
  }
  // A misspelt name would leave a transition that never fires, silently.
  for (const AnimatorTransition& transition : controller->transitions()) {
    if (controller->FindState(transition.to) < 0) {
      Log::Error("the animator on \"{}\" has no state \"{}\"", object().path(), transition.to);
    }
    for (const Condition& condition : transition.conditions) {
      if (controller->FindParameter(condition.parameter) < 0) {
        Log::Error("the animator on \"{}\" has no parameter \"{}\"", object().path(),
                   condition.parameter);
      }
    }
  }
  // An index from the previous controller must not survive when this one has no default state.
  state_ = -1;
  const int index = controller->FindState(controller->defaultState());
  if (index >= 0) {
    Enter(index, 0);
  } else if (!controller->states().empty()) {
    Log::Error("the animator on \"{}\" has no default state \"{}\"", object().path(),
               controller->defaultState());
  }
}

void Animator::Enter(int state, float normalized_time) {
  state_ = state;
  // A count, not a comparison of states, also reveals that a callback entered the same state
  // again.
  ++entries_;
  // Length() reads state_, so the new state must be set first. A negative start is clamped to 0.
  time_ = std::max(0.f, normalized_time) * Length();
  // Lets the next step include events at exactly the starting time, such as one at 0, which would
  // otherwise count as already passed.
  fire_from_ = true;
  Apply();
}

const AnimatorState* Animator::current() const {
  if (!controller || state_ < 0) return nullptr;
  return &controller->states()[state_];
}

float Animator::Length() const {
  const AnimatorState* state = current();
  return state && state->clip ? state->clip->length : 0;
}

// A state without a clip, or with one of no length, counts as finished at 1.
float Animator::Normalized() const {
  const float length = Length();
  return length > 0 ? static_cast<float>(time_ / length) : 1;
}

void Animator::Advance(float seconds) {
  EnsureStarted();
  const AnimatorState* state = current();
  if (!state) return;
  const bool loop = state->clip && state->clip->loop;
  const double before = time_;
  // Looping time is left unwrapped so that passes can be counted, and a double keeps small steps
  // accurate as it grows. A negative speed stops at 0.
  double after = std::max(0.0, before + double(seconds) * speed * state->speed);
  if (!loop) after = std::min<double>(after, Length());
  // Stored before the callbacks run, so an event that asks for the state's progress sees this
  // step's time.
  time_ = after;
  Apply();
  const int entries = entries_;
  // The exchange clears the flag before the events run; if one of them enters a state, the flag it
  // sets survives for the next step.
  FireEvents(before, after, std::exchange(fire_from_, false));
  // An event that changed the state has had its say for this step.
  if (entries_ != entries) return;
  const double length = Length();
  // A state with no length has always finished its pass.
  TakeTransition(length > 0 ? before / length : 1, length > 0 ? after / length : 1);
}

// Fires events after from and up to to, with from itself included on the first step of a state. In
// a loop of 2 seconds, a step from 1.9 to 2.6 covers passes 0 and 1, so an event at 0.5 fires
// once, at 2.5. Time running backwards fires none, and a paused animator does not repeat the event
// it stands on.
void Animator::FireEvents(double from, double to, bool include_from) {
  const AnimatorState* state = current();
  if (!state || !state->clip || state->clip->events.empty()) return;
  const AnimationClip& clip = *state->clip;
  const double length = clip.length;
  const bool loop = clip.loop && length > 0;
  const auto first = loop ? static_cast<long>(std::floor(from / length)) : 0;
  const auto last = loop ? static_cast<long>(std::floor(to / length)) : 0;
  const int entries = entries_;
  for (long pass = first; pass <= last; ++pass) {
    for (const AnimationEvent& event : clip.events) {
      const double at = pass * length + event.time;
      if (at > to || at < from || (at == from && !include_from) || !event.call) continue;
      // A failing callback is logged and the later events still fire.
      try {
        event.call(object());
      } catch (const std::exception& error) {
        Log::Error("an animation event failed: {}", error.what());
      } catch (...) {
        Log::Error("an animation event failed");
      }
      if (entries_ != entries) return;  // the event moved the animator elsewhere
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition, double before, double after) const {
  const AnimatorState& state = controller->states()[state_];
  // A transition with a source needs that state to be current. One from any state skips its own
  // target unless to_self is set; otherwise it would restart the target on each step while its
  // conditions held.
  if (transition.from ? *transition.from != state.name
                      : (!transition.to_self && transition.to == state.name)) {
    return false;
  }
  for (const Condition& condition : transition.conditions) {
    const float value = Value(condition.parameter);
    bool holds = false;
    switch (condition.test) {
      case Condition::Test::Set:
      // Triggers and booleans are both stored as 0 or 1, so one test serves them.
      case Condition::Test::True:
        holds = value != 0;
        break;
      case Condition::Test::False:
        holds = value == 0;
        break;
      case Condition::Test::Greater:
        holds = value > condition.threshold;
        break;
      case Condition::Test::Less:
        holds = value < condition.threshold;
        break;
      case Condition::Test::Equals:
        // The comparison is exact. Integers up to 2^24 survive storage as floats, but a computed
        // fraction may miss its threshold by a rounding error.
        holds = value == condition.threshold;
        break;
      case Condition::Test::NotEqual:
        holds = value != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  if (!transition.exit_time) return true;
  const double exit = *transition.exit_time;
  // With an exit time of 0.8, a step from 1.7 to 1.9 takes the floor from 0 to 1 and holds; the
  // next, from 1.9 to 2.1, stays at 1 and does not. If the other conditions fail on the crossing
  // step, the transition waits for the next pass.
  if (state.clip && state.clip->loop && exit < 1) {
    // Each pass reaches the exit time's fraction once.
    return after >= exit && std::floor(after - exit) > std::floor(before - exit);
  }
  // Once reached, this keeps holding, so the transition can still wait for its conditions. For a
  // looping clip, 2 means two full passes; a clip that does not loop stops at 1, so a larger exit
  // time is not reached.
  return after >= exit;
}

// Takes at most one transition per step: the first that holds wins, so the order in the controller
// is a priority.
bool Animator::TakeTransition(double before, double after) {
  // Transitions from any state come first, then the current state's, in the order added.
  for (bool any : {true, false}) {
    for (const AnimatorTransition& transition : controller->transitions()) {
      if (transition.from.has_value() == any || !Holds(transition, before, after)) continue;
      const int target = controller->FindState(transition.to);
      if (target < 0) continue;  // told when the controller started
      // Only triggers named by the chosen transition are used up; others stay set for later. They
      // are cleared before Enter, since a callback run by the new clip may set one again and that
      // must not be lost.
      for (const Condition& condition : transition.conditions) {
        const int index = controller->FindParameter(condition.parameter);
        if (index >= 0 && controller->parameters()[index].type == ParameterType::Trigger) {
          values_[index] = 0;
        }
      }
      Enter(target, transition.offset);
      return true;
    }
  }
  return false;
}

namespace {

// Uses find, so that looking for a missing setter does not add an empty one to the map.
template <class Setters>
auto* FindSetter(Setters& setters, const std::string& path, const std::string& property) {
  auto found = setters.find({path, property});
  return found == setters.end() ? nullptr : &found->second;
}

}  // namespace

// Writes the clip's values at time_ to the object and the bound setters. It runs on entry as well
// as on each step, so a new state shows its first pose without waiting for the next step.
void Animator::Apply() {
  const AnimatorState* state = current();
  if (!state || !state->clip) return;
  const AnimationClip& clip = *state->clip;
  const double length = clip.length;
  // Time 5 in a loop of 2 seconds samples at 1, and time 4 at 0. Without a loop the last pose is
  // held.
  const float t = static_cast<float>(clip.loop && length > 0 ? std::fmod(time_, length)
                                                             : std::min(time_, length));
  if (clip.function) {
    clip.function(object(), t);
    return;
  }
  // Each unbound pair of path and property is reported once per animator, as this runs on each
  // step and would flood the log.
  const auto missing = [&](const std::string& path, const std::string& property) {
    Key key{path, property};
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("the animator on \"{}\" has nothing bound to \"{}\" of \"{}\"", object().path(),
                 property, path);
  };
  for (const Channel<float>& channel : clip.floats) {
    // A path that finds no object skips its channel without a warning, even if a setter is bound
    // to it.
    Object* target = object().Find(channel.path);
    if (!target) continue;
    const float value = channel.Sample(t);
    // Built-in names are tested first, so a setter bound to "active" is not called.
    if (channel.property == "active") {
      target->SetActive(value >= 0.5f);
    } else if (auto* setter = FindSetter(float_setters_, channel.path, channel.property)) {
      (*setter)(value);
    } else {
      missing(channel.path, channel.property);
    }
  }
  for (const Channel<Vec3>& channel : clip.vectors) {
    Object* target = object().Find(channel.path);
    if (!target) continue;
    const Vec3 value = channel.Sample(t);
    if (channel.property == "localPosition") {
      target->transform().SetLocalPosition(value);
    } else if (channel.property == "localEulerAngles") {
      target->transform().SetLocalEulerAngles(value);
    } else if (channel.property == "localScale") {
      target->transform().SetLocalScale(value);
    } else if (auto* setter = FindSetter(vector_setters_, channel.path, channel.property)) {
      (*setter)(value);
    } else {
      missing(channel.path, channel.property);
    }
  }
  // Colours have no built-in property, so the path serves only as part of the setter's key and no
  // object is looked up.
  for (const Channel<Color>& channel : clip.colours) {
    if (auto* setter = FindSetter(colour_setters_, channel.path, channel.property)) {
      (*setter)(channel.Sample(t));
    } else {
      missing(channel.path, channel.property);
    }
  }
}

AnimatorRunner::AnimatorRunner(World& world)
    : world_(world), joined_(world.Join(Stage::Animate, [this] { Step(); })) {}

// Removing first keeps an animator in the list once; listed twice, it would play at double speed.
void AnimatorRunner::Add(Animator& animator) {
  Remove(animator);
  animators_.emplace_back(&animator);
}

void AnimatorRunner::Remove(Animator& animator) {
  std::erase_if(animators_, [&](const Handle<Animator>& held) { return held.get() == &animator; });
}

void AnimatorRunner::Step() {
  // Handles whose animator is gone are dropped here, before they are copied.
  std::erase_if(animators_, [](const Handle<Animator>& held) { return !held; });
  const Clock& clock = world_.clock();
  // Callbacks may show, hide or destroy animators, which changes animators_ during the loop. The
  // copy keeps the iteration valid, and each handle is tested again just before use. An animator
  // added during the loop first advances in the next step.
  const auto snapshot = animators_;
  for (const Handle<Animator>& animator : snapshot) {
    if (!animator || !animator->isShown()) continue;
    // An exception from one animator's function or setter must not keep the others from advancing.
    try {
      animator->Advance(animator->unscaled_time ? clock.unscaledDelta() : clock.delta());
    } catch (const std::exception& error) {
      Log::Error("an animator failed: {}", error.what());
    } catch (...) {
      Log::Error("an animator failed");
    }
  }
}

}  // namespace geo
