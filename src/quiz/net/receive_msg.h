#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/base/result.h"
#include "quiz/net/quiz_records.h"

// The messages that the server sends: the envelope {act, msg, data}.
namespace geo::QA {

template <class T>
struct ReceiveMsg {
  int act = 0;
  std::string msg;
  T data;
};

// The act that belongs to each kind of data.
template <class T>
constexpr int ActOf();

// One JSON object with the keys act, msg and data, in this order. Written by the server.
template <class T>
std::string ToText(const ReceiveMsg<T>& msg);
// The envelope with the act that belongs to the data.
template <class T>
std::string ReceiveText(const T& data, std::string msg = {}) {
  return ToText(ReceiveMsg<T>{ActOf<T>(), std::move(msg), data});
}

// Any incoming message, read by its act. Kinds without data of their own (8, 9, 10, 14 and
// above) read as std::monostate.
struct AnyReceiveMsg {
  using Data =
      std::variant<std::monostate, Data_Error, Data_RoomUsers, Data_RoomQuestions,
                   Data_RoomConfirmInfos, Data_ShowQuestion, Data_AnswerStatus, Data_AnswerResult,
                   Data_GameRank, Data_Emoji, Data_UserInfo, Data_ConfirmEnter>;
  int act = 0;
  std::string msg;
  Data data;
};
// A text that is no JSON object, has no integer act, or has a field of the wrong type is a
// failure; missing fields take their defaults.
Result<AnyReceiveMsg> ParseReceiveMsg(std::string_view text);

template <>
constexpr int ActOf<Data_Error>() {
  return ReceiveAct::Error;
}
template <>
constexpr int ActOf<Data_RoomUsers>() {
  return ReceiveAct::RoomUsers;
}
template <>
constexpr int ActOf<Data_RoomQuestions>() {
  return ReceiveAct::RoomQuestions;
}
template <>
constexpr int ActOf<Data_RoomConfirmInfos>() {
  return ReceiveAct::RoomConfirmInfos;
}
template <>
constexpr int ActOf<Data_ShowQuestion>() {
  return ReceiveAct::ShowQuestion;
}
template <>
constexpr int ActOf<Data_AnswerStatus>() {
  return ReceiveAct::AnswerStatus;
}
template <>
constexpr int ActOf<Data_AnswerResult>() {
  return ReceiveAct::AnswerResult;
}
template <>
constexpr int ActOf<Data_GameRank>() {
  return ReceiveAct::GameRank;
}
template <>
constexpr int ActOf<Data_Emoji>() {
  return ReceiveAct::Emoji;
}
template <>
constexpr int ActOf<Data_UserInfo>() {
  return ReceiveAct::UserInfo;
}
template <>
constexpr int ActOf<Data_ConfirmEnter>() {
  return ReceiveAct::ConfirmEnter;
}

}  // namespace geo::QA
