#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace geo {

// Shows one of several characters; a click on the button on its own object shows the next,
// going round after the last.
class ChangeCharacter : public Component {
 public:
  std::vector<Handle<Object>> mCharacters;
  int current = 0;

  // Moves on to the next character and shows it alone.
  void Next();

 protected:
  void OnCreate() override;

 private:
  void ShowCurrent();
};

}  // namespace geo
