#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/scene_singleton.h"
#include "platform/base/result.h"
#include "platform/motion/tween.h"
#include "platform/scene/handle.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {

// The hints of every screen: a tag (usually a scene's name) to its lines. Line 0 is said on the
// tag's first visit; "Home" says lines 0 and 1 then, and its later visits draw from line 2 on.
using GuideLines = std::map<std::string, std::vector<std::string>, std::less<>>;

// Reads "Text/GuideJson": an object of tags, each an array of strings.
Result<GuideLines> ParseGuideLines(std::string_view text);

// The speech bubble that greets each screen with a hint. One for the whole process: a scene
// places its template (guide_template.h) before the first SetShow, and it then survives every
// scene change. The bubble's timers and slides run on unscaled time, like the tips canvas, so a
// paused lesson does not keep a hint on screen.
class GuideManager : public PersistentSingleton<GuideManager> {
 public:
  static constexpr const char* kResource = "Text/GuideJson";
  static constexpr float kFirstVisitSeconds = 10, kLaterVisitSeconds = 3;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kShownX = 0, kHiddenX = -100;  // the container's x, canvas units
  // Texts of this many characters or more wrap at the fixed widths; shorter ones keep one line.
  static constexpr int kWrapFromCharacters = 40;
  static constexpr float kWrappedBubbleWidth = 1540, kWrappedTextWidth = 1500;

  GuideLines guidejson;        // read at the first frame, or at the first Show before it
  Handle<Text> content;        // the bubble's text, the bubble's first child
  Handle<Object> panel;        // the bubble
  Handle<Button> btn_content;  // the bubble as a button: a tap acts as the time-out
  Handle<Object> rectPanel;    // the container that slides along x
  Tween tween;                 // the running auto-close timer

  // The first-visit rule: shows the container, then line 0 on the tag's first visit (stored in
  // the preferences as "True" under the tag) and a random later line otherwise.
  void SetShow(std::string_view tag);
  // A first visit shows line 0 for 10 s ("Home" then line 1 for 10 s); a later one a random
  // line from 1 (2 for "Home") for 3 s. Replaces whatever bubble and timer were up.
  void Show(std::string_view tag, bool isFirst = false);
  // Slides the container out, hides the bubble and empties it; its timer stops.
  void Hide();
  // Hides the container until the next SetShow.
  void Disable();

  bool bubbleShown() const;

 protected:
  void OnCreate() override;
  void OnBegin() override;

 private:
  bool Ready() const;
  void LoadLines();
  void ShowSecondHomeLine();
  void Present(const std::string& text, float seconds, std::function<void()> tap);
  void LayoutBubble();
  void SlideTo(float x, bool fade_in);
  void StartTimer(float seconds);

  bool loaded_ = false;
  Tween slide_;
};

}  // namespace geo
