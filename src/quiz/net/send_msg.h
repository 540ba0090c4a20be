#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/result.h"
#include "quiz/net/quiz_records.h"

// The messages that the client sends: the envelope {act, time, data} and one class per kind.
namespace geo::QA {

struct SendMsg {
  using Data =
      std::variant<MatchData, ReadyData, AnswerQuestionData, SendEmojiData, AuthData, ConfirmData>;
  int act = 0;
  std::int64_t time = 0;  // Unix seconds when the message was built
  Data data;
  bool operator==(const SendMsg&) const = default;
};

// Each kind sets act and data; `time` is the Unix time in seconds.
struct MatchMsg : SendMsg {
  using Data = MatchData;
  MatchMsg(int level, std::int64_t time) : SendMsg{SendAct::Match, time, MatchData{level}} {}
};
struct ReadyMsg : SendMsg {
  using Data = ReadyData;
  explicit ReadyMsg(std::int64_t time) : SendMsg{SendAct::Ready, time, ReadyData{true}} {}
};
struct AnswerQuestionMsg : SendMsg {
  using Data = AnswerQuestionData;
  AnswerQuestionMsg(AnswerQuestionData answer, std::int64_t time)
      : SendMsg{SendAct::AnswerQuestion, time, answer} {}
};
struct SendEmojiMsg : SendMsg {
  using Data = SendEmojiData;
  SendEmojiMsg(int emoticon, std::int64_t time)
      : SendMsg{SendAct::SendEmoji, time, SendEmojiData{emoticon}} {}
};
struct AuthMsg : SendMsg {
  using Data = AuthData;
  AuthMsg(std::string token, std::int64_t time)
      : SendMsg{SendAct::Auth, time, AuthData{std::move(token)}} {}
};
struct ConfirmMsg : SendMsg {
  using Data = ConfirmData;
  ConfirmMsg(bool agree, std::int64_t time) : SendMsg{SendAct::Confirm, time, ConfirmData{agree}} {}
};

// One JSON object with the keys act, time and data, in this order.
std::string ToText(const SendMsg& msg);
// What the server reads. A kind outside 8..13, a text that is no such object or a field of the
// wrong type is a failure.
Result<SendMsg> ParseSendMsg(std::string_view text);

// When the options of a question appeared.
struct AnswerShown {
  int questionIndex = 0;
  std::int64_t timeStampMs = 0;  // Unix milliseconds
};
// The answer time in seconds: since the options of `shown` appeared, or 10 s when the answer is
// for another question (logged).
float AnswerSeconds(int questionIndex, AnswerShown shown, std::int64_t nowMs);

// Builds the outgoing messages with the current time.
struct SendMsgController {
  static SendMsg AuthMsg(std::string token);
  static SendMsg MathMsg(int level);
  static SendMsg ReadyMsg();
  static SendMsg ConfirmMsg(bool tf);
  static SendMsg SendEmojiMsg(int emoticon);
  // Times the answer against the question whose options were last shown (GlobalInfo); a robot's
  // answer carries robotAnswerTime, the pupil's (robotUserId 0) the measured time.
  static SendMsg AnswerQuestionMsg(int questionIndex, int answerIndex, int robotUserId,
                                   float robotAnswerTime);
};

}  // namespace geo::QA
