#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks of the fields that callers send; each says whether the text may be stored as it is.
namespace geo {

bool IsPhoneNumber(std::string_view text);        // a mainland mobile number: 11 digits from "1"
std::string MaskedPhone(std::string_view phone);  // "138****0000"
// Valid UTF-8 of min to max characters, none of them a control character.
bool IsPlainText(std::string_view text, int min, int max);
bool IsNickname(std::string_view text);   // 1 to 16 characters, not all blank
bool IsToken(std::string_view text);      // as RandomToken makes them
bool IsClothesId(std::string_view text);  // up to 16 letters, digits or "_"; may be empty
// Empty, "icon", a colour "#" with 3, 6 or 8 hexadecimal digits, or an http(s) URL.
bool IsFaceText(std::string_view text);
bool IsTag(std::string_view text);  // a course tag: 1 to 64 letters, digits, "_", "-" or "."
// A decimal whole number within [min, max], nothing else around it.
std::optional<int> ParseWhole(std::string_view text, int min, int max);

}  // namespace geo
