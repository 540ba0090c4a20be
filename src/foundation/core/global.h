#pragma once

#include <cstdint>
#include <string>

// State that every screen reads and that outlives every scene change. Main thread only; nothing
// here is stored, except what the settings panel copies into the preferences.
namespace geo {

struct Global {
  // Width-or-height match of every scaled canvas: 0 matches the width, 1 the height.
  static inline float canvasMatch = 0;
  // The design size of every UI canvas, in pixels.
  static constexpr float UI_Width = 1920, UI_Height = 1080;
  static inline bool IsOpenAudio = true;  // the UI click sounds
  static inline float Volume = 1;         // master volume, 0..1
  static inline bool IsOpenBGAudio = true;
  // The model that the scene "3DModel" opens: "SolarSystem", "Globe", "ChineseMap" or "WorldMap".
  static inline std::string ModelName = "SolarSystem";
  // The pupil chose to switch user; the login scene shows the account once and clears it.
  static inline bool swichUser = false;
};

// State of the networked quiz.
struct GlobalInfo {
  // When the options of a question appeared.
  struct Time_AnswerQuestion {
    int questionIdex;
    std::int64_t timeStamp;  // Unix time, milliseconds

    Time_AnswerQuestion() : questionIdex(0), timeStamp(0) {}
    Time_AnswerQuestion(int questionIdex, std::int64_t timeStamp)
        : questionIdex(questionIdex), timeStamp(timeStamp) {}
  };

  static inline int currentUserId = 0;  // as the quiz server reported it
  static inline int currentQuestionIndex = 0;
  static Time_AnswerQuestion currentTime_Answer;
};
// Defined once the nested type is complete: its member initialisers are not usable inside the
// enclosing class.
inline GlobalInfo::Time_AnswerQuestion GlobalInfo::currentTime_Answer;

}  // namespace geo
