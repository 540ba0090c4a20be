// The JSON form of every quiz message, both ways. Each record lists its fields once; the same
// list writes and reads it.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/json.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/send_msg.h"

namespace geo::QA {
namespace {

// A present field of the wrong type; the whole message is refused.
struct BadField {
  // The key of the innermost field that failed, without a path; a list element of the wrong type
  // is reported under the list's own key.
  std::string key;
};

// The member's name is also its JSON key, so renaming a member changes the message format. The
// expansion counts on a record named `r` and a visitor named `visit`.
#define GEO_FIELD(name) visit(#name, r.name)

// Each overload hands `visit` a key and a reference to the member, so a visitor can read the field
// or fill it. A member left off the list is neither written nor read and keeps its default after
// parsing.
template <class V>
void Fields(UserInfo& r, V&& visit) {
  GEO_FIELD(id);
  GEO_FIELD(icon);
  GEO_FIELD(nickname);
  GEO_FIELD(avatar_face);
  GEO_FIELD(avatar_clothes);
  GEO_FIELD(is_robot);
  GEO_FIELD(is_master);
}
template <class V>
void Fields(OptionInfo& r, V&& visit) {
  GEO_FIELD(id);
  GEO_FIELD(content);
}
template <class V>
void Fields(QuestionInfo& r, V&& visit) {
  GEO_FIELD(id);
  GEO_FIELD(content);
  GEO_FIELD(level);
  GEO_FIELD(source);
  GEO_FIELD(analysis);
  GEO_FIELD(audio);
  GEO_FIELD(index_time);
  GEO_FIELD(audio_time);
  GEO_FIELD(answer_time);
  GEO_FIELD(option);
  GEO_FIELD(correct_index);
}
template <class V>
void Fields(RobotAnswerRule& r, V&& visit) {
  GEO_FIELD(robotUserId);
  GEO_FIELD(correctRate);
  GEO_FIELD(time);
}
template <class V>
void Fields(RankInfo& r, V&& visit) {
  GEO_FIELD(rank);
  GEO_FIELD(userId);
  GEO_FIELD(userName);
  GEO_FIELD(correctCount);
  GEO_FIELD(totalCount);
  GEO_FIELD(time);
  GEO_FIELD(score);
  GEO_FIELD(answerScore);
  GEO_FIELD(sysScore);
}
template <class V>
void Fields(Data_Error& r, V&& visit) {
  GEO_FIELD(code);
  GEO_FIELD(detail);
}
template <class V>
void Fields(Data_RoomUsers& r, V&& visit) {
  GEO_FIELD(userList);
  GEO_FIELD(changeType);
  GEO_FIELD(changeUserId);
}
template <class V>
void Fields(Data_RoomQuestions& r, V&& visit) {
  GEO_FIELD(roomId);
  GEO_FIELD(questionList);
}
template <class V>
void Fields(Data_RoomConfirmInfos& r, V&& visit) {
  GEO_FIELD(totalCount);
  GEO_FIELD(nowCount);
  GEO_FIELD(enterGame);
  GEO_FIELD(rematch);
  GEO_FIELD(audioId);
}
template <class V>
void Fields(Data_ShowQuestion& r, V&& visit) {
  GEO_FIELD(questionIndex);
  GEO_FIELD(robotAnswerRuleList);
}
template <class V>
void Fields(Data_AnswerStatus::UserAnswerStatus& r, V&& visit) {
  GEO_FIELD(userId);
  GEO_FIELD(isAnswer);
}
template <class V>
void Fields(Data_AnswerStatus& r, V&& visit) {
  GEO_FIELD(questionIndex);
  GEO_FIELD(statusList);
}
template <class V>
void Fields(Data_AnswerResult::UserAnswerResult& r, V&& visit) {
  GEO_FIELD(userId);
  GEO_FIELD(answerIndex);
  GEO_FIELD(isCorrect);
}
template <class V>
void Fields(Data_AnswerResult& r, V&& visit) {
  GEO_FIELD(questionIndex);
  GEO_FIELD(correctIndex);
  GEO_FIELD(showTime);
  GEO_FIELD(audioId);
  GEO_FIELD(answerLog);
}
template <class V>
void Fields(Data_GameRank& r, V&& visit) {
  GEO_FIELD(rankList);
}
template <class V>
void Fields(Data_Emoji::UserEmoji& r, V&& visit) {
  GEO_FIELD(id);
  GEO_FIELD(nickname);
  GEO_FIELD(avatar);
  GEO_FIELD(score);
  // WithoutTokens finds the values to replace in log lines by this key, so the name has to stay.
  GEO_FIELD(token);
}
template <class V>
void Fields(Data_Emoji& r, V&& visit) {
  GEO_FIELD(emoticon);
  GEO_FIELD(from);
}
template <class V>
void Fields(Data_UserInfo& r, V&& visit) {
  GEO_FIELD(user);
}
template <class V>
void Fields(Data_ConfirmEnter& r, V&& visit) {
  GEO_FIELD(totalCount);
}
// The records from here down to ConfirmData are the payloads of SendMsg; the Data_ records above
// belong to ReceiveMsg.
template <class V>
void Fields(MatchData& r, V&& visit) {
  GEO_FIELD(level);
}
template <class V>
void Fields(ReadyData& r, V&& visit) {
  GEO_FIELD(ready);
}
template <class V>
void Fields(AnswerQuestionData& r, V&& visit) {
  GEO_FIELD(questionIndex);
  GEO_FIELD(answerIndex);
  GEO_FIELD(time);
  GEO_FIELD(robotUserId);
}
template <class V>
void Fields(SendEmojiData& r, V&& visit) {
  GEO_FIELD(emoticon);
}
template <class V>
void Fields(AuthData& r, V&& visit) {
  GEO_FIELD(token);
}
template <class V>
void Fields(ConfirmData& r, V&& visit) {
  GEO_FIELD(agree);
}

#undef GEO_FIELD

// Holds for a type with a Fields overload and so steers it to the record versions of Write and
// Read. The overloads must stand above this point: argument-dependent lookup does not reach into
// the unnamed namespace, so only those already declared are found.
template <class T>
concept Record = requires(T& record) { Fields(record, [](const char*, auto&) {}); };

// Writing.
template <Record T>
Json Write(const T& record);

Json Write(int value) { return value; }
// Widening is exact, so 0.1f becomes about 0.1000000015 rather than 0.1, and reading it back as a
// float restores the same value.
Json Write(float value) { return static_cast<double>(value); }
Json Write(bool value) { return value; }
Json Write(const std::string& value) { return value; }
template <class T>
Json Write(const std::vector<T>& list) {
  // Starting from an array makes an empty list come out as [] rather than null.
  Json out = Json::array();
  for (const auto& item : list) out.push_back(Write(item));
  return out;
}
template <Record T>
Json Write(const T& record) {
  Json out = Json::object();
  // The visitor only reads; the field list is shared with the reader.
  Fields(const_cast<T&>(record),
         [&](const char* key, const auto& field) { out[key] = Write(field); });
  return out;
}

// Reading: an absent or null field keeps its default.
void Read(const Json& json, const char* key, int& out) {
  if (json.is_number_integer()) {
    auto value = json.get<std::int64_t>();
    // An unsigned value past the 64-bit signed range would turn negative in `value`:
    // 18446744073709551615 would become -1 and pass the test below. It is therefore compared as
    // unsigned first.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT32_MAX) throw BadField{key};
    if (value < INT32_MIN || value > INT32_MAX) throw BadField{key};
    out = static_cast<int>(value);
  } else if (json.is_number_float()) {
    // Some writers put whole numbers as 3.0.
    double value = json.get<double>();
    // 3.5 fails the floor test and 1e300 the range test. Both must come before the cast, which is
    // undefined for a value that int cannot hold.
    if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX) throw BadField{key};
    out = static_cast<int>(value);
  } else {
    throw BadField{key};
  }
}
void Read(const Json& json, const char* key, float& out) {
  if (!json.is_number()) throw BadField{key};
  double value = json.get<double>();
  // Tested before the cast, since converting a double beyond float's range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    throw BadField{key};
  out = static_cast<float>(value);
}
void Read(const Json& json, const char* key, bool& out) {
  // The numbers 0 and 1 are refused, not taken as booleans.
  if (!json.is_boolean()) throw BadField{key};
  out = json.get<bool>();
}
void Read(const Json& json, const char* key, std::string& out) {
  if (!json.is_string()) throw BadField{key};
  out = json.get<std::string>();
}
// Declared ahead because the list reader below calls it for lists of records.
template <Record T>
void Read(const Json& json, const char* key, T& out);
template <class T>
void Read(const Json& json, const char* key, std::vector<T>& out) {
  if (!json.is_array()) throw BadField{key};
  out.clear();
  for (const auto& item : json) {
    T value{};
    // A null element still takes its place with a default value, so later positions do not shift:
    // [1, null, 3] read as integers gives 1, 0, 3.
    if (!item.is_null()) Read(item, key, value);
    out.push_back(std::move(value));
  }
}
template <Record T>
void Read(const Json& json, const char* key, T& out) {
  if (!json.is_object()) throw BadField{key};
  // Only listed names are looked up, so unknown keys in the message are ignored.
  Fields(out, [&](const char* name, auto& field) {
    auto it = json.find(name);
    if (it != json.end() && !it->is_null()) Read(*it, name, field);
  });
}

// A BadField thrown at any depth ends here as a Failure, and the half-filled record is discarded.
// Null data gives a record with all its defaults.
template <class T>
Result<T> ReadRecord(const Json& json) {
  T out{};
  try {
    if (!json.is_null()) Read(json, "data", out);
  } catch (const BadField& bad) {
    return Failure{"the field \"" + bad.key + "\" has the wrong type"};
  }
  return out;
}

Result<Json> ParseObject(std::string_view text) {
  auto json = ParseJson(text);
  if (!json) return Failure{json.error()};
  if (!json->is_object()) return Failure{"a message is one JSON object"};
  return json;
}

Result<int> ReadAct(const Json& envelope) {
  auto it = envelope.find("act");
  if (it == envelope.end()) return Failure{"the message has no act"};
  int act = 0;
  try {
    // The shared integer reader also takes 5.0 as 5. A null act is an error here, unlike a null
    // field inside a record.
    Read(*it, "act", act);
  } catch (const BadField&) {
    return Failure{"the act is not an integer"};
  }
  return act;
}

const Json& DataOf(const Json& envelope) { return Member(envelope, "data"); }

template <class T>
Result<SendMsg::Data> ReadSendData(const Json& envelope) {
  // The typed record is wrapped in the variant so that every case of the switch in ParseSendMsg
  // can assign to the same result.
  auto data = ReadRecord<T>(DataOf(envelope));
  if (!data) return Failure{data.error()};
  return SendMsg::Data{*data};
}

template <class T>
Result<AnyReceiveMsg::Data> ReadReceiveData(const Json& envelope) {
  auto data = ReadRecord<T>(DataOf(envelope));
  if (!data) return Failure{data.error()};
  return AnyReceiveMsg::Data{*data};
}

}  // namespace

