/*
 * Builds the outgoing messages, stamped with the current Unix time, and works out how long an
 * answer took. That time rests on shared state: GlobalInfo::currentTime_Answer must hold the
 * question's index and the moment its options appeared before the answer is built.
 */
#include "foundation/core/global.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "quiz/net/send_msg.h"

namespace geo::QA {

float AnswerSeconds(int questionIndex, AnswerShown shown, std::int64_t nowMs) {
  if (questionIndex != shown.questionIndex) {
    Log::Error("答题时间与上次记录答题序号不一致");
    return 10;
  }
  // Subtracted as 64-bit integers first, because a float cannot hold Unix milliseconds exactly.
  // Shown at 1000 and answered at 4500 gives 3.5.
  return static_cast<float>(nowMs - shown.timeStampMs) / 1000.f;
}

SendMsg SendMsgController::AuthMsg(std::string token) {
  // Inside this struct the bare name means the function itself, so QA:: is needed to reach the
  // message class. That class adds no fields, so returning it as a plain SendMsg loses nothing.
  return QA::AuthMsg(std::move(token), Tools::TimestampNow());
}

SendMsg SendMsgController::MathMsg(int level) { return MatchMsg(level, Tools::TimestampNow()); }

SendMsg SendMsgController::ReadyMsg() { return QA::ReadyMsg(Tools::TimestampNow()); }

SendMsg SendMsgController::ConfirmMsg(bool tf) { return QA::ConfirmMsg(tf, Tools::TimestampNow()); }

SendMsg SendMsgController::SendEmojiMsg(int emoticon) {
  return QA::SendEmojiMsg(emoticon, Tools::TimestampNow());
}

SendMsg SendMsgController::AnswerQuestionMsg(int questionIndex, int answerIndex, int robotUserId,
                                             float robotAnswerTime) {
  const auto& shown = GlobalInfo::currentTime_Answer;
  float seconds =
      AnswerSeconds(questionIndex, {shown.questionIdex, shown.timeStamp}, Tools::TimestampNowMs());
  if (robotUserId != 0) seconds = robotAnswerTime;
  return QA::AnswerQuestionMsg({questionIndex, answerIndex, seconds, robotUserId},
                               Tools::TimestampNow());
}

}  // namespace geo::QA
