#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace geo {

// Our own small markup, for text that we write:
//   <b>…</b>  <i>…</i>  <color=#RRGGBB>…</color> or #RRGGBBAA  <size=N>…</size> in pixels
//   <link="id">…</link>, an underlined link.
// The CJK face has no italic, and the slanted copy that fontconfig makes of it shows only on some
// runs, so emphasise Chinese with <b> or a colour; <i> suits Latin words.
// Anything else, a stray closing tag included, shows as typed; a tag left open runs to the end.
// Spans may overlap freely: each closing tag ends the latest open tag of its name.
struct TextSpan {
  enum class Kind { Bold, Italic, Colour, Size, Link };
  Kind kind = Kind::Bold;
  size_t begin = 0, end = 0;  // bytes of RichText::text
  Color colour;               // Colour
  float size = 0;             // Size, in pixels
  std::string link;           // Link
};

struct RichText {
  std::string text;  // as shown, without the tags
  std::vector<TextSpan> spans;
};

RichText ParseRichText(std::string_view markup);

}  // namespace geo
