#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo::bake {

// Words that the converter reads wrongly, with the syllables they must have.
struct Pronunciation {
  std::string word;                    // "西藏"
  std::vector<std::string> syllables;  // {"xi1", "zang4"}, one for each character
};

// content/speech/pronunciation.json: {"西藏": "xi1 zang4", …}.
Result<std::vector<Pronunciation>> ParsePronunciations(std::string_view json_text);

// Writes numbers as Chinese words, so that they are spoken: "8848米" → "八千八百四十八米",
// "2024年" → "二零二四年", "23.5" → "二十三点五", "30%" → "百分之三十".
std::string SpellNumbers(std::string_view text);

// `syllables` has one entry for each character of `text`; where a listed word appears, its
// syllables replace the converter's. Longer words win over shorter ones that overlap them.
std::vector<std::string> ApplyPronunciations(std::string_view text,
                                             std::vector<std::string> syllables,
                                             const std::vector<Pronunciation>& words);

// What the pinyin voice reads: syllables split by spaces, neutral tones as 5, Chinese
// punctuation as its ASCII pause, anything else left out.
std::string VoiceText(const std::vector<std::string>& syllables);

}  // namespace geo::bake
