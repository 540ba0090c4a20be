#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {
class AudioClip;
class AudioSource;
}  // namespace geo

namespace geo::QA {

// The quiz show's sound bed: background music on one source, one-shot effects over it on
// another. Clips are resources "Audios/QAScene/<name>". Main thread.
class SceneAudioController : public Component {
 public:
  static constexpr const char* kFolder = "Audios/QAScene/";

  // The sounds' names, as the resources hold them.
  std::string GameStart = "GameStart";
  std::string Begin = "Begin";  // music while the show opens
  std::string QuestionBegin = "QuestionBegin";
  std::string UserStateAnswered = "UserStateAnswered";
  std::string AnswerClick = "AnswerClick";
  std::string QuestionEnd = "QuestionEnd";
  std::string Answering = "Answering";  // music under each question
  std::string EndFinish = "EndFinish";  // the closing music
  std::string OptionBegin = "OptionBegin";
  std::string AnswerBegin = "AnswerBegin";
  std::string EndUserWinBegin = "EndUserWinBegin";
  // The show's other effects, for the panels: a right and a wrong answer, the countdown's tick
  // and the audience.
  std::string Right = "Right";
  std::string Wrong = "Wrong";
  std::string CountdownTick = "CountdownTick";
  std::string Applause = "Applause";

  Handle<AudioSource> audioBG;      // the background
  Handle<AudioSource> audioEffect;  // the one-shots

  // Pauses the background, puts the clip on it and plays it; `finish` runs after the clip's
  // length in seconds (at once for a missing clip).
  void Play(const std::string& audioName, std::function<void()> finish = {});
  void Play(std::shared_ptr<AudioClip> clip, std::function<void()> finish = {});
  // Once on the effects source, over whatever plays.
  void PlayOneShot(const std::string& audioName);
  // Fades the background's volume to `volume` in `time` seconds, linearly.
  void SetVolume(float volume, float time);

  void PlayAudio_GameStart() { PlayOneShot(GameStart); }
  void PlayAudio_Begin() { Play(Begin); }
  void PlayAudio_Answering() { Play(Answering); }
  void PlayAudio_QuestionBegin() { PlayOneShot(QuestionBegin); }
  void PlayAudio_QuestionEnd() { PlayOneShot(QuestionEnd); }
  void PlayAudio_AnswerClick() { PlayOneShot(AnswerClick); }
  void PlayAudio_UserStateAnswered() { PlayOneShot(UserStateAnswered); }
  void PlayAudio_OptionBegin() { PlayOneShot(OptionBegin); }
  void PlayAudio_Right() { PlayOneShot(Right); }
  void PlayAudio_Wrong() { PlayOneShot(Wrong); }
  void PlayAudio_CountdownTick() { PlayOneShot(CountdownTick); }
  void PlayAudio_Applause() { PlayOneShot(Applause); }
  // The background dips to 0.2 in 1 s, then comes back to full for the closing music.
  void PlayAudio_GameEnd();

  // The name of the last clip put on the background and of the last one-shot, for the log
  // and for tests.
  const std::string& lastMusic() const { return last_music_; }
  const std::string& lastOneShot() const { return last_one_shot_; }

 private:
  std::shared_ptr<AudioClip> Load(const std::string& audioName) const;

  Tween fade_, finish_;
  std::string last_music_, last_one_shot_;
};

}  // namespace geo::QA
