/*
 * Checks the markup parser with a table of inputs, comparing both the text left after the tags are
 * taken out and the spans they produced. Describe() turns spans into short strings, so a case can
 * be written on one line and a mismatch prints readably.
 */
#include "platform/ui/rich_text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace geo {
namespace {

// Spans written as "b 0-1", "i 0-2", "color #FF000080 0-1", "size 20 0-1", "link id 0-1".
std::vector<std::string> Describe(const RichText& rich) {
  std::vector<std::string> spans;
  for (const TextSpan& span : rich.spans) {
    std::string text;
    switch (span.kind) {
      case TextSpan::Kind::Bold:
        text = "b";
        break;
      case TextSpan::Kind::Italic:
        text = "i";
        break;
      case TextSpan::Kind::Colour:
        // Channels are compared as bytes in hex, which avoids float comparison and shows that a
        // six-digit colour gets alpha FF.
        text = fmt::format("color {:02X}{:02X}{:02X}{:02X}", ToByte(span.colour.r),
                           ToByte(span.colour.g), ToByte(span.colour.b), ToByte(span.colour.a));
        break;
      case TextSpan::Kind::Size:
        text = fmt::format("size {}", span.size);
        break;
      case TextSpan::Kind::Link:
        text = "link " + span.link;
        break;
    }
    spans.push_back(fmt::format("{} {}-{}", text, span.begin, span.end));
  }
  return spans;
}

TEST(RichText, ReadsOurTagsAndShowsEverythingElseAsTyped) {
  struct Case {
    std::string markup, text;
    std::vector<std::string> spans;
  };
  // Span ends are byte offsets into the text without tags, the end exclusive: "看" fills 0-3, so
  // the link on "四季" is 3-9. Spans are listed in the order they close, so in the nested case the
  // inner "b 1-2" precedes "b 0-3". A tag left open runs to the end of the text, and one around
  // nothing gives no span.
  const Case cases[] = {
      {"<b>粗</b>细", "粗细", {"b 0-3"}},
      {"<i>a</i><color=#FFC43D>b</color>", "ab", {"i 0-1", "color FFC43DFF 1-2"}},
      {"<color=#FF000080>r</color>", "r", {"color FF000080 0-1"}},
      {"<size=20>s</size><size=\"12.5\">t</size>", "st", {"size 20 0-1", "size 12.5 1-2"}},
      {"看<link=\"lesson.seasons\">四季</link>", "看四季", {"link lesson.seasons 3-9"}},
      {"<b>open to the end", "open to the end", {"b 0-15"}},
      // Spans may overlap: a closing tag ends the latest open tag of its name.
      {"<b><i>x</b>y</i>", "xy", {"b 0-1", "i 0-2"}},
      {"<b>a<b>b</b>c</b>", "abc", {"b 1-2", "b 0-3"}},
      {"<b></b>", "", {}},
      // Not ours, so shown as typed.
      {"</b>x", "</b>x", {}},
      {"<u>x</u>", "<u>x</u>", {}},
      {"<span foreground='red'>x</span>", "<span foreground='red'>x</span>", {}},
      {"&lt; &amp; a < b > c", "&lt; &amp; a < b > c", {}},
      {"<color=red>r</color>", "<color=red>r</color>", {}},
      {"<color=#F00>r", "<color=#F00>r", {}},
      {"<size=0>a<size=5000>b<size=x>c", "<size=0>a<size=5000>b<size=x>c", {}},
      {"<link=>a<link=\"x\"y\">b", "<link=>a<link=\"x\"y\">b", {}},
      {"<<b>>", "<>", {"b 1-2"}},
  };
  for (const Case& c : cases) {
    const RichText rich = ParseRichText(c.markup);
    EXPECT_EQ(rich.text, c.text) << c.markup;
    EXPECT_EQ(Describe(rich), c.spans) << c.markup;
  }
}

}  // namespace
}  // namespace geo
