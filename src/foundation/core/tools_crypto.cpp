/*
 * Turns text, bytes and files into digests, cipher texts and Base64, adding this app's keys and
 * text conventions to the platform's functions. Encrypting text runs the cipher and then Base64;
 * decrypting undoes these in reverse, and the first step that fails ends the call with its error.
 * Settings() is read at each call, so text encrypted under one set of keys needs the same set to
 * be read back.
 */
#include <algorithm>

#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "platform/base/cipher.h"
#include "platform/base/digest.h"
#include "platform/base/log.h"
#include "platform/base/text_encoding.h"

namespace geo {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  // Text of white space alone ends here, so the last position below always exists: " ab " has
  // first 1 and last 2, a length of 2.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The user record's key text as the 8 bytes of DES's key and IV.
Result<std::string> RecordKey() {
  Result<std::string> key = Utf8ToUtf16Le(Settings().user_record_key);
  // Four UTF-16 units of two bytes make the 8 bytes that DES needs. The size is counted after
  // conversion, so a character outside the basic plane uses two of the four.
  if (!key || key->size() != 8) return Failure{"the user record's key text is not 4 characters"};
  return key;
}

// The first 16 bytes of a text, zero-filled.
std::string Block16(std::string_view text) {
  std::string block(16, '\0');
  // Longer text is cut by bytes, not characters, and shorter text keeps the zeros: "abc" gives 3
  // bytes and 13 zeros.
  std::copy_n(text.begin(), std::min<size_t>(16, text.size()), block.begin());
  return block;
}

std::string Joined(const Tools::Dictionary& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    // Each entry adds at least "=", so the text is empty only before the first one, even when a
    // key is empty. {b:2, a:1} gives "a=1&b=2"; keys and values go in unescaped.
    if (!text.empty()) text += '&';
    text += key + "=" + value;
  }
  return text;
}

std::string AsString(const Tools::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Result<std::string> FromBase64(std::string_view base64) {
  Result<std::string> bytes = Base64Decode(base64);
  if (!bytes) return Failure{bytes.error()};
  return bytes;
}

}  // namespace

std::optional<std::string> Tools::MD5File(const std::string& filename) {
  Result<std::string> digest = Md5FileHex(filename);
  if (!digest) {
    Log::Error("错误信息：{}", digest.error());
    return std::nullopt;
  }
  return *digest;
}

std::string Tools::MD5(std::string_view bytes) { return Md5Hex(bytes); }

// Trimming makes " a" and "a" share a digest here, while MD5 above tells them apart.
std::string Tools::MD5Str(std::string_view text) { return Md5Hex(Trimmed(text)); }

std::string Tools::MD5Encrypt(std::string_view text) { return MD5Str(text); }

std::string Tools::MD5FileNameEncrypt(std::string_view text) { return "$md" + MD5Str(text); }

Result<std::string> Tools::Encrypt(std::string_view text) {
  Result<std::string> key = RecordKey();
  if (!key) return key;
  Result<std::string> utf16 = Utf8ToUtf16Le(text);
  if (!utf16) return utf16;
  // The record key serves as IV too, and Decrypt must pass the same pair. "ab" is 4 bytes in
  // UTF-16LE, padded to 8, which Base64 writes as 12 characters.
  Result<std::string> cipher = DesCbcEncrypt(*utf16, *key, *key);
  if (!cipher) return cipher;
  return Base64Encode(*cipher);
}

Result<std::string> Tools::Decrypt(std::string_view base64) {
  Result<std::string> key = RecordKey();
  if (!key) return key;
  Result<std::string> cipher = FromBase64(base64);
  if (!cipher) return cipher;
  Result<std::string> utf16 = DesCbcDecrypt(*cipher, *key, *key);
  if (!utf16) return utf16;
  return Utf16LeToUtf8(*utf16);
}

// Works on the raw bytes, without UTF-16 or Base64, so its result cannot be handed to the text
// form of Decrypt as it stands.
Result<Tools::Bytes> Tools::Encrypt(const Bytes& bytes) {
  Result<std::string> key = RecordKey();
  if (!key) return Failure{key.error()};
  Result<std::string> cipher = DesCbcEncrypt(AsString(bytes), *key, *key);
  if (!cipher) return Failure{cipher.error()};
  return Bytes(cipher->begin(), cipher->end());
}

Result<Tools::Bytes> Tools::Decrypt(const Bytes& bytes) {
  Result<std::string> key = RecordKey();
  if (!key) return Failure{key.error()};
  Result<std::string> plain = DesCbcDecrypt(AsString(bytes), *key, *key);
  if (!plain) return Failure{plain.error()};
  return Bytes(plain->begin(), plain->end());
}

std::string Tools::Base64DEncrypt(std::string_view text) {
  std::string ascii;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
    } else if ((byte & 0xC0) != 0x80) {
      ascii += '?';  // one for each character, not for each byte
    }
  }
  return Base64Encode(ascii);
}

Result<std::string> Tools::Base64Decrypt(std::string_view base64) {
  Result<std::string> bytes = FromBase64(base64);
  if (!bytes) return bytes;
  std::replace_if(bytes->begin(), bytes->end(), [](char c) { return (c & 0x80) != 0; }, '?');
  return bytes;
}

Result<std::string> Tools::AESEncrypt(std::string_view text) {
  return AESEncrypt(text, Settings().aes_key);
}

Result<std::string> Tools::AESEncrypt(std::string_view text, std::string_view key) {
  // The IV comes from the settings even when the caller brings a key, so both overloads of
  // AESDecrypt can read the result if given that key.
  Result<std::string> cipher = Aes128CbcEncrypt(text, Block16(key), Block16(Settings().aes_iv));
  if (!cipher) return cipher;
  return Base64Encode(*cipher);
}

Result<std::string> Tools::AESDecrypt(std::string_view base64) {
  return AESDecrypt(base64, Settings().aes_key);
}

Result<std::string> Tools::AESDecrypt(std::string_view base64, std::string_view key) {
  Result<std::string> cipher = FromBase64(base64);
  if (!cipher) return cipher;
  return Aes128CbcDecrypt(*cipher, Block16(key), Block16(Settings().aes_iv));
}

std::string Tools::SHA1(std::string_view text) { return Sha1Hex(text); }

std::string Tools::SHA1(const Dictionary& entries) { return Sha1Hex(Joined(entries)); }

std::string Tools::HMACSHA1(std::string_view text, std::string_view key) {
  return HmacSha1Hex(text, key);
}

std::string Tools::HMACSHA1(const Dictionary& entries, std::string_view key) {
  return HmacSha1Hex(Joined(entries), key);
}

}  // namespace geo
