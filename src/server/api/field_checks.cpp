/*
 * Decides whether text from a request has the form its field needs, without looking anything up.
 * The length-limited text checks rest on one strict UTF-8 reader, while the others compare plain
 * ASCII bytes. The functions keep no state and can be called in any order.
 */
#include "server/api/field_checks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace geo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsWordChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The characters of valid UTF-8 text, or -1. Refuses overlong forms, surrogates and controls.
int CountCharacters(std::string_view text) {
  // Reads one character a turn: the lead byte gives the length and top bits, and each following
  // byte adds six bits. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, one character. Empty text counts
  // 0.
  int count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int length;
    std::uint32_t point;
    if (lead < 0x80) {
      length = 1, point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07;
    } else {
      return -1;
    }
    // Must come before the loop below, which would otherwise read past the end of text cut off
    // inside a character.
    if (i + length > text.size()) return -1;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return -1;
      point = point << 6 | (next & 0x3F);
    }
    // The least code point that needs each length, indexed by the length. C0 80 decodes to 0,
    // below the 0x80 that two bytes must reach, and is refused.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF) return -1;
    if (point >= 0xD800 && point <= 0xDFFF) return -1;
    // Tabs and line breaks are among these controls, so text that passes is a single line.
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return -1;
    i += length;
  }
  return count;
}

}  // namespace

bool IsPhoneNumber(std::string_view text) {
  return text.size() == 11 && text[0] == '1' && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string MaskedPhone(std::string_view phone) {
  if (phone.size() != 11) return std::string(phone);
  return std::string(phone.substr(0, 3)) + "****" + std::string(phone.substr(7));
}

bool IsPlainText(std::string_view text, int min, int max) {
  // Broken text counts as -1 and fails the lower bound, provided that min is not negative.
  const int count = CountCharacters(text);
  return count >= min && count <= max;
}

bool IsNickname(std::string_view text) {
  // Empty text has no non-space character either, so it is blank too.
  const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
  return !blank && IsPlainText(text, 1, 16);
}

bool IsToken(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return IsDigit(c) || (c >= 'a' && c <= 'f');
         });
}

bool IsClothesId(std::string_view text) {
  return text.size() <= 16 && std::all_of(text.begin(), text.end(), IsWordChar);
}

bool IsFaceText(std::string_view text) {
  // The empty case has to be settled here, because front() below needs at least one character.
  if (text.empty() || text == "icon") return true;
  if (text.front() == '#') {
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    return (n == 3 || n == 6 || n == 8) && std::all_of(digits.begin(), digits.end(), IsHex);
  }
  const bool url = text.starts_with("http://") || text.starts_with("https://");
  // No spaces, quotes or brackets: the text goes back into URLs and pictures' requests.
  return url && text.size() <= 512 && std::all_of(text.begin(), text.end(), [](char c) {
           // Bytes outside ASCII fail whether char is signed or not: they are either negative or
           // above 0x7F.
           return c > ' ' && c < 0x7F && c != '"' && c != '<' && c != '>' && c != '\\';
         });
}

bool IsTag(std::string_view text) {
  return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
    return IsWordChar(c) || c == '-' || c == '.';
  });
}

std::optional<int> ParseWhole(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a minus sign but no plus sign or leading space. It stops at the first
  // character that doesn't fit, so "12a" leaves stop short of end, and a number too large for int
  // sets error.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace geo
