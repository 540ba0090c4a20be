/*
 * Converts between UTF-8, UTF-16LE bytes and GB18030, giving up at the first invalid sequence. The
 * two Unicode directions pass through code points: NextCodePoint feeds AppendUnit one way, and
 * joined surrogate pairs feed AppendUtf8 the other. GB18030 is left to iconv. No state is kept
 * between calls.
 */
#include "platform/base/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace geo {
namespace {

// The next code point, advancing at; -1 for a broken, overlong or surrogate sequence.
std::int32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  std::int32_t point = 0, lowest = 0;
  // The lead byte's high bits tell how many bytes follow. lowest is the smallest point that needs
  // this length, for the overlong check at the end.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, point = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, point = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, point = lead & 0x07, lowest = 0x10000;
  } else {
    return -1;
  }
  for (int i = 0; i < extra; ++i, ++at) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return -1;
    // Six bits come from each following byte: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    point = point << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // C0 80 decodes to 0, below its lowest of 0x80, and is refused as overlong.
  return point < lowest || point > 0x10FFFF || surrogate ? -1 : point;
}

// Low byte first, whatever the machine's byte order; the unit must fit in 16 bits.
void AppendUnit(std::string& out, std::uint32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

void AppendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | point >> 6);
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | point >> 12);
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | point >> 18);
    out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

Result<std::string> Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  // ASCII, which doubles in size, is the worst case, so the string need not grow again.
  out.reserve(utf8.size() * 2);
  for (size_t at = 0; at < utf8.size();) {
    const std::int32_t point = NextCodePoint(utf8, at);
    if (point < 0) return Failure{"the text is not UTF-8 at byte " + std::to_string(at)};
    if (point < 0x10000) {
      AppendUnit(out, static_cast<std::uint32_t>(point));
    } else {
      // A point above 0xFFFF becomes two units of ten bits each: U+1F600 leaves 0xF600, which
      // gives D83D and DE00.
      const auto rest = static_cast<std::uint32_t>(point - 0x10000);
      AppendUnit(out, 0xD800 | rest >> 10);
      AppendUnit(out, 0xDC00 | (rest & 0x3FF));
    }
  }
  return out;
}

Result<std::string> Utf16LeToUtf8(std::string_view utf16le) {
  if (utf16le.size() % 2 != 0) return Failure{"UTF-16 text has an odd number of bytes"};
  auto unit = [&](size_t i) {
    // Without the unsigned casts, bytes from 0x80 up could be sign-extended and spoil the unit.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[i]) |
                                      static_cast<unsigned char>(utf16le[i + 1]) << 8);
  };
  std::string out;
  out.reserve(utf16le.size());
  for (size_t i = 0; i < utf16le.size(); i += 2) {
    std::uint32_t point = unit(i);
    // A valid pair is consumed whole below, so a low surrogate met here has no high one before it.
    if (point >= 0xDC00 && point <= 0xDFFF) return Failure{"UTF-16 text has a lone surrogate"};
    if (point >= 0xD800 && point <= 0xDBFF) {
      if (i + 3 >= utf16le.size()) return Failure{"UTF-16 text has a lone surrogate"};
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return Failure{"UTF-16 text has a lone surrogate"};
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
      // Skips the low half; the loop's own step skips the high one.
      i += 2;
    }
    AppendUtf8(out, point);
  }
  return out;
}

Result<std::string> Gb18030ToUtf8(std::string_view gb18030) {
  iconv_t converter = iconv_open("UTF-8", "GB18030");
  if (converter == reinterpret_cast<iconv_t>(-1)) return Failure{"GB18030 is not available"};
  std::string out(gb18030.size() * 4 + 4, '\0');  // a GB18030 byte makes at most 4 UTF-8 bytes
  char* in = const_cast<char*>(gb18030.data());   // iconv's signature; it does not write there
  size_t in_left = gb18030.size();
  char* write = out.data();
  size_t out_left = out.size();
  const size_t done = iconv(converter, &in, &in_left, &write, &out_left);
  iconv_close(converter);
  if (done == static_cast<size_t>(-1)) {
    // On an error iconv leaves in_left at the bytes it has not consumed, so the difference is the
    // offset where it stopped.
    return Failure{"the text is not GB18030 at byte " + std::to_string(gb18030.size() - in_left)};
  }
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace geo
