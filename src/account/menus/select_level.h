#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Text;

// The first-time level choice of "Home": basic or advanced. A choice is sent to the server and
// the panel closes at once; the level changes when the server accepts it.
class SelectLevel : public Component {
 public:
  Color select;
  Color noSelect;
  Handle<Button> toggle_Simple;
  Handle<Button> toggle_Difficulty;
  Handle<Text> text_Simple;
  Handle<Text> text_Difficulty;

  void ShowToggleSimple();
  void ShowToggleDifficulty();

 protected:
  void OnCreate() override;
  void OnShown() override;
};

// What both level controls do: colour the two labels and, when the level differs, ask for it.
void ChooseLevel(int level, Text* simple, Text* difficulty, Color select, Color noSelect);

}  // namespace geo
