/*
 * Checks the MD5, SHA-1 and HMAC digests against fixed answers, file hashing against hashing the
 * same bytes in memory, and Base64 in both directions. The Base64 tests go from bytes to text and
 * back, then from random text to bytes and back, and end with malformed text that must be refused.
 */
#include "platform/base/digest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace geo {
namespace {

TEST(Digest, KnownAnswers) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // RFC 2202, case 2.
  EXPECT_EQ(HmacSha1Hex("what do ya want for nothing?", "Jefe"),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Digest, FileIsStreamedAndMissingFileFails) {
  char folder[] = "/tmp/digest_test.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string empty = std::string(folder) + "/empty", large = std::string(folder) + "/large";
  std::ofstream(empty).close();
  // Larger than one read, and not a whole number of reads.
  const std::string content(200'001, 'x');
  // The temporary stream is destroyed at the end of this statement, which flushes the file before
  // it is hashed.
  std::ofstream(large, std::ios::binary) << content;

  EXPECT_EQ(*Md5FileHex(empty), Md5Hex(""));
  EXPECT_EQ(*Md5FileHex(large), Md5Hex(content));
  EXPECT_FALSE(Md5FileHex(std::string(folder) + "/missing"));
  EXPECT_FALSE(Md5FileHex(folder));  // a folder is not a file
}

TEST(Base64, RoundTripsEveryTailLength) {
  // The literal spells out 8 bytes; a length of 9 takes in its terminating zero as well.
  const std::string bytes("\0\xff\x10 geo\x80", 9);
  for (size_t size = 0; size <= bytes.size(); ++size) {
    const std::string part = bytes.substr(0, size);
    const Result<std::string> back = Base64Decode(Base64Encode(part));
    ASSERT_TRUE(back) << size;
    EXPECT_EQ(*back, part);
  }
  EXPECT_EQ(Base64Encode("geo"), "Z2Vv");
  EXPECT_EQ(Base64Encode("ge"), "Z2U=");
  EXPECT_EQ(Base64Encode("g"), "Zw==");
}

// Random text: whatever decodes encodes back to the same text, bar bits that padding drops.
TEST(Base64, DecodedTextIsCanonical) {
  // The fixed seed gives the same texts on every run.
  std::mt19937 random(11);
  // Twelve characters are picked from, two of them, - and *, outside the standard Base64 alphabet.
  static constexpr char kPicks[] = "AZaz09+/=Q-*";
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string text(random() % 9, 'A');
    for (char& c : text) c = kPicks[random() % 12];
    const Result<std::string> bytes = Base64Decode(text);
    if (!bytes) continue;
    ++accepted;
    // Bytes are compared, not text: Zz== and Zw== both stand for "g", differing only in bits that
    // no byte uses.
    EXPECT_EQ(*Base64Decode(Base64Encode(*bytes)), *bytes) << text;
    EXPECT_EQ(Base64Encode(*bytes).size(), text.size()) << text;
  }
  // A decoder that refused everything would skip every check above, so the count has to show
  // otherwise.
  EXPECT_GT(accepted, 100);
}

TEST(Base64, RefusesBadText) {
  // Among these are missing padding, padding too early, data after a padded group, and a lone
  // character, whose 6 bits cannot fill a byte.
  for (const char* bad : {"Z2V", "Z2V*", "Z=Vv", "Zw=A", "Z2U=Z2Vv", "Z===", "Z2Vv\n"}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

}  // namespace
}  // namespace geo
