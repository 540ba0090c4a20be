/*
 * Turns Chinese text into the numbered pinyin that the voice program reads. SpellNumbers comes
 * first and replaces digits with characters; a converter elsewhere then gives one entry for each
 * character, ApplyPronunciations corrects those entries by position from the table that
 * ParsePronunciations read, and VoiceText joins them. The corrections need the same spelled text
 * that the converter was given, or positions no longer match. Nothing is kept between calls.
 */
#include "bake/speech/pinyin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace geo::bake {
namespace {

// The text's characters, each as its UTF-8 bytes.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    // The first byte tells how many bytes the character has: 西 starts with 0xe8 and takes 3, a
    // Latin letter takes 1. For text cut off inside a character, substr stops at the end.
    const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// Accepts lowercase letters followed by one tone digit from 0 to 5, such as "zang4". Bytes from
// 0x80 up pass as letters so that "lü4" is accepted; "4", "zang" and "Zang4" are not.
bool IsSyllable(std::string_view s) {
  if (s.size() < 2 || s.back() < '0' || s.back() > '5') return false;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const bool letter = (s[i] >= 'a' && s[i] <= 'z') || static_cast<std::uint8_t>(s[i]) >= 0x80;
    if (!letter) return false;
  }
  return true;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    // Without a further space, find gives npos and min turns it into the end of the text, so the
    // last word is kept. Doubled spaces make empty pieces, which the next line drops.
    const size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四",
                                                 "五", "六", "七", "八", "九"};

std::string DigitByDigit(std::string_view digits) {
  std::string out;
  // The character is used as an index, so callers must pass digits only.
  for (const char d : digits) out += kDigits[d - '0'];
  return out;
}

// 1..9999 as 千百十 with the zeros spoken where they fall between digits.
std::string Section(int n) {
  constexpr std::array<const char*, 4> kUnits = {"", "十", "百", "千"};
  constexpr std::array<int, 4> kPowers = {1, 10, 100, 1000};
  std::string out;
  bool zero = false;
  for (int pos = 3; pos >= 0; --pos) {
    const int d = n / kPowers[pos] % 10;
    if (d == 0) {
      // A zero is only remembered here and spoken when a later digit follows: 8048 becomes 八千零四十八
      // and 8400 stays 八千四百. Leading zeros aren't remembered, since nothing has been written yet.
      zero = zero || !out.empty();
      continue;
    }
    if (zero) out += "零";
    zero = false;
    out += std::string(kDigits[d]) + kUnits[pos];
  }
  return out;
}

