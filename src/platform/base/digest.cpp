/*
 * Computes MD5, SHA-1 and HMAC-SHA1 digests with OpenSSL and converts bytes to and from Base64 by
 * hand. Digests of text in memory are taken in one call, while the file version feeds one running
 * context chunk by chunk; all of them end in Hex. The Base64 pair works on groups of three bytes
 * and four characters, held in a 24-bit number. No state is shared between calls.
 */
#include "platform/base/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace geo {
namespace {

// Each byte gives two digits, high half first: 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    text[i * 2] = kDigits[bytes[i] >> 4];
    text[i * 2 + 1] = kDigits[bytes[i] & 15];
  }
  return text;
}

// OpenSSL sets size to the digest's real length, 16 bytes for MD5 and 20 for SHA-1, so only that
// part of the buffer is converted.
std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr);
  return Hex(digest, size);
}

// Gives -1 for anything outside the alphabet, "=" included, so the decoder has to deal with
// padding before calling it.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }

Result<std::string> Md5FileHex(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{"cannot open " + path + ": " + std::strerror(errno)};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
  std::vector<char> chunk(1 << 16);  // 64 KiB a read
  while (file) {
    file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and ends the loop, but its bytes still count: gcount()
    // says how many arrived. An empty file adds nothing and gives the digest of no bytes.
    EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(file.gcount()));
  }
  if (file.bad()) return Failure{"cannot read " + path};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_DigestFinal_ex(context.get(), digest, &size);
  return Hex(digest, size);
}

std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }

std::string HmacSha1Hex(std::string_view bytes, std::string_view key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest, &size);
  return Hex(digest, size);
}

std::string Base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    unsigned group = 0;
    // Missing bytes count as zero, and the cast keeps bytes above 127 from being sign-extended
    // over the group. "Ma" gives 0x4D6100, whose 6-bit parts 19, 22 and 4 are "TWE"; count is 2,
    // so the fourth character is "=".
    for (size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0);
    for (size_t k = 0; k < 4; ++k)
      text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

Result<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return Failure{"Base64 text has a wrong length"};
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    size_t padding = 0;
    unsigned group = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=') {
        // Padding ends the last group only: "xx==" or "xxx=".
        if (!last || k < 2 || (k == 2 && text[i + 3] != '=')) {
          return Failure{"Base64 padding is misplaced"};
        }
        // Shifting in six zero bits keeps the group aligned at 24 bits, so the byte shifts below
        // hold for padded groups too.
        ++padding;
        group <<= 6;
        continue;
      }
      const int value = Base64Value(c);
      if (value < 0) return Failure{"Base64 text holds a foreign character"};
      group = group << 6 | static_cast<unsigned>(value);
    }
    // One "=" drops one byte and two drop two: "TWE=" yields only "Ma".
    for (size_t k = 0; k < 3 - padding; ++k)
      bytes += static_cast<char>((group >> (16 - 8 * k)) & 255);
  }
  return bytes;
}

}  // namespace geo
