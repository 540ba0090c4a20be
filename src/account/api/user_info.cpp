/*
 * Converts the pupil's account between the UserInfo in memory, the JSON text of the user record
 * and the data object of an account reply. Both parsers use Reader, which ties a key to a field
 * and a converter and keeps the first error, so a run of Read calls needs one test at its end. The
 * record may lack members; the reply may not. Their keys differ in spelling, so a new field needs
 * its own line in the writer and in each parser that fills it.
 */
#include "account/api/user_info.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "platform/base/json.h"

namespace geo {
namespace {

// An absent value is written as null, which AsOptionalText reads back as absent; empty text
// remains empty text.
Json TextOrNull(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Result<std::int32_t> AsInt32(const Json& value, std::string_view key) {
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // Tested at 64 bits before the cast, so 2147483648 becomes a failure and not a negative
    // number.
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(number);
    }
  }
  return Failure{fmt::format("\"{}\" is not a whole number", key)};
}

// Decimal text such as "2", or a number.
Result<std::int32_t> AsInt32OrDecimalText(const Json& value, std::string_view key) {
  if (!value.is_string()) return AsInt32(value, key);
  const std::string& text = value.get_ref<const std::string&>();
  std::int32_t number = 0;
  // from_chars stops at the first character it cannot use, so `end` must have reached the end of
  // the text: "2" gives 2, while "2a" stops after the 2 and is refused. A leading space or "+"
  // fails too, and a number too large sets `error`.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return Failure{fmt::format("\"{}\" is not a whole number", key)};
  }
  return number;
}

// Null becomes empty text, so a required member may be null; it only may not be missing.
Result<std::string> AsText(const Json& value, std::string_view key) {
  if (value.is_null()) return std::string();
  if (value.is_string()) return value.get<std::string>();
  return Failure{fmt::format("\"{}\" is not text", key)};
}

Result<std::optional<std::string>> AsOptionalText(const Json& value, std::string_view key) {
  if (value.is_null()) return std::optional<std::string>();
  if (value.is_string()) return std::optional<std::string>(value.get<std::string>());
  return Failure{fmt::format("\"{}\" is not text", key)};
}

// Reads one member into its field, keeping the first failure.
class Reader {
 public:
  Reader(const Json& object, bool required) : object_(object), required_(required) {}

  template <class T, class Convert>
  void Read(std::string_view key, T& field, Convert convert) {
    // Later reads do nothing after a failure, so the error names the first bad member in reading
    // order.
    if (!error_.empty()) return;
    auto found = object_.find(key);
    if (found == object_.end()) {
      // When the member is optional, the field keeps the value it had, which is UserInfo's
      // default.
      if (required_) error_ = fmt::format("\"{}\" is missing", key);
      return;
    }
    auto value = convert(*found, key);
    if (!value) {
      error_ = value.error();
      return;
    }
    field = std::move(*value);
  }
  const std::string& error() const { return error_; }

 private:
  // Held by reference: the JSON object must outlive the Reader.
  const Json& object_;
  bool required_;
  std::string error_;
};

}  // namespace

std::string UserInfoToJson(const UserInfo& user) {
  // The text includes the API token in the clear, so it has to be encrypted before it is stored
  // and must not be logged.
  Json record = {
      {"Id", user.Id},
      {"NickName", user.NickName},
      {"MobilePhone", user.MobilePhone},
      {"Gender", user.Gender},
      {"Avatar_Face", user.Avatar_Face},
      {"Avatar_Clothes", user.Avatar_Clothes},
      {"Icon", user.Icon},
      {"Api_token", user.Api_token},
      {"Score", user.Score},
      {"Level", user.Level},
      {"Last_login_time", user.Last_login_time},
      {"Create_time", user.Create_time},
      {"DeviceId", TextOrNull(user.DeviceId)},
      {"DeviceModel", TextOrNull(user.DeviceModel)},
  };
  return ToText(record);
}

Result<UserInfo> UserInfoFromJson(std::string_view text) {
  Result<Json> json = ParseJson(text);
  if (!json) return Failure{json.error()};
  if (!json->is_object()) return Failure{"the user record is not a JSON object"};
  UserInfo user;
  // With nothing required, "{}" parses to an account of defaults, but a member that is present
  // with the wrong type still fails the whole record.
  Reader read(*json, false);
  read.Read("Id", user.Id, AsInt32);
  read.Read("NickName", user.NickName, AsText);
  read.Read("MobilePhone", user.MobilePhone, AsText);
  read.Read("Gender", user.Gender, AsInt32);
  read.Read("Avatar_Face", user.Avatar_Face, AsText);
  read.Read("Avatar_Clothes", user.Avatar_Clothes, AsText);
  read.Read("Icon", user.Icon, AsText);
  read.Read("Api_token", user.Api_token, AsText);
  read.Read("Score", user.Score, AsInt32);
  read.Read("Level", user.Level, AsInt32);
  read.Read("Last_login_time", user.Last_login_time, AsText);
  read.Read("Create_time", user.Create_time, AsText);
  read.Read("DeviceId", user.DeviceId, AsOptionalText);
  read.Read("DeviceModel", user.DeviceModel, AsOptionalText);
  if (!read.error().empty()) return Failure{"user record: " + read.error()};
  return user;
}

// DeviceId and DeviceModel are not taken from the reply, so they keep UserInfo's defaults and are
// saved that way after a login.
Result<UserInfo> UserInfoFromReply(const Json& data) {
  if (!data.is_object()) return Failure{"the reply's data is not an object"};
  UserInfo user;
  Reader read(data, true);
  read.Read("id", user.Id, AsInt32);
  read.Read("phone", user.MobilePhone, AsText);
  read.Read("nickname", user.NickName, AsText);
  // The one number also accepted as text: 2 and "2" both give 2.
  read.Read("gender", user.Gender, AsInt32OrDecimalText);
  read.Read("icon", user.Icon, AsText);
  read.Read("avatar_face", user.Avatar_Face, AsText);
  read.Read("avatar_clothes", user.Avatar_Clothes, AsText);
  read.Read("api_token", user.Api_token, AsText);
  read.Read("score", user.Score, AsInt32);
  read.Read("level", user.Level, AsInt32);
  read.Read("last_login_time", user.Last_login_time, AsText);
  read.Read("create_time", user.Create_time, AsText);
  if (!read.error().empty()) return Failure{"login reply: " + read.error()};
  return user;
}

}  // namespace geo
