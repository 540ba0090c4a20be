/*
 * Checks DES and AES in CBC mode, and RSA with keys kept in files. One table drives the same steps
 * for both symmetric ciphers: hex vector to cipher text, back again, then inputs that must be
 * refused. The RSA tests share a fixture that gives each test a new folder, so no key file carries
 * over from one to the next.
 */
#include "platform/base/cipher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "platform/base/digest.h"

namespace geo {
namespace {

// An odd last digit is dropped, and std::stoi throws on a pair that does not begin with a number.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // The cast keeps a byte such as 0xe5 from being formatted as a negative number where char is
  // signed.
  for (const char c : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return hex;
}

struct SymmetricCase {
  const char* name;
  // Both functions take the text first, then the key, then the IV.
  Result<std::string> (*encrypt)(std::string_view, std::string_view, std::string_view);
  Result<std::string> (*decrypt)(std::string_view, std::string_view, std::string_view);
  std::string key, iv, plain, expected_prefix;  // published vectors, in hex
};

const SymmetricCase kSymmetric[] = {
    // FIPS 81, CBC example.
    {"DES", DesCbcEncrypt, DesCbcDecrypt, "0123456789abcdef", "1234567890abcdef",
     "4e6f77206973207468652074696d6520666f7220616c6c20",
     "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},
    // NIST SP 800-38A, F.2.1.
    {"AES", Aes128CbcEncrypt, Aes128CbcDecrypt, "2b7e151628aed2a6abf7158809cf4f3c",
     "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172a",
     "7649abac8119b246cee98e9b12e9197d"},
};

TEST(Cipher, KnownAnswersRoundTripAndRefusals) {
  for (const SymmetricCase& c : kSymmetric) {
    SCOPED_TRACE(c.name);
    const std::string key = FromHex(c.key), iv = FromHex(c.iv), plain = FromHex(c.plain);
    const Result<std::string> cipher = c.encrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    // The plain text is whole blocks, so PKCS#7 adds one block of padding after the vector.
    EXPECT_EQ(ToHex(*cipher).substr(0, c.expected_prefix.size()), c.expected_prefix);
    // A CBC IV is one block long, so its size stands for the padding block: 24 + 8 = 32 bytes for
    // DES, 16 + 16 = 32 for AES.
    EXPECT_EQ(cipher->size(), plain.size() + iv.size());
    EXPECT_EQ(*c.decrypt(*cipher, key, iv), plain);

    // 40 bytes are five whole DES blocks but two and a half AES blocks.
    for (const std::string& text : {std::string(), std::string("geo"), std::string(40, 'x')}) {
      EXPECT_EQ(*c.decrypt(*c.encrypt(text, key, iv), key, iv), text);
    }

    std::string wrong_key = key;
    // DES ignores the lowest bit of each key byte, so flipping 0x01 would leave its key working;
    // 0x40 counts in both ciphers.
    wrong_key[0] ^= 0x40;
    EXPECT_FALSE(c.decrypt(*cipher, wrong_key, iv));
    EXPECT_FALSE(c.decrypt(cipher->substr(1), key, iv));  // not whole blocks
    EXPECT_FALSE(c.decrypt("", key, iv));                 // nothing at all
    EXPECT_FALSE(c.encrypt(plain, key.substr(1), iv));    // short key
    EXPECT_FALSE(c.encrypt(plain, key, iv + "x"));        // long IV
  }
}

TEST(Cipher, UserRecordVector) {
  // The record's key and IV are the UTF-16LE bytes of its key text; made with the openssl tool.
  const std::string key("W\0e\0p\0f\0", 8);
  // The length is explicit because the text holds zero bytes; \0001 is the escape \000 followed by
  // the digit 1.
  const std::string plain("{\0\"\0I\0d\0\"\0:\0001\0}\0", 16);
  EXPECT_EQ(Base64Encode(*DesCbcEncrypt(plain, key, key)), "bkC9DvYg4p7h7lyOwjg4cr7V5GFFBu4D");
}

class RsaTest : public testing::Test {
 protected:
  // mkdtemp writes the final name over the X's, so folder_ has to be a writable array.
  void SetUp() override { ASSERT_NE(mkdtemp(folder_), nullptr); }
  KeyContainer Container(std::string name) { return {folder_, std::move(name)}; }
  char folder_[32] = "/tmp/cipher_test.XXXXXX";
};

TEST_F(RsaTest, KeyIsMadeOnceAndKeptPrivate) {
  const Result<std::string> cipher = RsaEncrypt("geo", Container("Pupil"));
  ASSERT_TRUE(cipher) << cipher.error();
  // 256 bytes is the output size of a 2048-bit key.
  EXPECT_EQ(cipher->size(), 256u);
  EXPECT_EQ(*RsaDecrypt(*cipher, Container("Pupil")), "geo");  // the same key, read back

  struct stat info{};
  ASSERT_EQ(stat((std::string(folder_) + "/Pupil.pem").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);

  EXPECT_FALSE(RsaDecrypt(*cipher, Container("Other")));  // another key
  EXPECT_FALSE(RsaDecrypt(cipher->substr(1), Container("Pupil")));
  // Even PKCS#1 v1.5 padding, which takes 11 bytes, leaves room for only 256 - 11 = 245.
  EXPECT_FALSE(RsaEncrypt(std::string(246, 'x'), Container("Pupil")));
}

TEST_F(RsaTest, RefusesUnsafeNamesAndDamagedFiles) {
  for (const char* name : {"", "../escape", "a/b", ".hidden", "名字"}) {
    EXPECT_FALSE(RsaEncrypt("geo", Container(name))) << name;
  }
  FILE* file = fopen((std::string(folder_) + "/Broken.pem").c_str(), "w");
  fputs("not a key", file);
  fclose(file);
  EXPECT_FALSE(RsaEncrypt("geo", Container("Broken")));
  // The name is acceptable here, so the refusal comes from the folder, which does not exist.
  EXPECT_FALSE(RsaEncrypt("geo", {std::string(folder_) + "/missing", "Pupil"}));
}

}  // namespace
}  // namespace geo