std::string ToText(const SendMsg& msg) {
  Json out = Json::object();
  out["act"] = msg.act;
  out["time"] = msg.time;
  // Writes whichever record the variant holds. Nothing here compares it with `act`, so whoever
  // builds the message must pair the two as ParseSendMsg does.
  out["data"] = std::visit([](const auto& data) { return Write(data); }, msg.data);
  return geo::ToText(out);
}

Result<SendMsg> ParseSendMsg(std::string_view text) {
  auto envelope = ParseObject(text);
  if (!envelope) return Failure{envelope.error()};
  auto act = ReadAct(*envelope);
  if (!act) return Failure{act.error()};
  SendMsg msg;
  msg.act = *act;
  auto time = envelope->find("time");
  if (time != envelope->end()) {
    // Stricter than the integer fields: a present time of null or 3.0 is refused, while an absent
    // one leaves the default.
    if (!time->is_number_integer()) return Failure{"the time is not an integer"};
    msg.time = time->get<std::int64_t>();
  }
  // Stands as the result when no case matches, so an unknown act is refused.
  Result<SendMsg::Data> data = Failure{"no such message kind"};
  switch (*act) {
    case SendAct::Match:
      data = ReadSendData<MatchData>(*envelope);
      break;
    case SendAct::Ready:
      data = ReadSendData<ReadyData>(*envelope);
      break;
    case SendAct::AnswerQuestion:
      data = ReadSendData<AnswerQuestionData>(*envelope);
      break;
    case SendAct::SendEmoji:
      data = ReadSendData<SendEmojiData>(*envelope);
      break;
    case SendAct::Auth:
      data = ReadSendData<AuthData>(*envelope);
      break;
    case SendAct::Confirm:
      data = ReadSendData<ConfirmData>(*envelope);
      break;
    default:
      break;
  }
  if (!data) return Failure{data.error()};
  msg.data = std::move(*data);
  return msg;
}

