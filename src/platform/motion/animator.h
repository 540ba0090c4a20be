#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/motion/animator_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class World;

struct AnimatorStateInfo {
  std::string name;
  // 0..1 over one pass of the clip; past 1 for a looping clip (2.5: halfway through the third
  // pass); a clip that does not loop stops at 1.
  float normalizedTime = 0;
  float length = 0;  // seconds
  bool loop = false;
  bool IsName(std::string_view state) const { return name == state; }
};

// Plays a controller's state machine on its object. It steps after the tweens, on scaled time
// unless told otherwise; each step advances the current state, applies its clip and fires its
// events, then takes at most one transition, which applies the new state's start at once.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;  // times each state's own speed; 0 pauses
  bool unscaled_time = false;

  void SetController(AnimatorController controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Jumps to the state at the normalised time and applies it; events from there on fire.
  void Play(std::string_view state, float normalized_time = 0);
  // There is one layer; the argument reads like the lessons' calls.
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

  // Properties beyond the transform's, for the object at the path below this one (a
  // material's colour, a canvas group's opacity). A setter that outlives its target should
  // capture a handle.
  void BindFloat(std::string path, std::string property, std::function<void(float)> setter);
  void BindVector(std::string path, std::string property, std::function<void(Vec3)> setter);
  void BindColour(std::string path, std::string property, std::function<void(Color)> setter);

  // One step of the given seconds; the world's runner calls it each frame.
  void Advance(float seconds);

 protected:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  using Key = std::pair<std::string, std::string>;  // path, property

  void EnsureStarted();
  void Enter(int state, float normalized_time);
  const AnimatorState* current() const;
  float Length() const;
  float Normalized() const;
  void Apply();
  void FireEvents(double from, double to, bool include_from);
  // Before and after are normalised times, unwrapped over passes.
  bool Holds(const AnimatorTransition& transition, double before, double after) const;
  bool TakeTransition(double before, double after);
  float* Parameter(std::string_view name, ParameterType type);
  float Value(std::string_view name) const;

  std::vector<float> values_;  // by the controller's parameter index
  const AnimatorController* started_for_ = nullptr;
  int state_ = -1;
  int entries_ = 0;        // counts state entries, so a step sees an event that moved it
  double time_ = 0;        // seconds into the state, unwrapped over passes
  bool fire_from_ = true;  // the next step also fires events at its very start
  std::map<Key, std::function<void(float)>> float_setters_;
  std::map<Key, std::function<void(Vec3)>> vector_setters_;
  std::map<Key, std::function<void(Color)>> colour_setters_;
  std::vector<Key> warned_;
};

// Steps the world's shown animators in the frame's animation stage, in the order they were
// shown.
class AnimatorRunner {
 public:
  explicit AnimatorRunner(World& world);
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Step();

  World& world_;
  std::vector<Handle<Animator>> animators_;
  Connection joined_;
};

}  // namespace geo
