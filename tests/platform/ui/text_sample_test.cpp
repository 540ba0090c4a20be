// Draws a sheet of the course's text styles on its backdrop into build/text_sample.png, for a
// person to look at, and checks that no line lost its ascenders or descenders to the edge of
// its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/picture/picture.h"
#include "platform/ui/text_layout.h"

namespace geo {
namespace {

// Straight alpha over an opaque backdrop.
void DrawOver(Picture& target, const Picture& source, int left, int top) {
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Color over = source.Get(x, y), under = target.Get(left + x, top + y);
      target.Set(left + x, top + y, Mix(under, over.WithAlpha(1), over.a));
    }
  }
}

int InkInRow(const Picture& picture, int y) {
  int ink = 0;
  for (int x = 0; x < picture.width; ++x) ink = std::max<int>(ink, picture.At(x, y)[3]);
  return ink;
}

TEST(TextSample, DrawsTheSheetWithNothingClipped) {
  constexpr float kScale = 1;  // a 1920 × 1080 screen
  const Color backdrop_top = Color::Hex(0x0A1630), backdrop_bottom = Color::Hex(0x14305C);
  Picture sheet(1200, 760);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      sheet.Set(x, y, Mix(backdrop_top, backdrop_bottom, float(y) / sheet.height));

  struct Line {
    std::string text;
    TextStyle style;
    TextKind kind = TextKind::Plain;
  };
  const Color text = Color::Hex(0xF4F8FF);
  const Line lines[] = {
      {"地球的运动 Earth · 第2课", {.size = 56, .bold = true, .colour = text}},
      {"地球绕着地轴不停地自西向东旋转，叫做地球的自转；自转一周约为24小时（一天）。"
       "它同时绕太阳公转，公转一周约为365日6时，也就是一年。Typography: gjpqy ÉÅ 1234567890。",
       {.size = 28, .colour = Color::Hex(0xA9C0E4), .wrap_width = 1100}},
      {"<b>重点：</b>昼夜交替是<color=#FFC43D>自转</color>造成的，"
       "四季变化是<i>公转</i>造成的。<link=\"lesson.seasons\">看看四季动画</link> "
       "<size=20>(小字 small)</size>",
       {.size = 28, .colour = text, .wrap_width = 1100},
       TextKind::Rich},
      {"地球 🌏 太阳 ☀️ 月亮 🌙 火山 🌋 好！👍", {.size = 40, .colour = text}},
      {"一行放不下的标签会在末尾显示省略号，不会被裁掉一半",
       {.size = 28, .colour = text, .wrap_width = 420, .max_lines = 1}},
      {"<a href=x>这是纯文本 & 不会被当成标记</a> <b>粗</b>",
       {.size = 28, .colour = Color::Hex(0x3DCB7F)}},
  };
  int top = 48;
  for (const Line& line : lines) {
    const TextLayout layout = MakeTextLayout(line.text, line.style, line.kind);
    const Picture picture = layout.Rasterise(kScale);
    ASSERT_FALSE(picture.empty()) << line.text;
    EXPECT_LT(InkInRow(picture, 0), 8) << "clipped at the top: " << line.text;
    EXPECT_LT(InkInRow(picture, picture.height - 1), 8) << "clipped at the bottom: " << line.text;
    DrawOver(sheet, picture, 48, top);
    top += picture.height + 32;
  }
  // Beside the test program, in the build folder, wherever the test was started from.
  const auto path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "text_sample.png";
  std::ofstream(path, std::ios::binary) << EncodePng(sheet);
}

}  // namespace
}  // namespace geo
