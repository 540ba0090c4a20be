#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

// Conversions between text encodings. Text that is not valid in its encoding comes back as a
// failure rather than being patched up. UTF-16LE is held as bytes, without a byte-order mark.
namespace geo {

Result<std::string> Utf8ToUtf16Le(std::string_view utf8);
Result<std::string> Utf16LeToUtf8(std::string_view utf16le);
// Also covers GBK and GB2312, which it contains: archive names made on Chinese systems.
Result<std::string> Gb18030ToUtf8(std::string_view gb18030);

}  // namespace geo
