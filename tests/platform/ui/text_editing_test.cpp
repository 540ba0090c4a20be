/*
 * Checks how text is split into visible characters and how malformed UTF-8 is dropped.
 */
#include "platform/ui/text_editing.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(TextEditing, SplitsTextIntoTheCharactersAPupilSees) {
  const std::vector<std::string> expected = {
      "a", "你", "👍🏽", "🇨🇳", "🇯🇵", "e\u0301", "👨‍👩‍👧", "1\uFE0F\u20E3", "。"};
  std::string joined;
  // Joining puts two flags side by side: four code points that must be paired two by two.
  for (const auto& character : expected) joined += character;
  const auto split = SplitCharacters(joined);
  EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), expected);
}

TEST(TextEditing, DropsBytesThatAreNotUtf8) {
  // The literal is cut into pieces because b and c are hex digits and would otherwise extend the
  // escape before them.
  EXPECT_EQ(ValidUtf8("a\xFF"
                      "b\xE4\xBD"
                      "c\xC0\xAF"
                      "你"),
            "abc你");                          // stray, cut, overlong
  EXPECT_EQ(ValidUtf8("\xED\xA0\x80x"), "x");  // a lone surrogate
}

}  // namespace
}  // namespace geo
