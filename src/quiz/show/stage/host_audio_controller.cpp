/*
 * Plays the host's lines on one audio source and chains them by timers as long as the clips. The
 * sequence methods look a line up by index and give its name to the first PlayAudio, which loads
 * the clip, shows the words and raises linePlayed. The second PlayAudio then starts the clip and
 * keeps what follows in currentTween. The words' panel is hidden by a timer of its own,
 * words_shown_, since it outlasts the voice a little.
 */
#include "quiz/show/stage/host_audio_controller.h"

#include "account/content/web_audio.h"
#include "foundation/core/tools.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "quiz/show/stage/scene_audio_controller.h"

namespace geo::QA {
namespace {

// The table's line at index, or none outside it.
const std::string* LineAt(const std::vector<std::string>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? &table[index] : nullptr;
}

}  // namespace

void HostAudioController::OnCreate() {
  audioSource = object().Get<AudioSource>();
  if (!audioSource) {
    auto& source = object().Add<AudioSource>();
    source.playOnAwake = false;
    audioSource = source;
  }
}

void HostAudioController::CancelFollowUp() {
  currentTween.Kill();
  currentTween = {};
}

void HostAudioController::PlayAudio(const std::string& audioName, std::function<void()> finish) {
  const std::string path = kFolder + audioName + ".ogg";  // its words are in the .json beside
  Log::Info("播放主持人语音：{}", path);
  auto clip = LoadAudioClip(path);
  // The words go up before the clip is moved away, because their time on screen comes from its
  // length. A missing clip gives 0 seconds, which keeps the panel hidden.
  ShowWords(audioName, clip ? static_cast<float>(clip->length()) : 0.f);
  linePlayed.Emit(audioName);
  PlayAudio(std::move(clip), std::move(finish));
}

void HostAudioController::PlayAudio(std::shared_ptr<AudioClip> clip, std::function<void()> finish) {
  // Read before the move below leaves the pointer empty. A missing clip makes the delay 0, so the
  // chain carries on.
  const float seconds = clip ? static_cast<float>(clip->length()) : 0.f;
  if (audioSource) {
    audioSource->Pause();
    audioSource->clip = std::move(clip);
    audioSource->Play();
  }
  if (finish) currentTween = Tools::DelayInvoke(std::move(finish), seconds);
}

void HostAudioController::PlayAudio_Begin(int id) {
  CancelFollowUp();
  // An id of 0 gives Begin, StartGame1 and then the GameStart effect. An id of 3 is past the table
  // and gives Begin alone, without the effect.
  const std::string* next = LineAt(StartGame, id);
  if (!next) {
    PlayAudio(Begin.front());
    return;
  }
  Handle<HostAudioController> self = *this;
  // The line's name is copied into the callback, and the handle is tested again when the timer
  // fires, as the host may be gone by then.
  PlayAudio(Begin.front(), [self, line = *next] {
    if (!self) return;
    self->PlayAudio(line, [self] {
      if (self && self->sceneAudioController) self->sceneAudioController->PlayAudio_GameStart();
    });
  });
}

void HostAudioController::PlayAudio_QuestionBegin(int index, int count, const std::string& url) {
  CancelFollowUp();
  // The table's last line is the last question's alone.
  const int numbered = static_cast<int>(QuestionBegin.size()) - 1;
  // With count 10, index 5 has no line, as the numbered ones cover 0 to 4, and index 9 takes
  // QuestionBeginLast. With count 3, index 2 already takes it.
  const std::string* line = index + 1 == count ? &QuestionBegin.back()
                            : index < numbered ? LineAt(QuestionBegin, index)
                                               : nullptr;
  if (!line) {
    PlayQuestionRecording(url);
    return;
  }
  Handle<HostAudioController> self = *this;
  PlayAudio(*line, [self, url] {
    if (self) self->PlayQuestionRecording(url);
  });
}

void HostAudioController::PlayQuestionRecording(const std::string& url) {
  linePlayed.Emit(url);
  ShowWords("", 0);  // the question panel shows the question's own words
  if (audioSource && !url.empty()) WebAudio::Set(*audioSource, url);
}

void HostAudioController::PlayAudio_QuestionEnd(int id) {
  CancelFollowUp();
  if (const std::string* line = LineAt(QuestionEnd, id)) PlayAudio(*line);
}

void HostAudioController::PlayAudio_GameEnd(int winIndex) {
  Handle<HostAudioController> self = *this;
  // A winIndex of 2 picks EndUserWin3, which starts together with the dip of the scene music.
  const std::string* winner = LineAt(EndUserWin, winIndex);
  PlayAudio(EndUserWinBegin.front(), [self, line = winner ? *winner : std::string()] {
    if (!self) return;
    if (self->sceneAudioController) self->sceneAudioController->PlayAudio_GameEnd();
    auto finish = [self] {
      if (self) self->PlayAudio(self->EndFinish.front());
    };
    if (line.empty()) {
      finish();
    } else {
      self->PlayAudio(line, finish);
    }
  });
}

void HostAudioController::ShowWords(const std::string& audioName, float seconds) {
  // Left running, the earlier line's timer would switch the panel off in the middle of the new
  // line. A clip of 3 s hides its words after 3.6 s.
  words_shown_.Kill();
  if (!subtitle) return;
  std::string text;
  if (!audioName.empty()) {
    const auto file = LoadResourceText(kFolder + audioName + ".json");
    auto json = ParseJson(file ? *file : "");
    if (json) text = StringAt(*json, "text");
  }
  const bool shown = !text.empty() && seconds > 0;
  subtitle->SetText(text);
  if (subtitlePanel) subtitlePanel->SetActive(shown);
  if (!shown) return;
  Handle<HostAudioController> self = *this;
  // A moment past the voice, so the last words can be read.
  words_shown_ = Tools::DelayInvoke(
      [self] {
        if (self && self->subtitlePanel) self->subtitlePanel->SetActive(false);
      },
      seconds + 0.6f);
}

}  // namespace geo::QA
