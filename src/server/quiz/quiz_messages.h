#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"

// The quiz's messages as the server writes and reads them: one JSON object a frame, the
// server's as {"act", "msg", "data"}, the app's as {"act", "time", "data"}. The frame is one
// command byte (1 a message, 0 the heart-beat), a 16-bit little-endian length and the body.
namespace geo::quiz {

// What the server sends; the numbers are the messages' "act".
enum ServerAct {
  kError = 0,
  kRoomUsers = 1,
  kRoomQuestions = 2,
  kConfirmInfo = 3,
  kShowQuestion = 4,
  kAnswerStatus = 5,
  kAnswerResult = 6,
  kGameRank = 7,
  kAuthReply = 12,
  kRoomSize = 13,
};

// What the app sends.
enum ClientAct {
  kMatch = 8,
  kReady = 9,
  kAnswer = 10,
  kEmoji = 11,
  kAuth = 12,
  kConfirm = 13,
};

constexpr int kHeaderBytes = 3;
constexpr std::size_t kMaxBody = 65535;
constexpr std::string_view kPong = "pong";

// One frame's bytes; a body longer than kMaxBody is a fault of ours.
std::string EncodeFrame(std::int8_t command, std::string_view body);
// The body length a frame's three header bytes give.
int BodyLength(const unsigned char* header);

// {"act": act, "msg": msg, "data": data} as the bytes of a message frame.
std::string ServerFrame(int act, const Json& data, std::string_view msg = "success");
// The error message: the app shows `title` over `detail` in a dialog.
std::string ErrorFrame(std::string_view title, std::string_view detail, int code = 1);

// An app's message: its act and data. Text that is no JSON object with a whole-number act fails.
struct ClientMessage {
  int act = -1;
  const Json* data = nullptr;  // points into `json`; an object, or null when absent
  std::shared_ptr<Json> json;
};
Result<ClientMessage> ReadClientMessage(std::string_view body);

}  // namespace geo::quiz
