#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class Text;

// One spoken line of a lesson: from `at` seconds into its animation, its words stay on screen
// until the next line, and its voice (`clip`, a resource path) lasts `seconds`.
struct NarrationLine {
  float at = 0;
  std::string text;
  std::string clip;
  float seconds = 0;
};

struct NarrationPart {
  float seconds = 0;  // how long the part's animation runs
  std::vector<NarrationLine> lines;
};

// A lesson's script as the bake writes it to "Lessons/<name>": its title, the intro and the
// main animation.
struct LessonScript {
  std::string title;
  NarrationPart intro, main;
};

Result<LessonScript> ParseLessonScript(std::string_view json);
// The baked script; a missing or damaged one is logged and reads as a silent lesson of the
// given lengths, so the lesson still plays.
LessonScript LoadLessonScript(std::string_view name, float intro_seconds, float main_seconds);

// On a lesson's animation object: restarts its animator each time it is shown, and speaks and
// shows each line as the animation reaches it. The lines follow the animator's own time, so a
// paused lesson holds its words, and the voice (through the current lesson host) holds with
// the listener. Hidden mid-line, it takes its words away and silences its voice.
class LessonNarration : public Component {
 public:
  std::vector<NarrationLine> lines;
  Handle<Animator> animator;
  Handle<Text> subtitle;       // the words on screen
  Handle<Object> subtitleBox;  // shown while a line is on screen

  // The line on screen, or -1.
  int current() const { return current_; }

 protected:
  void OnShown() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  void Show(int line);
  void Clear();

  int current_ = -1;
  bool speaking_ = false;
};

// Puts a narration for the part on the animation object, showing its words in the box.
LessonNarration& Narrate(Object& animation, Animator& animator, const NarrationPart& part,
                         Object* box, Text* text);

}  // namespace geo
