#include "platform/base/text_encoding.h"

#include <gtest/gtest.h>

#include <random>

namespace geo {
namespace {

TEST(TextEncoding, Utf16RoundTripsAllPlanes) {
  const std::string text = "Ab 中国 \U0001F30F";
  const Result<std::string> utf16 = Utf8ToUtf16Le(text);
  ASSERT_TRUE(utf16);
  EXPECT_EQ(*utf16, std::string("A\0b\0 \0\x2d\x4e\xfd\x56 \0\x3c\xd8\x0f\xdf", 16));
  EXPECT_EQ(*Utf16LeToUtf8(*utf16), text);
  EXPECT_EQ(*Utf8ToUtf16Le(""), "");
}

TEST(TextEncoding, RefusesBrokenText) {
  // Overlong, a surrogate written as UTF-8, a cut sequence, a stray continuation byte.
  for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xe4\xb8", "\x80"}) {
    EXPECT_FALSE(Utf8ToUtf16Le(bad));
  }
  EXPECT_FALSE(Utf16LeToUtf8(std::string("A", 1)));         // odd length
  EXPECT_FALSE(Utf16LeToUtf8(std::string("\x3c\xd8", 2)));  // high surrogate at the end
  EXPECT_FALSE(
      Utf16LeToUtf8(std::string("\x0f\xdf"
                                "A\0",
                                4)));  // low surrogate first
  EXPECT_FALSE(
      Utf16LeToUtf8(std::string("\x3c\xd8"
                                "A\0",
                                4)));  // high without low
}

// Random bytes: whatever one direction accepts, the other gives back unchanged.
TEST(TextEncoding, AcceptedTextRoundTrips) {
  std::mt19937 random(7);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) {
      // Mostly bytes that start or continue sequences, and surrogate halves.
      static constexpr unsigned char kPicks[] = {0x41, 0x80, 0xBF, 0xC2, 0xE4, 0xED, 0xF0,
                                                 0xF4, 0xF8, 0xD8, 0xDC, 0x00, 0x9F, 0xA0};
      byte = static_cast<char>(random() % 3 == 0 ? random() : kPicks[random() % 14]);
    }
    if (const Result<std::string> utf16 = Utf8ToUtf16Le(bytes)) {
      ++accepted;
      EXPECT_EQ(*Utf16LeToUtf8(*utf16), bytes);
    }
    if (const Result<std::string> utf8 = Utf16LeToUtf8(bytes)) {
      ++accepted;
      EXPECT_EQ(*Utf8ToUtf16Le(*utf8), bytes);
    }
  }
  EXPECT_GT(accepted, 1000);  // the test reached both sides
}

TEST(TextEncoding, Gb18030Names) {
  EXPECT_EQ(*Gb18030ToUtf8("\xd6\xd0\xb9\xfa.mp4"), "中国.mp4");
  EXPECT_EQ(*Gb18030ToUtf8(""), "");
  EXPECT_FALSE(Gb18030ToUtf8("\xd6"));  // half a character
}

}  // namespace
}  // namespace geo
