#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

// Sample tools that screens put on a button or a model: switching between characters and
// playing animation states by button.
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

// Plays states of the animator on its own object; the scene binds buttons to it.
class PlayAnims : public Component {
 public:
  std::vector<std::string> mAnimNames;  // the states, by button index

  // An index outside mAnimNames is logged and does nothing.
  void OnButtonClick(int index);
  void OnButtonClickWithAnimName(std::string_view state);
};

}  // namespace geo
