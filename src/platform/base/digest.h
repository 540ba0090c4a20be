#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

// Digests and Base64. Digests come back as lower-case hexadecimal. Any thread.
namespace geo {

std::string Md5Hex(std::string_view bytes);  // 32 digits
// Streams the file in chunks, so a large archive does not have to fit in memory.
Result<std::string> Md5FileHex(const std::string& path);
std::string Sha1Hex(std::string_view bytes);  // 40 digits
std::string HmacSha1Hex(std::string_view bytes, std::string_view key);

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Refuses characters outside the alphabet, wrong padding and a wrong length.
Result<std::string> Base64Decode(std::string_view text);

}  // namespace geo
