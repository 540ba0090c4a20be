/*
 * Checks the ciphers and digests of Tools, with fixed known answers where there are some and round
 * trips elsewhere. Encryption and decryption return a Result, which is empty for broken input or
 * an unusable key. The user record cipher takes its key from the shared settings, so the fixture
 * restores them after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"

namespace geo {
namespace {

class ToolsCrypto : public testing::Test {
 protected:
  void TearDown() override { Settings() = BuildSettings(); }
};

TEST_F(ToolsCrypto, UserRecordCipher) {
  // Made with the openssl tool from the UTF-16LE text and the default key text "Wepf".
  EXPECT_EQ(*Tools::Encrypt(R"({"Id":1})"), "bkC9DvYg4p7h7lyOwjg4cr7V5GFFBu4D");
  // The globe lies outside the basic plane and takes two UTF-16 units, so the round trip covers
  // surrogate pairs as well.
  const std::string text = R"({"Id":7,"NickName":"小明 🌏"})";
  const Result<std::string> sealed = Tools::Encrypt(text);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(*Tools::Decrypt(*sealed), text);

  // The byte overload must keep values that are not text, including the zero at the front.
  const Tools::Bytes bytes = {0, 1, 2, 250, 255};
  EXPECT_EQ(*Tools::Decrypt(*Tools::Encrypt(bytes)), bytes);

  EXPECT_FALSE(Tools::Decrypt("not base64!"));
  EXPECT_FALSE(Tools::Encrypt("\xff"));  // not UTF-8
  // Not "Wepg": DES ignores the lowest bit of each key byte, so that key is this one.
  Settings().user_record_key = "Xepf";
  // The key is read from the settings at each call, so text sealed under the default key no longer
  // opens.
  EXPECT_FALSE(Tools::Decrypt(*sealed));
  // Each letter takes two bytes in UTF-16LE: four letters fill the key, while these three give 6
  // bytes.
  Settings().user_record_key = "Wep";  // the key must be 8 bytes
  EXPECT_FALSE(Tools::Encrypt(text));
}

TEST_F(ToolsCrypto, AesKeyIsZeroFilledOrCut) {
  const Result<std::string> sealed = Tools::AESEncrypt("地理 geo");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(*Tools::AESDecrypt(*sealed), "地理 geo");
  EXPECT_FALSE(Tools::AESDecrypt(*sealed, "another key text"));

  const Result<std::string> short_key = Tools::AESEncrypt("geo", "short");
  // The explicit length of 8 keeps the three zero bytes, which a plain literal would lose. Both
  // keys fill up to the same 16 bytes.
  EXPECT_EQ(*Tools::AESDecrypt(*short_key, std::string("short\0\0\0", 8)), "geo");
  const Result<std::string> long_key = Tools::AESEncrypt("geo", "0123456789abcdefXYZ");
  // Bytes after the sixteenth are cut off, so "XYZ" plays no part.
  EXPECT_EQ(*Tools::AESDecrypt(*long_key, "0123456789abcdef"), "geo");
  // The text decodes to the 3 bytes "geo", while AES works on blocks of 16.
  EXPECT_FALSE(Tools::AESDecrypt("Z2Vv"));  // not whole blocks
}

TEST_F(ToolsCrypto, Digests) {
  EXPECT_EQ(Tools::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Tools::MD5Str("  abc\n"), Tools::MD5("abc"));
  EXPECT_EQ(Tools::MD5Encrypt("abc"), Tools::MD5("abc"));
  EXPECT_EQ(Tools::MD5FileNameEncrypt(" abc"), "$md" + Tools::MD5("abc"));

  // The entries are joined as key=value with "&" in byte order, which puts the capital B before a.
  const Tools::Dictionary entries = {{"b", "2"}, {"a", "1"}, {"B", "3"}};
  EXPECT_EQ(Tools::SHA1(entries), Tools::SHA1("B=3&a=1&b=2"));
  EXPECT_EQ(Tools::HMACSHA1(entries, "key"), Tools::HMACSHA1("B=3&a=1&b=2", "key"));
  EXPECT_EQ(Tools::SHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

  // Encoding turns the whole character into one question mark, whereas decoding below gives one
  // for each of its three UTF-8 bytes.
  EXPECT_EQ(Tools::Base64DEncrypt("中a"), "P2E=");  // "?a"
  EXPECT_EQ(*Tools::Base64Decrypt("P2E="), "?a");
  EXPECT_EQ(*Tools::Base64Decrypt("5Lit"), "???");  // bytes outside ASCII
  EXPECT_FALSE(Tools::Base64Decrypt("P2E"));
}

TEST_F(ToolsCrypto, FileDigestLogsItsFailure) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char folder[] = "/tmp/tools_crypto.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string empty = std::string(folder) + "/empty";
  std::ofstream(empty).close();
  EXPECT_EQ(Tools::MD5File(empty), Tools::MD5(""));

  std::string logged;
  Log::Subscription subscription([&](Log::Level, std::string_view text) { logged = text; });
  // A file that cannot be read gives no digest, unlike the empty file above, and the reason goes
  // to the log.
  EXPECT_EQ(Tools::MD5File(std::string(folder) + "/missing"), std::nullopt);
  EXPECT_TRUE(logged.starts_with("错误信息：")) << logged;
}

}  // namespace
}  // namespace geo
