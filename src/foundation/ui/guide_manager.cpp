/*
 * Loads the hint lines from a resource and shows them one at a time in a sliding bubble. SetShow
 * looks up the stored visit mark and calls Show, which picks a line, starts the slide and hands
 * the text, its time and its tap action to Present. Tap and time-out share one path: the timer
 * emits the button's click, so the action bound last runs either way. Callbacks hold handles,
 * since the guide may be gone when they run.
 */
#include "foundation/ui/guide_manager.h"

#include <memory>
#include <optional>
#include <random>

#include "foundation/core/names.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr const char* kVisited = "True";

// Characters as a pupil counts them: UTF-8 sequences, not bytes.
int CharacterCount(std::string_view text) {
  int count = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "月", the bytes E6 9C 88, counts
  // as one. The cast keeps a signed char from spoiling the comparison.
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace

Result<GuideLines> ParseGuideLines(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return Failure{json.error()};
  if (!json->is_object()) return Failure{"the guide's lines are not an object of tags"};
  GuideLines lines;
  for (const auto& [tag, list] : json->items()) {
    if (!list.is_array()) return Failure{"the guide's tag \"" + tag + "\" has no list of lines"};
    // Makes the entry even when the list is empty; Show treats such a tag like an unknown one.
    std::vector<std::string>& kept = lines[tag];
    for (const Json& line : list) {
      if (!line.is_string()) return Failure{"a line of the guide's tag \"" + tag + "\" is no text"};
      kept.push_back(line.get<std::string>());
    }
  }
  return lines;
}

void GuideManager::OnCreate() { ClaimInstance(); }

void GuideManager::OnBegin() {
  if (!loaded_) LoadLines();
}

void GuideManager::LoadLines() {
  // Set before the read, so a missing or unreadable resource is logged once and not tried again at
  // every Show; the guide then simply has no lines.
  loaded_ = true;
  const auto text = LoadResourceText(kResource);
  if (!text) {
    Log::Error("the guide has no \"{}\"", kResource);
    return;
  }
  auto parsed = ParseGuideLines(*text);
  if (!parsed) {
    Log::Error("\"{}\" is unreadable: {}", kResource, parsed.error());
    return;
  }
  guidejson = std::move(*parsed);
}

bool GuideManager::Ready() const {
  if (content && panel && btn_content && rectPanel) return true;
  Log::Warning("the guide has no bubble: a scene places its template before the first hint");
  return false;
}

void GuideManager::SetShow(std::string_view tag) {
  if (rectPanel && !rectPanel->activeSelf()) rectPanel->SetActive(true);
  if (Preferences::GetString(tag) == kVisited) {
    Show(tag, false);
  } else {
    Show(tag, true);
    Preferences::SetString(tag, kVisited);
  }
}

void GuideManager::Show(std::string_view tag, bool isFirst) {
  if (!loaded_) LoadLines();  // a scene may ask in the very frame that placed the guide
  if (!Ready()) return;
  const bool home = tag == SceneName::Home;
  std::optional<std::string> line;
  if (auto found = guidejson.find(tag); found != guidejson.end()) {
    const std::vector<std::string>& lines = found->second;
    const size_t first_later = home ? 2 : 1;
    if (isFirst && !lines.empty()) {
      line = lines[0];
    } else if (!isFirst && lines.size() > first_later) {
      // Both bounds are inclusive, hence the - 1; the size check above keeps the range from being
      // empty.
      std::uniform_int_distribution<size_t> pick(first_later, lines.size() - 1);
      line = lines[pick(world().random())];
    }
  }
  if (!line) {
    Log::Warning("the guide has no {} line for \"{}\"", isFirst ? "first" : "later", tag);
    Hide();  // the hint up now belongs to another screen
    return;
  }
  // Must come before Present, which activates the panel: afterwards a bubble that was hidden could
  // not be told from one already up, and would not fade in.
  SlideTo(kShownX, !panel->activeSelf());
  Handle<GuideManager> self(this);
  std::function<void()> tap = [self] {
    if (self) self->Hide();
  };
  if (isFirst && home) {
    tap = [self] {
      if (self) self->ShowSecondHomeLine();
    };
  }
  Present(*line, isFirst ? kFirstVisitSeconds : kLaterVisitSeconds, std::move(tap));
}

void GuideManager::ShowSecondHomeLine() {
  auto found = guidejson.find(SceneName::Home);
  if (!Ready() || found == guidejson.end() || found->second.size() < 2) {
    Hide();
    return;
  }
  Handle<GuideManager> self(this);
  Present(found->second[1], kFirstVisitSeconds, [self] {
    if (self) self->Hide();
  });
}

void GuideManager::Present(const std::string& text, float seconds, std::function<void()> tap) {
  // The earlier hint's action goes first, else one tap would run both.
  btn_content->onClick.Clear();
  btn_content->onClick.Add(std::move(tap));
  // The text is set before LayoutBubble, which counts its characters to choose between one line
  // and wrapping.
  content->SetText(text);
  panel->SetActive(true);
  LayoutBubble();
  StartTimer(seconds);
}

void GuideManager::Hide() {
  SlideTo(kHiddenX, false);
  tween.Kill();  // else a first visit's timer would bring the bubble back
  if (panel) panel->SetActive(false);
  if (content) content->SetText("");
}

void GuideManager::Disable() {
  if (rectPanel) rectPanel->SetActive(false);
}

bool GuideManager::bubbleShown() const {
  return panel && rectPanel && panel->activeInHierarchy() && content && !content->text.empty();
}

// Short hints keep one line at their own width; longer ones wrap at the fixed widths. Both
// heights follow the text, so a short hint after a long one does not keep the tall bubble.
void GuideManager::LayoutBubble() {
  const bool wraps = CharacterCount(content->text) >= kWrapFromCharacters;
  content->wrap = wraps;
  auto& element = content->object().GetOrAdd<LayoutElement>();
  // -1 takes back the fixed width that an earlier long hint may have left. 39 characters keep one
  // line, 40 wrap.
  element.preferredWidth = wraps ? kWrappedTextWidth : -1;
  if (auto* fitter = panel->Get<ContentSizeFitter>()) {
    fitter->horizontalFit = wraps ? FitMode::Unconstrained : FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
  }
  if (wraps) panel->MakeRect().sizeDelta.x = kWrappedBubbleWidth;
  world().Service<UiSystem>().Layout();  // the bubble has its final size in this frame
}

// A bubble that appears fades in over the first half of the slide; one that was up already
// stays opaque, even when an earlier fade was cut short.
void GuideManager::SlideTo(float x, bool fade_in) {
  slide_.Kill();
  Object* moved = rectPanel.get();
  if (!moved || !moved->rect()) return;
  Handle<Object> target(moved);
  Handle<CanvasGroup> group(panel ? panel->Get<CanvasGroup>() : nullptr);
  if (group) group->SetAlpha(fade_in ? 0 : 1);
  // The slide starts from where the container stands now, so one cut short goes on without a jump.
  // Both callbacks share this value: the second writes the position into it, the first
  // interpolates from it to x.
  auto from = std::make_shared<float>(moved->rect()->anchoredPosition.x);
  slide_ = Tween::Run(
               moved->life(), kSlideSeconds,
               [target, group, from, x, fade_in](float t) {
                 if (target) target->rect()->anchoredPosition.x = *from + (x - *from) * t;
                 if (group && fade_in) group->SetAlpha(2 * t);
               },
               [target, from] {
                 if (target) *from = target->rect()->anchoredPosition.x;
               })
               .SetUnscaled();
}

void GuideManager::StartTimer(float seconds) {
  // One timer at a time: that of a replaced hint would otherwise click the new one away early.
  tween.Kill();
  Handle<GuideManager> self(this);
  // The update function is empty because this tween serves only as a clock; its completion does
  // the work.
  tween = Tween::Run(life(), seconds, {}).SetEase(Ease::Linear).SetUnscaled().OnComplete([self] {
    if (self && self->btn_content) self->btn_content->onClick.Emit();
  });
}

}  // namespace geo
