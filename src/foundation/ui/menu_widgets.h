#pragma once

#include <string>

#include "foundation/ui/widgets.h"

// The widgets of the menus and forms: screens with a title bar, big picture tiles, text fields,
// check boxes and sliders. Sizes are canvas units of the 1920 x 1080 design.
namespace geo {
class InputField;
class Slider;
class Toggle;
}  // namespace geo

namespace geo::ui {

struct ScreenOptions {
  std::string title;       // empty: no title bar
  bool backButton = true;  // a round back button at the top left, named "back"
};

// A menu screen: its canvas over the course's backdrop, a title bar and the body below it.
struct Screen {
  Object* canvas = nullptr;
  Object* body = nullptr;  // the area under the title bar, inset by the margins
  Button* back = nullptr;  // when asked for
  Text* title = nullptr;
};
Screen MakeScreen(Scene& scene, ScreenOptions options);

struct TileOptions {
  std::string label;
  std::string caption;  // a second, quieter line
  std::string art;      // a resource picture such as "Art/Globe"
  // A tile whose screen is not in the course yet: dimmed, not pressable, "敬请期待" on it.
  bool available = true;
};
// A big card with a picture and a label: the menus' buttons.
Button& MakeTile(Object& parent, std::string name, TileOptions options);
// Marks a tile as leading nowhere yet, or back.
void SetTileAvailable(Button& tile, bool available);

// A one-line text field on a control-coloured pill, with a placeholder and an optional icon.
InputField& MakeInputField(Object& parent, std::string name, std::string placeholder,
                           std::string icon = {});

// A square check box followed by its label; the label is a child named "label".
Toggle& MakeCheckBox(Object& parent, std::string name, std::string label, float width);

// A horizontal slider of the given width with a track, an accent fill and a round handle.
Slider& MakeSlider(Object& parent, std::string name, float width);

// A round picture of the pupil, with an edge: the profile picture's frame.
Image& MakeAvatarPicture(Object& parent, std::string name, float size);

}  // namespace geo::ui
