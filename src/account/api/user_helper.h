#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace geo {

// The account code's static helpers: the user record's cipher, the reply check and the phone
// number's forms.
struct UserHelper {
  // The record's key text, 4 characters: a build setting (BuildSettings::user_record_key).
  static const std::string& encryptKey();

  // UTF-8 text → UTF-16LE → DES-CBC with PKCS#7 (key and IV: the key text's UTF-16LE bytes) →
  // Base64 with "=" padding and no line breaks; and back. Text that cannot be decoded comes
  // back as a failure.
  static Result<std::string> Encrypt(std::string_view text);
  static Result<std::string> Decrypt(std::string_view base64);

  // The shared test of a reply envelope: logs `msg`; true for code 0; code 1 logs the pupil
  // out first; every other code, and a reply that is no envelope, toasts and gives false.
  static bool VerifyInfoSuccess(std::string_view json);

  // Exactly 11 characters (not bytes, and not only digits); otherwise the toast
  // "请输入正确的手机号" and false.
  static bool VerifyPhoneNumber(std::string_view text);

  // "未验证" for an empty number; otherwise each run of eleven digits as "138****5678".
  static std::string GetHideUserMobilePhone(std::string_view phone);

  // The last 6 characters of a device id longer than 6, else "".
  static std::string GetTouristUser(std::string_view deviceId);

  // The on-screen user code: each digit becomes two letters; other characters are dropped.
  static std::string GetConvertPhoneNO(std::string_view phone);
  // Back two characters at a time; a pair that stands for no digit is dropped.
  static std::string GetReConvertPhoneNO(std::string_view code);
};

}  // namespace geo
