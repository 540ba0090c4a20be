/*
 * Parses one server text, lets the type of its data pick a Handle overload, and there checks it
 * against what earlier messages stored before raising the matching signal. Order therefore
 * matters: a question, status, result or rank message passes only once the questions and users it
 * refers to are known. Each check covers the whole message before its signal is raised, so
 * listeners do not get half of one.
 */
#include "quiz/net/receive_msg_controller.h"

#include <algorithm>

#include "platform/base/log.h"

namespace geo::QA {

void ReceiveMsgController::GetMsgInfo(std::string_view json) {
  auto msg = ParseReceiveMsg(json);
  if (!msg) {
    // The text itself stays out of the log: it may carry a token.
    Log::Error("服务器消息无法读取：{}", msg.error());
    return;
  }
  // The overload follows from the type held in the variant, not from act. A type added to
  // AnyReceiveMsg::Data needs its own Handle, or this line no longer compiles.
  std::visit([&](const auto& data) { Handle(msg->msg, data); }, msg->data);
}

bool ReceiveMsgController::QuestionInRange(int act, int questionIndex) const {
  // With 5 questions stored, 0 to 4 pass and -1 and 5 fail. Before the first question list has
  // come, no index passes.
  if (questionIndex >= 0 && questionIndex < static_cast<int>(questions_.size())) return true;
  Log::Error("消息{}的题目序号{}超出范围（共{}题），已跳过", act, questionIndex, questions_.size());
  return false;
}

bool ReceiveMsgController::UserInRange(int act, int userId) const {
  if (users_.contains(userId)) return true;
  Log::Error("消息{}的用户{}不在房间中，已跳过", act, userId);
  return false;
}

namespace {

bool OptionInRange(int act, const QuestionInfo& question, int option, bool mayBeNone) {
  // kNoAnswer is -1 and would fail the range test below, so it is let through first, but only for
  // a player's choice; the right option must be a real position.
  if (mayBeNone && option == Data_AnswerResult::kNoAnswer) return true;
  if (option >= 0 && option < static_cast<int>(question.option.size())) return true;
  Log::Error("消息{}的选项序号{}超出范围（共{}项），已跳过", act, option, question.option.size());
  return false;
}

}  // namespace

void ReceiveMsgController::Handle(const std::string& msg, const Data_Error& data) {
  ErrorAction(msg, data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_RoomUsers& data) {
  // Ids are only added, even when changeType reports that someone left, so a later result or rank
  // that names this player still passes UserInRange. They go in before the signal so that its
  // listeners already find them with KnowsUser.
  for (const auto& user : data.userList) users_.insert(user.id);
  RoomUsersAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_RoomQuestions& data) {
  // This runs before questions_ is cleared, so one bad correct_index leaves the former list in
  // place. A question without options fails as well, since even position 0 is out of its range.
  for (const auto& question : data.questionList)
    if (!OptionInRange(ReceiveAct::RoomQuestions, question, question.correct_index, false)) return;
  questions_.clear();
  // Records are equal only when all fields match, so the same id with another text stays. A list
  // A, B, A is stored as A, B, and index 2 is then out of range.
  for (const auto& question : data.questionList)
    if (std::ranges::find(questions_, question) == questions_.end()) questions_.push_back(question);
  RoomQuestionsAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_RoomConfirmInfos& data) {
  RoomConfirmInfosAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_ShowQuestion& data) {
  if (!QuestionInRange(ReceiveAct::ShowQuestion, data.questionIndex)) return;
  for (const auto& rule : data.robotAnswerRuleList)
    if (!UserInRange(ReceiveAct::ShowQuestion, rule.robotUserId)) return;
  ShowQuestionAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_AnswerStatus& data) {
  if (!QuestionInRange(ReceiveAct::AnswerStatus, data.questionIndex)) return;
  for (const auto& status : data.statusList)
    if (!UserInRange(ReceiveAct::AnswerStatus, status.userId)) return;
  AnswerStatusAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_AnswerResult& data) {
  constexpr int act = ReceiveAct::AnswerResult;
  if (!QuestionInRange(act, data.questionIndex)) return;
  // QuestionInRange has ruled out negative and too large values, so the cast keeps the index as it
  // is.
  const auto& question = questions_[static_cast<std::size_t>(data.questionIndex)];
  if (!OptionInRange(act, question, data.correctIndex, false)) return;
  for (const auto& answer : data.answerLog)
    if (!UserInRange(act, answer.userId) || !OptionInRange(act, question, answer.answerIndex, true))
      return;
  AnswerResultAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_GameRank& data) {
  for (const auto& row : data.rankList)
    if (!UserInRange(ReceiveAct::GameRank, row.userId)) return;
  GameRankAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_Emoji& data) {
  Log::Info("用户：{}发表情：{}", data.from.id, data.emoticon);
}

void ReceiveMsgController::Handle(const std::string&, const Data_UserInfo& data) {
  // From here on this user counts as known, even if no room list has arrived yet.
  users_.insert(data.user.id);
  AuthAction(data);
}

void ReceiveMsgController::Handle(const std::string&, const Data_ConfirmEnter& data) {
  Log::Info("房间最大人数：{}", data.totalCount);
}

}  // namespace geo::QA