std::string Whole(std::string_view digits) {
  // Twelve digits fill the three groups of four below. A thirteenth would be lost from the 亿 group
  // by the remainder, so longer numbers are read digit by digit.
  if (digits.size() > 12) return DigitByDigit(digits);
  const long long n = std::stoll(std::string(digits));
  if (n == 0) return "零";
  constexpr std::array<std::pair<long long, const char*>, 3> kGroups = {
      {{100000000, "亿"}, {10000, "万"}, {1, ""}}};
  std::string out;
  bool gap = false;
  for (const auto& [size, unit] : kGroups) {
    const int value = static_cast<int>(n / size % 10000);
    if (value == 0) {
      gap = gap || !out.empty();
      continue;
    }
    // A group needs 零 before it when a whole group was skipped or its own thousands digit is 0:
    // 10005 becomes 一万零五, and 100001000 becomes 一亿零一千.
    if (!out.empty() && (gap || value < 1000)) out += "零";
    out += Section(value) + unit;
    gap = false;
  }
  // Only the start of the number is shortened: 150000 becomes 十五万, while 115 keeps its inner 一 as
  // 一百一十五.
  if (out.starts_with("一十")) out.erase(0, std::string_view("一").size());  // 十五, not 一十五
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Result<std::vector<Pronunciation>> ParsePronunciations(std::string_view json_text) {
  const auto json = nlohmann::ordered_json::parse(json_text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    return Failure{"must be an object of word → numbered pinyin, as {\"西藏\": \"xi1 zang4\"}"};
  }
  std::vector<Pronunciation> words;
  for (const auto& [word, reading] : json.items()) {
    if (!reading.is_string()) return Failure{"entry \"" + word + "\": must be a string"};
    Pronunciation entry{word, Words(reading.get<std::string>())};
    // ApplyPronunciations writes syllables over characters by position, so a reading with one too
    // few or too many would shift the rest of the word.
    if (entry.syllables.size() != Characters(word).size()) {
      return Failure{"entry \"" + word + "\": needs one syllable for each character"};
    }
    for (const auto& syllable : entry.syllables) {
      if (!IsSyllable(syllable)) {
        return Failure{"entry \"" + word + "\": \"" + syllable +
                       "\" is not numbered pinyin such as zang4"};
      }
    }
    words.push_back(std::move(entry));
  }
  return words;
}

std::string SpellNumbers(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string_view whole = text.substr(i, end - i);
    std::string_view fraction;
    // A dot belongs to the number only if a digit follows it, so a full stop after "3" stays
    // punctuation.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
      size_t stop = end + 1;
      while (stop < text.size() && IsDigit(text[stop])) ++stop;
      fraction = text.substr(end + 1, stop - end - 1);
      end = stop;
    }
    const std::string_view rest = text.substr(end);
    std::string spoken;
    // Exactly four digits before 年 are read as a year, whereas 500年 becomes 五百年.
    if (fraction.empty() && whole.size() == 4 && rest.starts_with("年")) {
      spoken = DigitByDigit(whole);  // a year
    } else {
      spoken = Whole(whole);
      if (!fraction.empty()) spoken += "点" + DigitByDigit(fraction);
    }
    // Chinese puts the percent words in front, so "12.5%" becomes 百分之十二点五, and the sign is skipped
    // along with the digits.
    if (rest.starts_with("%")) {
      spoken = "百分之" + spoken;
      ++end;
    }
    out += spoken;
    i = end;
  }
  return out;
}

std::vector<std::string> ApplyPronunciations(std::string_view text,
                                             std::vector<std::string> syllables,
                                             const std::vector<Pronunciation>& words) {
  const auto characters = Characters(text);
  // With different counts, positions in the two lists don't correspond, so the converter's reading
  // is returned unchanged.
  if (characters.size() != syllables.size()) return syllables;
  for (size_t i = 0; i < characters.size();) {
    const Pronunciation* best = nullptr;
    for (const auto& word : words) {
      const size_t n = word.syllables.size();
      // Skips words that would run past the end or aren't longer than the best so far; of two
      // equally long matches, the earlier entry stays.
      if (i + n > characters.size() || (best && n <= best->syllables.size())) continue;
      std::string here;
      for (size_t k = 0; k < n; ++k) here += characters[i + k];
      if (here == word.word) best = &word;
    }
    if (!best) {
      ++i;
      continue;
    }
    std::copy(best->syllables.begin(), best->syllables.end(), syllables.begin() + i);
    // Goes on behind the replaced word, so a listed word that starts inside it is not looked for.
    i += best->syllables.size();
  }
  return syllables;
}

std::string VoiceText(const std::vector<std::string>& syllables) {
  std::string out;
  const auto add = [&out](std::string_view piece) {
    if (!out.empty() && out.back() != ' ') out += ' ';
    out += piece;
  };
  for (std::string syllable : syllables) {
    if (IsSyllable(syllable)) {
      // The letter takes two bytes in UTF-8, hence the length 2: "lü4" becomes "lv4".
      for (size_t at; (at = syllable.find("ü")) != std::string::npos;) syllable.replace(at, 2, "v");
      if (syllable.back() == '0') syllable.back() = '5';
      add(syllable);
    } else if (syllable == "，" || syllable == "、" || syllable == "；" || syllable == "：" ||
               syllable == "," || syllable == ";" || syllable == ":") {
      // A pause is joined to the syllable before it, and the next syllable brings its own space:
      // "ni3 hao3, shi4 jie4."
      out += ',';
    } else if (syllable == "。" || syllable == "！" || syllable == "？" || syllable == "." ||
               syllable == "!" || syllable == "?") {
      out += '.';
    }
  }
  return out;
}

}  // namespace geo::bake
