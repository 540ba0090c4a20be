#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace geo {

class Animator;
class Object;
class World;

// Marks an object for the lessons' taps: "city" on the revolution lesson's cities, "city_other"
// on the rotation lesson's clocks.
class LessonTag : public Component {
 public:
  std::string tag;
};

bool HasTag(const Object& object, std::string_view tag);

// A lesson's animation has played through once the normalised time of its animator's state
// passes 0.999; it must be shown for that to count.
bool AnimationFinished(const Object* animation, const Animator* animator);

// The object whose collider lies under the pointer where the primary button went down this
// frame, through the main camera, within the distance; none otherwise.
Object* PressedObject(World& world, float max_distance = 1000);

// Restarts the animator's first state from its beginning: a lesson's animation plays from its
// start each time it is shown.
void RestartAnimation(Animator* animator);

// The current lesson host's ambient light, pause and narration, or nothing in a scene without
// one: lessons call these through here.
void HostAmbient(float intensity);

// The intro has played out: the main animation takes its place, the skip button goes, and the
// host's ambient light becomes `ambient`.
void IntroEnded(Object& intro, Object* main, float ambient);

// A lesson animation on the object: one state that plays the function of its seconds once,
// over the given length.
Animator& AddLessonAnimation(Object& object, float seconds,
                             std::function<void(Object& animated, float seconds)> play);

// 0..1 eased at both ends, for t in 0..1.
float SmoothStep(float t);

// Turns a module to the world's axes when it is shown in the model viewer, whatever the
// globe's own turn: the lessons lay out their sun and orbit as the camera sees them. On an AR
// picture it leaves the module as the picture holds it.
class AlignToWorld : public Component {
 protected:
  void OnShown() override;
};

}  // namespace geo
