#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

// Symmetric ciphers in CBC mode with PKCS#7 padding, and RSA with PKCS#1 v1.5 padding. Keys are
// raw bytes. A wrong key, a wrong length or bad padding comes back as a failure. Any thread.
namespace geo {

// key and iv: 8 bytes each.
Result<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key,
                                  std::string_view iv);
Result<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key,
                                  std::string_view iv);

// key and iv: 16 bytes each.
Result<std::string> Aes128CbcEncrypt(std::string_view plain, std::string_view key,
                                     std::string_view iv);
Result<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key,
                                     std::string_view iv);

// A named RSA key pair, kept as the PEM file "<folder>/<name>.pem" (owner-only) and made on first
// use. A name is 1 to 64 letters, digits, "-", "_" or "." and does not start with ".".
struct KeyContainer {
  std::string folder;
  std::string name;
};

// A 2048-bit key takes at most 245 bytes of plain text; the cipher text is 256 bytes.
Result<std::string> RsaEncrypt(std::string_view plain, const KeyContainer& container);
Result<std::string> RsaDecrypt(std::string_view cipher, const KeyContainer& container);

}  // namespace geo
