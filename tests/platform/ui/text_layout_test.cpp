/*
 * Checks text layout from the outside: text and a style go into MakeTextLayout, and the tests read
 * back its size, lines, links, metrics and rasterised pixels. Expected widths mostly come from
 * comparing two layouts or from counting characters of 28 units at size 28, not from stored
 * pictures. The later tests cover broken input, use from several threads and agreement between
 * MeasureText and a full layout.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace std::string_view_literals;

namespace geo {
namespace {

const TextStyle kBody{.size = 28};

float Width(std::string_view text, TextKind kind = TextKind::Plain, TextStyle style = kBody) {
  return MakeTextLayout(text, style, kind).size().x;
}

TEST(TextLayout, PlainTextShowsMarkupAsTyped) {
  for (const char* text : {"<b>地</b>", "<span foreground=\"red\">x</span>", "a &amp; b", "&lt;"}) {
    const TextLayout plain = MakeTextLayout(text, kBody, TextKind::Plain);
    EXPECT_EQ(plain.text(), text);
    EXPECT_EQ(plain.Lines(), std::vector<std::string>{text});
  }
  // Shown as typed, the tags add seven characters to the one inside, so the width has to more than
  // double. Had they been read as markup, the widths would be close.
  EXPECT_GT(Width("<b>地</b>"), Width("地") * 2);
  EXPECT_GT(Width("&amp;"), Width("&") * 2);
}

TEST(TextLayout, RichTextNeverReachesPangoAsMarkup) {
  // Pango's own markup is not ours: it shows as typed, exactly as plain text would.
  for (const char* text : {"<span weight=\"bold\">粗</span>", "<big>大</big>", "&#x5730;&amp;"}) {
    EXPECT_EQ(MakeTextLayout(text, kBody, TextKind::Rich).text(), text);
    EXPECT_FLOAT_EQ(Width(text, TextKind::Rich), Width(text, TextKind::Plain)) << text;
  }
}

TEST(TextLayout, RichTagsChangeTheLook) {
  const float regular = Width("地球 Earth", TextKind::Rich);
  EXPECT_GT(Width("<b>地球 Earth</b>", TextKind::Rich), regular);
  // The bold tag and the bold style field must give the same width, so a whole text in bold
  // measures alike whichever way it was asked for.
  EXPECT_FLOAT_EQ(Width("<b>地球 Earth</b>", TextKind::Rich),
                  Width("地球 Earth", TextKind::Plain, {.size = 28, .bold = true}));
  EXPECT_NEAR(Width("<size=56>地球 Earth</size>", TextKind::Rich), regular * 2, 2);
  EXPECT_FLOAT_EQ(Width("<color=#FFC43D>地球 Earth</color>", TextKind::Rich), regular);
}

TEST(TextLayout, StyleFieldsReachTheLayout) {
  const std::string text = "经线和纬线\n经纬网";
  const Vec2 plain = MakeTextLayout(text, kBody).size();
  EXPECT_GT(MakeTextLayout(text, {.size = 28, .line_spacing = 1.5f}).size().y, plain.y * 1.2f);
  // The width is that of the longer line. Its five characters have four gaps, so a spacing of 4
  // adds 4 * 4 = 16 units, with none after the last character.
  EXPECT_NEAR(MakeTextLayout(text, {.size = 28, .letter_spacing = 4}).size().x, plain.x + 4 * 4, 1);
  EXPECT_NEAR(MakeTextLayout(text, {.size = 56}).size().x, plain.x * 2, 1);
  const TextMetrics metrics = MakeTextLayout(text, kBody).metrics();
  EXPECT_EQ(metrics.lines, 2);
  EXPECT_GT(metrics.baseline, 28 * 0.8f);
  // The baseline is that of the first line, so with two lines it lies in the upper half.
  EXPECT_LT(metrics.baseline, metrics.height / 2);
}

TEST(TextLayout, FindsLinksAndNotTheTextBesideThem) {
  const TextLayout layout =
      MakeTextLayout("先看这里 <link=\"map.china\">中国地图</link> 再往后", kBody, TextKind::Rich);
  ASSERT_EQ(layout.links().size(), 1u);
  const TextLink& link = layout.links()[0];
  EXPECT_EQ(link.id, "map.china");
  EXPECT_NEAR(link.size.x, Width("中国地图"), 1);
  EXPECT_EQ(layout.LinkAt(link.position + link.size * 0.5f), "map.china");
  const float middle = link.position.y + link.size.y / 2;
  EXPECT_EQ(layout.LinkAt({link.position.x - 10, middle}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({link.position.x + link.size.x + 10, middle}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({link.position.x + 5, -5}), std::nullopt);

  // A link broken over two lines is hit on both.
  const TextLayout wrapped = MakeTextLayout("一二三<link=\"x\">四五六七八九</link>十",
                                            {.size = 28, .wrap_width = 28 * 5.5f}, TextKind::Rich);
  // links() holds one entry per line that a link touches. 154 units fit five characters, so the
  // lines are "一二三四五" and "六七八九十", and the link splits into "四五" and "六七八九" under the same id.
  ASSERT_EQ(wrapped.links().size(), 2u);
  for (const TextLink& part : wrapped.links())
    EXPECT_EQ(wrapped.LinkAt(part.position + part.size * 0.5f), "x");
  EXPECT_GT(wrapped.links()[1].position.y, wrapped.links()[0].position.y);
}

TEST(TextLayout, BreaksChineseAndLatinWithinTheWidth) {
  const std::string text =
      "地球是一个两极稍扁、赤道略鼓的不规则球体，平均半径约为6371千米，赤道周长约4万千米。"
      "读图时要注意：经线指示南北方向（《地理》七年级上册），纬线指示东西方向！"
      "Earth's radius is about 6371 km. 网址https://example.org/a-very-long-path-without-spaces。";
  const TextLayout layout = MakeTextLayout(text, {.size = 28, .wrap_width = 300});
  EXPECT_GE(layout.metrics().lines, 6);
  EXPECT_LE(layout.size().x, 300);
  std::string joined;
  // Joining the lines must give back the input exactly: a break adds no hyphen and loses no space.
  // Chinese closing punctuation may not begin a line, so it has to stay with the character before
  // it.
  for (const std::string& line : layout.Lines()) {
    joined += line;
    for (const char* closing : {"，", "。", "！", "？", "；", "：", "、", "）", "》", "」"})
      EXPECT_FALSE(line.starts_with(closing)) << "a line starts with " << closing << ": " << line;
  }
  EXPECT_EQ(joined, text);
}

TEST(TextLayout, CutsWithAnEllipsisToTheLinesAllowed) {
  const std::string label = "太平洋是世界上面积最大、最深的大洋";
  const TextLayout one = MakeTextLayout(label, {.size = 28, .wrap_width = 200, .max_lines = 1});
  EXPECT_EQ(one.metrics().lines, 1);
  EXPECT_TRUE(one.metrics().cut);
  EXPECT_LE(one.size().x, 200);
  // The lower bound catches a cut that comes too early and wastes the width.
  EXPECT_GT(one.size().x, 150);
  // Lines() still gives the whole label here, although the line is cut to fit the width. Below,
  // where a whole paragraph is left out, the ellipsis does appear in the last line's text.
  EXPECT_EQ(one.Lines(), std::vector<std::string>{label});

  // The limit counts every line, whatever paragraph it is in.
  const TextLayout two =
      MakeTextLayout("第一段\n第二段\n第三段", {.size = 28, .wrap_width = 400, .max_lines = 2});
  EXPECT_EQ(two.metrics().lines, 2);
  EXPECT_TRUE(two.metrics().cut);
  EXPECT_EQ(two.Lines(), (std::vector<std::string>{"第一段", "第二段…"}));

  const TextLayout fits = MakeTextLayout("太平洋", {.size = 28, .wrap_width = 200, .max_lines = 1});
  EXPECT_FALSE(fits.metrics().cut);
}

TEST(TextLayout, RasterisesStraightAlphaInTheTextColour) {
  // As bytes this is 255, 196, 61, the values the pixel check below compares with, give or take 4.
  const Color accent = Color::Hex(0xFFC43D);
  const TextLayout layout = MakeTextLayout("国 W", {.size = 40, .bold = true, .colour = accent});
  for (float scale : {1.f, 2.f}) {
    // Straight alpha means the colour is not scaled by coverage. A half-covered pixel must read
    // about 255, 196, 61 with alpha 128; premultiplied it would read about 128, 98, 31 and count
    // as off colour. Pixels with alpha below 48 are left out of the check.
    const Picture picture = layout.Rasterise(scale);
    EXPECT_EQ(picture.width, static_cast<int>(std::ceil(layout.size().x * scale))) << scale;
    EXPECT_EQ(picture.height, static_cast<int>(std::ceil(layout.size().y * scale))) << scale;
    int opaque = 0, off_colour = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
      const std::uint8_t* pixel = &picture.rgba[i];
      opaque += pixel[3] == 255;
      // Edge pixels keep the full colour: only their alpha is partial.
      if (pixel[3] >= 48 && (std::abs(pixel[0] - 255) > 4 || std::abs(pixel[1] - 196) > 4 ||
                             std::abs(pixel[2] - 61) > 4))
        ++off_colour;
    }
    EXPECT_GT(opaque, 100) << scale;
    EXPECT_EQ(off_colour, 0) << scale;
    EXPECT_EQ(picture.At(0, 0)[3], 0) << scale;
  }
  const Picture faint =
      MakeTextLayout("国", {.size = 40, .colour = accent.WithAlpha(0.5f)}).Rasterise(1);
  int most = 0;
  for (size_t i = 3; i < faint.rgba.size(); i += 4) most = std::max<int>(most, faint.rgba[i]);
  // Half of 255 is 127.5, so the fully covered pixels of the glyph end up near 128.
  EXPECT_NEAR(most, 128, 1);
}

TEST(TextLayout, DrawsEmojiInTheirOwnColours) {
  const Picture picture = MakeTextLayout("🌏", {.size = 40}).Rasterise(1);
  int coloured = 0;
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    const std::uint8_t* pixel = &picture.rgba[i];
    // Counts nearly opaque pixels whose red and blue differ widely; a glyph filled with white,
    // grey or black would have none.
    coloured += pixel[3] > 200 && std::abs(pixel[0] - pixel[2]) > 80;
  }
  EXPECT_GT(coloured, 50);
}

// The first inked column of the top and of the bottom half of a two-line picture.
std::pair<int, int> FirstInk(const Picture& picture) {
  // Columns are the outer loop, so the first hit is the leftmost inked one in that band of rows. A
  // band without ink gives the picture's width.
  auto first = [&](int from, int to) {
    for (int x = 0; x < picture.width; ++x)
      for (int y = from; y < to; ++y)
        if (picture.At(x, y)[3] > 128) return x;
    return picture.width;
  };
  return {first(0, picture.height / 2), first(picture.height / 2, picture.height)};
}

TEST(TextLayout, AlignsLinesAgainstEachOther) {
  struct Case {
    TextAlign align;
    float shift;  // of the short line, as a part of the difference in width
  };
  // The first element names its type so that the list's type can be deduced; the others follow it.
  for (const Case& c :
       {Case{TextAlign::Left, 0}, {TextAlign::Centre, 0.5f}, {TextAlign::Right, 1}}) {
    const Picture picture =
        MakeTextLayout("一二三四五六\n一二", {.size = 28, .align = c.align}).Rasterise(1);
    const auto [top, bottom] = FirstInk(picture);
    // The lines differ by four characters, 4 * 28 = 112 pixels at scale 1, so the short line
    // starts 0, 56 or 112 further right. Both begin with "一", so the blank space before its stroke
    // cancels out.
    EXPECT_NEAR(bottom - top, c.shift * 28 * 4, 3) << static_cast<int>(c.align);
  }
}

TEST(TextLayout, ReplacesBrokenUtf8) {
  // The sv suffix keeps the zero byte inside the text; a plain C string would end there. The stray
  // byte and the zero become one replacement character each, and the cut sequence at the end
  // becomes two, one per byte.
  const TextLayout layout = MakeTextLayout("a\xff\0b\xe5\x9c"sv, kBody);
  EXPECT_EQ(layout.text(), "a\uFFFD\uFFFDb\uFFFD\uFFFD");
  EXPECT_GT(layout.size().x, 0);
}

TEST(TextLayout, LaysOutOnManyThreadsAtOnce) {
  const std::string text = "每个线程有自己的字体缓存 🌏 Fonts 123";
  const TextStyle style{.size = 28, .wrap_width = 200};
  const Vec2 expected = MakeTextLayout(text, style).size();
  // Each thread counts in its own element, so no lock is needed, and the counts are read after the
  // joins.
  std::vector<int> mismatches(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        const TextLayout layout = MakeTextLayout(text, style);
        if (layout.size() != expected || layout.Rasterise(1).empty()) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4));
}

TEST(TextLayout, MeasuresLikeALayout) {
  // Going back to 28 after 56 shows that a result measured for one style is not handed out for
  // another with the same text.
  for (float size : {28.f, 56.f, 28.f}) {
    const TextStyle style{.size = size, .wrap_width = 100};
    const std::string text = "测量的结果会被记住，换了样式要重新测量";
    EXPECT_EQ(MeasureText(text, style), MakeTextLayout(text, style).size()) << size;
  }
  EXPECT_NE(MeasureText("<b>粗</b>", kBody, TextKind::Rich), MeasureText("<b>粗</b>", kBody));
}

}  // namespace
}  // namespace geo
