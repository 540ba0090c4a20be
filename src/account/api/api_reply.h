#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"

namespace geo {

// The envelope of every API reply: {"code": 0, "msg": "...", "data": ...}. Code 0 is success;
// any other code is a failure whose `msg` is meant for the pupil.
struct ApiReply {
  int code = 0;
  std::string msg;
  Json data;

  bool success() const { return code == 0; }
};

// Text that is not a JSON object, or whose `code` is not a whole number, is no envelope. A
// missing or null `msg` reads as empty text; a missing `data` as null.
Result<ApiReply> ParseApiReply(std::string_view body);

}  // namespace geo
