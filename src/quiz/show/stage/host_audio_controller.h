#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace geo

namespace geo::QA {

class SceneAudioController;

// The quiz show's spoken host: recorded lines from the resources "Audios/QAHost/<name>.ogg"
// (their words in <name>.json beside, {"text"}),
// chained by timed follow-ups, and each question's own recording by URL. Starting an opening,
// question or result line cancels the follow-up still pending, so a late one never speaks over
// the new line. Main thread.
class HostAudioController : public Component {
 public:
  static constexpr const char* kFolder = "Audios/QAHost/";

  // The line tables, by index from 0.
  std::vector<std::string> Begin = {"Begin"};
  std::vector<std::string> StartGame = {"StartGame1", "StartGame2", "StartGame3"};
  std::vector<std::string> QuestionBegin = {"QuestionBegin1", "QuestionBegin2",
                                            "QuestionBegin3", "QuestionBegin4",
                                            "QuestionBegin5", "QuestionBeginLast"};
  std::vector<std::string> QuestionEnd = {"QuestionEnd1", "QuestionEnd2", "QuestionEnd3",
                                          "QuestionEnd4", "QuestionEnd5", "QuestionEnd6",
                                          "QuestionEnd7"};
  std::vector<std::string> EndUserWinBegin = {"EndUserWinBegin"};
  std::vector<std::string> EndUserWin = {"EndUserWin1", "EndUserWin2", "EndUserWin3",
                                         "EndUserWin4", "EndUserWin5", "EndUserWin6"};
  std::vector<std::string> EndFinish = {"EndFinish"};

  Handle<AudioSource> audioSource;  // on this object, taken at creation
  Tween currentTween;               // the pending follow-up of the line now playing
  // Where the follow-ups reach the scene sounds: the state machine's scene audio.
  Handle<SceneAudioController> sceneAudioController;
  // Shows the words of each line while it plays, when set (speech has its words on screen).
  Handle<Text> subtitle;
  Handle<Object> subtitlePanel;  // shown while a line with words plays

  // Raised with each line's name, or the question's URL, as it starts.
  Signal<const std::string&> linePlayed;

  // Pauses the source and plays the line; `finish` runs after the clip's length (at once when
  // the line is missing) and becomes currentTween.
  void PlayAudio(const std::string& audioName, std::function<void()> finish = {});
  void PlayAudio(std::shared_ptr<AudioClip> clip, std::function<void()> finish = {});

  // "Begin", then StartGame[id] (when id is in the table), then the one-shot "GameStart".
  void PlayAudio_Begin(int id);
  // QuestionBegin[index] (the last line for the last question), then the question's recording.
  // A question past the table that is not the last has no line: its recording plays at once.
  void PlayAudio_QuestionBegin(int index, int count, const std::string& url);
  // QuestionEnd[id] with no follow-up; nothing for an id outside the table.
  void PlayAudio_QuestionEnd(int id);
  // "EndUserWinBegin", then the end music with EndUserWin[winIndex], then "EndFinish". A seat
  // past the table has no winner's line: "EndFinish" follows the end music's start at once.
  void PlayAudio_GameEnd(int winIndex);

 protected:
  void OnCreate() override;

 private:
  void CancelFollowUp();
  // Shows the line's words for `seconds`, or hides them for a line without words.
  void ShowWords(const std::string& audioName, float seconds);
  void PlayQuestionRecording(const std::string& url);

  Tween words_shown_;
};

}  // namespace geo::QA
