#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"

namespace geo {

// The pupil's account. The member names, in this order, are also the keys of the user record.
struct UserInfo {
  std::int32_t Id = 0;
  std::string NickName;  // empty for a new account
  std::string MobilePhone;
  std::int32_t Gender = 0;     // 1 male, 2 female, anything else: not chosen
  std::string Avatar_Face;     // a colour or a picture URL
  std::string Avatar_Clothes;  // a clothes texture id
  std::string Icon;            // URL of the profile picture
  std::string Api_token;       // never logged
  std::int32_t Score = 0;
  std::int32_t Level = -1;  // -1 none chosen, 0 basic, 1 advanced
  std::string Last_login_time;
  std::string Create_time;
  std::optional<std::string> DeviceId;     // never filled
  std::optional<std::string> DeviceModel;  // never filled

  bool operator==(const UserInfo&) const = default;
};

// The record's plain text: one JSON object of all fourteen members in order, no white space.
std::string UserInfoToJson(const UserInfo& user);
// Reads any standard JSON object by key name. A missing key keeps its default; a value of the
// wrong type is a failure, and so is text that is not a JSON object.
Result<UserInfo> UserInfoFromJson(std::string_view text);

// The account in the `data` of a login, silent login or edit reply: every member present, the
// id and numbers as integers, the gender as an integer or decimal text, texts as text or null.
Result<UserInfo> UserInfoFromReply(const Json& data);

}  // namespace geo
