/*
 * Splits UTF-8 text into the characters a reader sees and decides which of them an input field
 * takes. Bytes go through ValidUtf8 first, then SplitCharacters groups code points into whole
 * characters, and AcceptsCharacter judges one such character against text already held as a list
 * of them. SequenceLength does the strict checking, and Decode relies on it and checks nothing
 * itself. No state is kept between calls.
 */
#include "platform/ui/text_editing.h"

#include <algorithm>
#include <cstdint>

namespace geo {
namespace {

// The length of the UTF-8 sequence that starts at i, or 0 when it is not a valid one.
size_t SequenceLength(std::string_view text, size_t i) {
  // The index must be inside the text; it is read without a check.
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  // The smallest code that needs this many bytes. Anything lower is an overlong form and is
  // refused at the end: C0 80 decodes to 0, below 0x80.
  std::uint32_t lowest = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) length = 2, lowest = 0x80;
  if ((lead & 0xF0) == 0xE0) length = 3, lowest = 0x800;
  if ((lead & 0xF8) == 0xF0) length = 4, lowest = 0x10000;
  if (length == 0 || i + length > text.size()) return 0;
  // Drops the length bits of the lead byte. For E4 B8 AD the mask is 0x0F, which leaves 4, and the
  // two following bytes bring the code to 0x4E2D.
  std::uint32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

// Expects a non-empty sequence. A single byte comes back as it is, even one that is not valid
// alone.
std::uint32_t Decode(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead;
  std::uint32_t code = lead & (0x7F >> sequence.size());
  for (size_t k = 1; k < sequence.size(); ++k) {
    code = code << 6 | (static_cast<unsigned char>(sequence[k]) & 0x3F);
  }
  return code;
}

// Marks that belong to the character before them: combining accents, variation selectors,
// skin tones, the keycap and tag characters.
bool Extends(std::uint32_t code) {
  return (code >= 0x0300 && code <= 0x036F) || (code >= 0x20D0 && code <= 0x20FF) ||
         (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF) ||
         (code >= 0xE0020 && code <= 0xE007F);
}

bool RegionalIndicator(std::uint32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

// The zero-width joiner ties both ways: it stays with the character before it and pulls in the one
// after it.
constexpr std::uint32_t kJoiner = 0x200D;

// ASCII digits only; a full-width digit takes three bytes and fails the size test.
bool IsDigit(std::string_view character) {
  return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
  std::string valid;
  valid.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = SequenceLength(bytes, i);
    if (length == 0) {
      // Skipping a single byte lets the next valid sequence be found. In E4 B8 41 the first two
      // bytes are dropped and the A is kept.
      ++i;
      continue;
    }
    valid.append(bytes.substr(i, length));
    i += length;
  }
  return valid;
}

// The views point into the caller's bytes, which must outlive them.
std::vector<std::string_view> SplitCharacters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  size_t start = 0;
  std::uint32_t previous = 0;
  int indicators = 0;  // regional indicators in the character so far: two make a flag
  for (size_t i = 0; i < utf8.size();) {
    // At least one byte is taken, so the loop moves on even over a byte that is not valid.
    const size_t length = std::max<size_t>(1, SequenceLength(utf8, i));
    const std::uint32_t code = Decode(utf8.substr(i, length));
    // Four regional indicators in a row give two flags: the third finds the count at 2, does not
    // join, and starts a new character with the count reset.
    const bool joins = i > start && (Extends(code) || code == kJoiner || previous == kJoiner ||
                                     (RegionalIndicator(code) && indicators == 1));
    if (!joins && i > start) {
      characters.push_back(utf8.substr(start, i - start));
      start = i;
      indicators = 0;
    }
    if (RegionalIndicator(code)) ++indicators;
    previous = code;
    i += length;
  }
  // The loop pushes a character when the next one starts, so the last is still pending here.
  if (start < utf8.size()) characters.push_back(utf8.substr(start));
  return characters;
}

bool AcceptsCharacter(ContentType type, const std::vector<std::string>& text, size_t at,
                      std::string_view character) {
  // One line: breaks and tabs never go in, nor do other control characters.
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) return false;
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Phone:
      return IsDigit(character);
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber: {
      // Nothing may go in front of a minus sign: with "-15", a digit is refused at index 0 and
      // taken at index 1.
      if (IsDigit(character)) return at > 0 || text.empty() || text[0] != "-";
      // Typing is judged one character at a time, so a lone "-" is accepted and the text need not
      // be a complete number yet.
      if (character == "-") return at == 0 && (text.empty() || text[0] != "-");
      if (character != "." || type != ContentType::DecimalNumber) return false;
      return std::find(text.begin(), text.end(), ".") == text.end() &&
             (at > 0 || text.empty() || text[0] != "-");
    }
  }
  return false;
}

}  // namespace geo
