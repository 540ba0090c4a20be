#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/graphic.h"

namespace geo {

// A ring of dots whose brightness runs round, on unscaled time so that it turns while a lesson
// is paused. About one turn a second.
class Spinner : public Component {
 public:
  std::vector<Handle<Graphic>> dots;
  float turnsPerSecond = 1;

 protected:
  void OnFrame() override;

 private:
  double phase_ = 0;
};

}  // namespace geo
