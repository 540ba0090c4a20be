#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/signal.h"
#include "quiz/net/receive_msg.h"

namespace geo::QA {

// Reads each text from the quiz server and hands its data to the slot of its kind. It also keeps
// the room as the messages told it (the questions, every user seen), so that a message whose
// question index, option index or user is out of range is logged and skipped, never handed on.
// Main thread.
class ReceiveMsgController {
 public:
  Signal<const std::string&, const Data_Error&> ErrorAction;  // the envelope's msg, the data
  Signal<const Data_UserInfo&> AuthAction;
  Signal<const Data_RoomUsers&> RoomUsersAction;
  Signal<const Data_RoomQuestions&> RoomQuestionsAction;
  Signal<const Data_RoomConfirmInfos&> RoomConfirmInfosAction;
  Signal<const Data_ShowQuestion&> ShowQuestionAction;
  Signal<const Data_AnswerStatus&> AnswerStatusAction;
  Signal<const Data_AnswerResult&> AnswerResultAction;
  Signal<const Data_GameRank&> GameRankAction;

  // Texts that are no message are logged and dropped; kinds 11 and 13 are only logged; others
  // without a slot are dropped silently.
  void GetMsgInfo(std::string_view json);

  // The room's questions in the server's order, a record repeated in one list kept once: the
  // list that later question indices count in.
  const std::vector<QuestionInfo>& questions() const { return questions_; }
  bool KnowsUser(int id) const { return users_.contains(id); }

 private:
  void Handle(const std::string& msg, const Data_Error& data);
  void Handle(const std::string& msg, const Data_RoomUsers& data);
  void Handle(const std::string& msg, const Data_RoomQuestions& data);
  void Handle(const std::string& msg, const Data_RoomConfirmInfos& data);
  void Handle(const std::string& msg, const Data_ShowQuestion& data);
  void Handle(const std::string& msg, const Data_AnswerStatus& data);
  void Handle(const std::string& msg, const Data_AnswerResult& data);
  void Handle(const std::string& msg, const Data_GameRank& data);
  void Handle(const std::string& msg, const Data_Emoji& data);
  void Handle(const std::string& msg, const Data_UserInfo& data);
  void Handle(const std::string& msg, const Data_ConfirmEnter& data);
  void Handle(const std::string&, std::monostate) {}

  bool QuestionInRange(int act, int questionIndex) const;
  bool UserInRange(int act, int userId) const;

  std::vector<QuestionInfo> questions_;
  std::set<int> users_;
};

}  // namespace geo::QA
