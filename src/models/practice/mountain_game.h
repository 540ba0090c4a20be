#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AudioClip;
class Button;
class Text;

// The mountain-range order game: sixteen buttons on the map of China, "0" to "15", tapped in
// the order of three rhymes. A button's first child is its bar that grows, the second its
// wrong mark and the third its right mark.
class Gavo_MountainsMainControl : public Component {
 public:
  static constexpr int kSteps = 16;
  static constexpr float kMarkSeconds = 0.5f;

  std::vector<Handle<Button>> list;
  Handle<Object> patent;  // holds the sixteen buttons
  int currentIndex = 0;
  std::shared_ptr<AudioClip> rightClip, wrongClip;
  Handle<Text> title;
  std::string title_0 = "请按照口诀“大、太、巫、雪、长、武、台”顺序点击山脉位置";
  std::string title_1 = "请按照口诀“天、阴、昆、秦、南”顺序点击山脉位置";
  std::string title_2 = "请按照口诀“阿、祁、横、喜”顺序点击山脉位置";

  void OnClick(Object& obj);
  void Rest();
  void SetTitle();
  Routine HidObj(Handle<Object> obj);

 protected:
  void OnBegin() override;

 private:
  std::vector<Tween> grows_;
};

}  // namespace geo
