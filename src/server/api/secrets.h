#pragma once

#include <string>
#include <string_view>

// Random secrets from the system's cryptographic generator, and the digest they are kept as.
namespace geo {

std::string RandomToken();                      // 64 hexadecimal digits: 256 bits
std::string RandomDigits(int count);            // each digit uniform, as "042917"
std::string Sha256Hex(std::string_view bytes);  // 64 lower-case hexadecimal digits

}  // namespace geo
