/*
 * Turns reply text into an ApiReply, or into a failure that says which part of the envelope was
 * wrong.
 */
#include "account/api/api_reply.h"

#include <limits>

namespace geo {

Result<ApiReply> ParseApiReply(std::string_view body) {
  Result<Json> json = ParseJson(body);
  if (!json) return Failure{json.error()};
  if (!json->is_object()) return Failure{"the reply is not a JSON object"};
  const Json& code = Member(*json, "code");
  // The range is tested at 64 bits before narrowing: 2147483647 is accepted, 2147483648 is refused
  // instead of changing value.
  if (!code.is_number_integer() || code.get<std::int64_t>() < std::numeric_limits<int>::min() ||
      code.get<std::int64_t>() > std::numeric_limits<int>::max()) {
    return Failure{"the reply's code is not a whole number"};
  }
  ApiReply reply;
  reply.code = code.get<int>();
  reply.msg = StringAt(*json, "msg");
  reply.data = Member(*json, "data");
  return reply;
}

}  // namespace geo
