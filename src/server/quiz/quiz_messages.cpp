#include "server/quiz/quiz_messages.h"

#include <algorithm>
#include <cassert>

#include "platform/base/json.h"

namespace geo::quiz {

std::string EncodeFrame(std::int8_t command, std::string_view body) {
  assert(body.size() <= kMaxBody);
  std::string frame;
  frame.reserve(kHeaderBytes + body.size());
  frame.push_back(static_cast<char>(command));
  frame.push_back(static_cast<char>(body.size() & 0xff));
  frame.push_back(static_cast<char>((body.size() >> 8) & 0xff));
  frame.append(body);
  return frame;
}

int BodyLength(const unsigned char* header) { return header[1] | (header[2] << 8); }

std::string ServerFrame(int act, const Json& data, std::string_view msg) {
  Json envelope = Json::object();
  envelope["act"] = act;
  envelope["msg"] = std::string(msg);
  envelope["data"] = data;
  return EncodeFrame(1, ToText(envelope));
}

std::string ErrorFrame(std::string_view title, std::string_view detail, int code) {
  return ServerFrame(kError, Json{{"code", code}, {"detail", std::string(detail)}}, title);
}

Result<ClientMessage> ReadClientMessage(std::string_view body) {
  auto json = ParseJson(body);
  if (!json) return Failure{json.error()};
  if (!json->is_object()) return Failure{"not an object"};
  const Json& act = Member(*json, "act");
  if (!act.is_number_integer()) return Failure{"no whole-number \"act\""};
  ClientMessage message;
  message.json = std::make_shared<Json>(std::move(*json));
  message.act = static_cast<int>(std::clamp<std::int64_t>(act.get<std::int64_t>(), -1, 1000));
  const Json& data = Member(*message.json, "data");
  message.data = data.is_object() ? &data : nullptr;
  return message;
}

}  // namespace geo::quiz
