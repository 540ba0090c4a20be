#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace geo {

// Where the model viewer's orbit camera looks from: its angles (degrees), its distance and its
// pivot, in world units.
struct View {
  Vec3 angle;
  float distance;
  Vec3 target{0, 0, 0};
};

// Sets the orbit camera's view for a lesson, and gives back the one it found when the module
// goes. Outside the model viewer (in AR) there is no orbit camera, and it does nothing.
class LessonView : public Component {
 public:
  void Apply(View view);

 protected:
  void OnHidden() override;

 private:
  bool saved_ = false;
  View before_{};
};

}  // namespace geo
