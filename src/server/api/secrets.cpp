/*
 * Makes random secrets and digests with OpenSSL and writes them as text. Both random functions
 * draw through FillRandom, so neither returns when the generator fails.
 */
#include "server/api/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/base/log.h"

namespace geo {
namespace {

// Lower case matters: IsToken and IsIconName refuse capital digits.
constexpr char kHex[] = "0123456789abcdef";

// The high half of each byte comes first, so 0xA7 gives "a7".
std::string Hex(const unsigned char* bytes, size_t size) {
  std::string text;
  text.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 15];
  }
  return text;
}

// A secret made from a weak source is worse than none: the server stops instead.
void FillRandom(unsigned char* bytes, int size) {
  if (RAND_bytes(bytes, size) != 1) {
    Log::Error("the system's random generator failed");
    std::abort();
  }
}

}  // namespace

std::string RandomToken() {
  std::array<unsigned char, 32> bytes;
  FillRandom(bytes.data(), bytes.size());
  return Hex(bytes.data(), bytes.size());
}

std::string RandomDigits(int count) {
  std::string digits;
  while (static_cast<int>(digits.size()) < count) {
    unsigned char byte;
    FillRandom(&byte, 1);
    if (byte >= 250) continue;  // 250 = 25 × 10: above it the digits would not be uniform
    // Each digit comes from exactly 25 of the 250 accepted bytes; 137 gives "7".
    digits += static_cast<char>('0' + byte % 10);
  }
  return digits;
}

// No salt goes in, so equal input gives an equal digest, which lets a session be found by its
// token's digest.
std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return Hex(digest.data(), size);
}

}  // namespace geo
