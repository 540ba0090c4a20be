/*
 * Wraps the record's cipher, tests reply envelopes and turns phone numbers and device ids into the
 * forms shown on screen. Lengths are counted in UTF-8 characters, while digits are matched byte by
 * byte, which works because a digit is a single byte.
 */
#include "account/api/user_helper.h"

#include <array>

#include "account/api/api_reply.h"
#include "account/api/user.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// The two letters that stand for each digit in the on-screen user code.
constexpr std::array<std::string_view, 10> kDigitCodes = {"QK", "WM", "EJ", "RH", "TG",
                                                          "YF", "UD", "IS", "OA", "PZ"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters as the pupil sees them: UTF-8 lead bytes.
size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (const char c : text) {
    // The top two bits of a continuation byte are 10, so other bytes each begin a character: "é1"
    // is C3 A9 31 and counts as 2.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The last `count` characters.
std::string_view LastCharacters(std::string_view text, size_t count) {
  size_t start = text.size();
  // Walks back byte by byte and counts down only at lead bytes, so the cut never splits a
  // character. A text with fewer characters is returned whole.
  while (start > 0 && count > 0) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) --count;
  }
  return text.substr(start);
}

}  // namespace

const std::string& UserHelper::encryptKey() { return Settings().user_record_key; }

Result<std::string> UserHelper::Encrypt(std::string_view text) { return Tools::Encrypt(text); }

Result<std::string> UserHelper::Decrypt(std::string_view base64) { return Tools::Decrypt(base64); }

bool UserHelper::VerifyInfoSuccess(std::string_view json) {
  Result<ApiReply> reply = ParseApiReply(json);
  if (!reply) {
    Log::Warning("the reply cannot be read: {}", reply.error());
    Messages::Show("失败...");
    return false;
  }
  Log::Info("{}", reply->msg);
  if (reply->success()) return true;
  // LogOut also advances the account epoch, so the pupil's other replies still under way are
  // dropped.
  if (reply->code == 1) User::LogOut();
  Messages::Show(reply->msg);
  return false;
}

bool UserHelper::VerifyPhoneNumber(std::string_view text) {
  if (CountCharacters(text) == 11) return true;
  Messages::Show("请输入正确的手机号");
  return false;
}

std::string UserHelper::GetHideUserMobilePhone(std::string_view phone) {
  if (phone.empty()) return "未验证";
  std::string shown;
  size_t i = 0;
  while (i < phone.size()) {
    size_t digits = 0;
    while (digits < 11 && i + digits < phone.size() && IsDigit(phone[i + digits])) ++digits;
    // "13812345678" becomes "138****5678". Of twelve digits the first eleven are masked and the
    // last is copied, and a run of ten is copied unchanged.
    if (digits == 11) {
      shown += phone.substr(i, 3);
      shown += "****";
      shown += phone.substr(i + 7, 4);
      i += 11;
    } else {
      shown += phone[i];
      ++i;
    }
  }
  return shown;
}

std::string UserHelper::GetTouristUser(std::string_view deviceId) {
  if (CountCharacters(deviceId) <= 6) return "";
  return std::string(LastCharacters(deviceId, 6));
}

std::string UserHelper::GetConvertPhoneNO(std::string_view phone) {
  std::string code;
  for (const char c : phone) {
    // The digit's value is the table index: "10" gives "WMQK".
    if (IsDigit(c)) code += kDigitCodes[static_cast<size_t>(c - '0')];
  }
  return code;
}

std::string UserHelper::GetReConvertPhoneNO(std::string_view code) {
  std::string phone;
  // The bound leaves out an odd last letter: "WMQKE" gives "10". Pairs are matched in upper case
  // only.
  for (size_t i = 0; i + 2 <= code.size(); i += 2) {
    const std::string_view pair = code.substr(i, 2);
    for (size_t digit = 0; digit < kDigitCodes.size(); ++digit) {
      if (kDigitCodes[digit] == pair) phone += static_cast<char>('0' + digit);
    }
  }
  return phone;
}

}  // namespace geo
