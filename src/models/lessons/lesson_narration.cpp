/*
 * Reads a lesson script from JSON and shows its timed lines as subtitles, with audio where a line
 * has a clip. Narrate attaches a part's lines to an animated object, and LessonNarration then
 * takes its time from the animator, not from a clock of its own. current_ is the index of the line
 * on show, -1 for none.
 */
#include "models/lessons/lesson_narration.h"

#include "models/host/lesson_host.h"
#include "models/lessons/lesson_common.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

Result<NarrationPart> ParsePart(const Json& script, std::string_view name) {
  const Json& part = Member(script, name);
  NarrationPart out;
  out.seconds = static_cast<float>(NumberAt(part, "seconds"));
  if (out.seconds <= 0) return Failure{std::string(name) + ": no length"};
  for (const Json& line : ArrayAt(part, "lines")) {
    // A missing time reads as -1 and fails the check below, while 0, a line at the very start,
    // passes.
    NarrationLine entry{static_cast<float>(NumberAt(line, "at", -1)), StringAt(line, "text"),
                        StringAt(line, "clip"), static_cast<float>(NumberAt(line, "seconds"))};
    if (entry.at < 0 || entry.text.empty()) {
      return Failure{std::string(name) + ": a line without its time or words"};
    }
    // Times must rise strictly, because OnFrame stops at the first line not yet due and would hold
    // back an earlier one placed behind it.
    if (!out.lines.empty() && entry.at <= out.lines.back().at) {
      return Failure{std::string(name) + ": lines out of order"};
    }
    out.lines.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

Result<LessonScript> ParseLessonScript(std::string_view json) {
  auto parsed = ParseJson(json);
  if (!parsed) return Failure{parsed.error()};
  if (!parsed->is_object()) return Failure{"a lesson script is an object"};
  LessonScript script;
  script.title = StringAt(*parsed, "title");
  auto intro = ParsePart(*parsed, "intro");
  if (!intro) return Failure{intro.error()};
  auto main = ParsePart(*parsed, "main");
  if (!main) return Failure{main.error()};
  script.intro = std::move(*intro);
  script.main = std::move(*main);
  return script;
}

// A missing or rejected script gives a result without lines that takes its lengths from the two
// arguments; a good script's own lengths replace them.
LessonScript LoadLessonScript(std::string_view name, float intro_seconds, float main_seconds) {
  const std::string path = "Lessons/" + std::string(name);
  if (auto text = LoadResourceText(path)) {
    auto script = ParseLessonScript(*text);
    if (script) return std::move(*script);
    Log::Warning("{}: {}; the lesson plays without words", path, script.error());
  } else {
    Log::Warning("{} is missing; the lesson plays without words", path);
  }
  LessonScript silent;
  silent.intro.seconds = intro_seconds;
  silent.main.seconds = main_seconds;
  return silent;
}

// Both steps are needed: the restart rewinds the time, and Clear rewinds the line index, which
// OnFrame only moves forward.
void LessonNarration::OnShown() {
  RestartAnimation(animator.get());
  Clear();
}

void LessonNarration::OnFrame() {
  if (!animator) return;
  const AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
  const float seconds = state.normalizedTime * state.length;
  int due = current_;
  while (due + 1 < static_cast<int>(lines.size()) && lines[due + 1].at <= seconds) ++due;
  if (due != current_) Show(due);
}

void LessonNarration::OnHidden() { Clear(); }

void LessonNarration::Show(int line) {
  current_ = line;
  const NarrationLine& words = lines[line];
  if (subtitle) subtitle->SetText(words.text);
  if (subtitleBox) subtitleBox->SetActive(true);
  LessonHost* host = LessonHost::Current();
  if (!host || words.clip.empty()) return;
  if (auto clip = LoadAudioClip(words.clip)) {
    host->PlayAudio(std::move(clip));
    speaking_ = true;
  }
}

void LessonNarration::Clear() {
  current_ = -1;
  if (subtitle) subtitle->SetText("");
  if (subtitleBox) subtitleBox->SetActive(false);
  // The host's audio is stopped only if this narration has started a clip, so hiding one that
  // never spoke leaves other sound playing.
  if (!speaking_) return;
  speaking_ = false;
  if (LessonHost* host = LessonHost::Current()) host->PlayAudio(nullptr);
}

LessonNarration& Narrate(Object& animation, Animator& animator, const NarrationPart& part,
                         Object* box, Text* text) {
  auto& narration = animation.Add<LessonNarration>();
  narration.lines = part.lines;
  narration.animator = &animator;
  narration.subtitle = text;
  narration.subtitleBox = box;
  return narration;
}

}  // namespace geo
