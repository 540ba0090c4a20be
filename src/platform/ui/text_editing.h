#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace geo {

// What an input field lets a pupil type.
enum class ContentType {
  Standard,
  IntegerNumber,  // digits, with a minus sign first
  DecimalNumber,  // digits and one point, with a minus sign first
  Phone,          // digits only
  Password,       // anything, shown as dots
};

// The characters a pupil sees, as byte ranges of UTF-8 text: a letter, a Chinese character, or an
// emoji with its modifiers, joiners and flags' pairs, so a limit or a Backspace takes one whole.
// Bytes that are not UTF-8 are dropped by ValidUtf8 first.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);
std::string ValidUtf8(std::string_view bytes);

// Whether the character may go in at that character index of the text for that content type.
bool AcceptsCharacter(ContentType type, const std::vector<std::string>& text, size_t at,
                      std::string_view character);

}  // namespace geo
