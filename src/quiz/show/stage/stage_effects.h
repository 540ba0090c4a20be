#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace geo::QA {

// A seat's burst on a right answer: each time it is shown it swells and fades over `seconds`,
// then hides itself.
class BurstOnShow : public Component {
 public:
  float seconds = 0.9f;

 protected:
  void OnShown() override;

 private:
  Tween burst_;
};

}  // namespace geo::QA
