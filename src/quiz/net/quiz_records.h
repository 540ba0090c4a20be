#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The records that the networked quiz and its server exchange, one JSON object per message.
// Every field is named as its JSON key; a missing key reads as the default given here.
namespace geo::QA {

// One player of a room.
struct UserInfo {
  int id = 0;
  std::string icon;  // picture URL, may be empty
  std::string nickname;
  std::string avatar_face;
  std::string avatar_clothes;
  bool is_robot = false;
  bool is_master = false;  // this player's client plays the robots
  bool operator==(const UserInfo&) const = default;
};

struct OptionInfo {
  int id = 0;
  std::string content;
  bool operator==(const OptionInfo&) const = default;
};

struct QuestionInfo {
  int id = 0;
  std::string content;
  int level = 0;
  std::string source;
  std::string analysis;
  std::string audio;     // URL of the spoken question
  float index_time = 0;  // seconds from the show message to the spoken question's start
  float audio_time = 0;  // seconds the spoken question lasts
  int answer_time = 0;   // seconds allowed for answering
  std::vector<OptionInfo> option;
  int correct_index = 0;  // position of the right option
  bool operator==(const QuestionInfo&) const = default;
};

struct RobotAnswerRule {
  int robotUserId = 0;
  int correctRate = 0;  // per cent
  float time = 0;       // seconds after the options appear
  bool operator==(const RobotAnswerRule&) const = default;
};

struct RankInfo {
  int rank = 0;
  int userId = 0;
  std::string userName;
  int correctCount = 0;
  int totalCount = 0;
  float time = 0;  // seconds
  int score = 0;
  int answerScore = 0;
  int sysScore = 0;
  bool operator==(const RankInfo&) const = default;
};

// The kinds of message, by direction: the same number means different things each way.
namespace SendAct {
inline constexpr int Match = 8, Ready = 9, AnswerQuestion = 10, SendEmoji = 11, Auth = 12,
                     Confirm = 13;
}  // namespace SendAct
namespace ReceiveAct {
inline constexpr int Error = 0, RoomUsers = 1, RoomQuestions = 2, RoomConfirmInfos = 3,
                     ShowQuestion = 4, AnswerStatus = 5, AnswerResult = 6, GameRank = 7, Emoji = 11,
                     UserInfo = 12, ConfirmEnter = 13;
}  // namespace ReceiveAct

// The data of the messages that the server sends.
struct Data_Error {
  int code = 0;
  std::string detail;
  bool operator==(const Data_Error&) const = default;
};

struct Data_RoomUsers {
  std::vector<UserInfo> userList;  // the whole room in seat order
  int changeType = 0;              // 1: the user changeUserId has left
  int changeUserId = 0;
  bool operator==(const Data_RoomUsers&) const = default;
};

struct Data_RoomQuestions {
  std::string roomId;
  std::vector<QuestionInfo> questionList;
  bool operator==(const Data_RoomQuestions&) const = default;
};

struct Data_RoomConfirmInfos {
  int totalCount = 0;
  int nowCount = 0;
  bool enterGame = false;
  bool rematch = false;
  int audioId = 0;  // picks the host's opening line
  bool operator==(const Data_RoomConfirmInfos&) const = default;
};

struct Data_ShowQuestion {
  int questionIndex = 0;
  std::vector<RobotAnswerRule> robotAnswerRuleList;
  bool operator==(const Data_ShowQuestion&) const = default;
};

struct Data_AnswerStatus {
  struct UserAnswerStatus {
    int userId = 0;
    bool isAnswer = false;
    bool operator==(const UserAnswerStatus&) const = default;
  };
  int questionIndex = 0;
  std::vector<UserAnswerStatus> statusList;
  bool operator==(const Data_AnswerStatus&) const = default;
};

struct Data_AnswerResult {
  struct UserAnswerResult {
    int userId = 0;
    int answerIndex = 0;  // the chosen position; kNoAnswer when the player did not answer
    bool isCorrect = false;
    bool operator==(const UserAnswerResult&) const = default;
  };
  static constexpr int kNoAnswer = -1;
  int questionIndex = 0;
  int correctIndex = 0;
  float showTime = 0;  // seconds before the result is shown
  int audioId = 0;     // picks the host's line after the question
  std::vector<UserAnswerResult> answerLog;
  bool operator==(const Data_AnswerResult&) const = default;
};

struct Data_GameRank {
  std::vector<RankInfo> rankList;  // best first
  bool operator==(const Data_GameRank&) const = default;
};

struct Data_Emoji {
  struct UserEmoji {
    int id = 0;
    std::string nickname;
    std::string avatar;
    int score = 0;
    std::string token;  // never logged
    bool operator==(const UserEmoji&) const = default;
  };
  int emoticon = 0;
  UserEmoji from;
  bool operator==(const Data_Emoji&) const = default;
};

struct Data_UserInfo {
  UserInfo user;
  bool operator==(const Data_UserInfo&) const = default;
};

struct Data_ConfirmEnter {
  int totalCount = 0;
  bool operator==(const Data_ConfirmEnter&) const = default;
};

// The data of the messages that the client sends.
struct MatchData {
  int level = 0;
  bool operator==(const MatchData&) const = default;
};
struct ReadyData {
  bool ready = true;
  bool operator==(const ReadyData&) const = default;
};
struct AnswerQuestionData {
  int questionIndex = 0;  // in the room's list, from 0
  int answerIndex = 0;    // in the question's options, from 0
  float time = 0;         // answer time, seconds
  int robotUserId = 0;    // 0 for the pupil's own answer
  bool operator==(const AnswerQuestionData&) const = default;
};
struct SendEmojiData {
  int emoticon = 0;
  bool operator==(const SendEmojiData&) const = default;
};
struct AuthData {
  std::string token;  // the pupil's API token; never logged
  bool operator==(const AuthData&) const = default;
};
struct ConfirmData {
  bool agree = false;
  bool operator==(const ConfirmData&) const = default;
};

}  // namespace geo::QA
