#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// GZip streams (deflate with the GZip header and checksum), in memory and file to file. Any
// thread. Damaged or cut-off input is a failure, never a silently short result.
namespace geo {

std::string GZipCompress(std::string_view bytes);
// Unpacks in reads of `piece` bytes of output; members written one after another come back as one.
Result<std::string> GZipDecompress(std::string_view gzip, size_t piece = 4096);

// The target is written beside and renamed into place, so a failure leaves no half file.
Result<void> GZipCompressFile(const std::string& source, const std::string& target);
Result<void> GZipDecompressFile(const std::string& source, const std::string& target,
                                size_t piece = 2048);

}  // namespace geo
