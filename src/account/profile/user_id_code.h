#pragma once

#include "platform/scene/component.h"

namespace geo {

// A watermark of the pupil's code: its child labels show the code, and one of them at a time,
// picked at random, shows for 4 s while the object is shown.
class UserIdCode : public Component {
 public:
  static constexpr float kEvery = 4;  // seconds a spot is shown

  bool isShow = true;

 protected:
  void OnBegin() override;
  void OnShown() override;

 private:
  Routine Roam();
};

}  // namespace geo