template <class T>
std::string ToText(const ReceiveMsg<T>& msg) {
  Json out = Json::object();
  out["act"] = msg.act;
  out["msg"] = msg.msg;
  out["data"] = Write(msg.data);
  return geo::ToText(out);
}

// The template's body is in this file only, so each payload type needs its instantiation here to
// link elsewhere. A new kind also needs a Fields list and a case in ParseReceiveMsg.
template std::string ToText(const ReceiveMsg<Data_Error>&);
template std::string ToText(const ReceiveMsg<Data_RoomUsers>&);
template std::string ToText(const ReceiveMsg<Data_RoomQuestions>&);
template std::string ToText(const ReceiveMsg<Data_RoomConfirmInfos>&);
template std::string ToText(const ReceiveMsg<Data_ShowQuestion>&);
template std::string ToText(const ReceiveMsg<Data_AnswerStatus>&);
template std::string ToText(const ReceiveMsg<Data_AnswerResult>&);
template std::string ToText(const ReceiveMsg<Data_GameRank>&);
template std::string ToText(const ReceiveMsg<Data_Emoji>&);
template std::string ToText(const ReceiveMsg<Data_UserInfo>&);
template std::string ToText(const ReceiveMsg<Data_ConfirmEnter>&);

Result<AnyReceiveMsg> ParseReceiveMsg(std::string_view text) {
  auto envelope = ParseObject(text);
  if (!envelope) return Failure{envelope.error()};
  auto act = ReadAct(*envelope);
  if (!act) return Failure{act.error()};
  AnyReceiveMsg msg;
  msg.act = *act;
  auto message = envelope->find("msg");
  // A `msg` of another type is passed over without failing the message.
  if (message != envelope->end() && message->is_string()) msg.msg = message->get<std::string>();
  // Starts as a success, unlike in ParseSendMsg: an act without a case is accepted with default
  // data, and the caller tells it by `act`.
  Result<AnyReceiveMsg::Data> data = AnyReceiveMsg::Data{};
  switch (*act) {
    case ReceiveAct::Error:
      data = ReadReceiveData<Data_Error>(*envelope);
      break;
    case ReceiveAct::RoomUsers:
      data = ReadReceiveData<Data_RoomUsers>(*envelope);
      break;
    case ReceiveAct::RoomQuestions:
      data = ReadReceiveData<Data_RoomQuestions>(*envelope);
      break;
    case ReceiveAct::RoomConfirmInfos:
      data = ReadReceiveData<Data_RoomConfirmInfos>(*envelope);
      break;
    case ReceiveAct::ShowQuestion:
      data = ReadReceiveData<Data_ShowQuestion>(*envelope);
      break;
    case ReceiveAct::AnswerStatus:
      data = ReadReceiveData<Data_AnswerStatus>(*envelope);
      break;
    case ReceiveAct::AnswerResult:
      data = ReadReceiveData<Data_AnswerResult>(*envelope);
      break;
    case ReceiveAct::GameRank:
      data = ReadReceiveData<Data_GameRank>(*envelope);
      break;
    case ReceiveAct::Emoji:
      data = ReadReceiveData<Data_Emoji>(*envelope);
      break;
    case ReceiveAct::UserInfo:
      data = ReadReceiveData<Data_UserInfo>(*envelope);
      break;
    case ReceiveAct::ConfirmEnter:
      data = ReadReceiveData<Data_ConfirmEnter>(*envelope);
      break;
    default:
      break;  // kinds without data of their own
  }
  if (!data) return Failure{data.error()};
  msg.data = std::move(*data);
  return msg;
}

}  // namespace geo::QA
