/*
 * Draws a label and answers which link lies under a pixel. Paint lays the text out in canvas
 * units, rasterises it at the node's pixel scale and keeps both results until the text, style,
 * scale or rich flag differs. It also records where the picture went and at what scale, and LinkAt
 * reads that record, so its answers follow the latest drawing. StyleFor turns the fields into a
 * style for measuring and painting alike, which keeps PreferredSize in step with what Paint lays
 * out.
 */
#include "platform/ui/text.h"

#include <cmath>
#include <functional>

#include "platform/scene/world.h"
#include "platform/ui/ui_node.h"

namespace geo {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.colour == b.colour && a.align == b.align &&
         a.wrap_width == b.wrap_width && a.max_lines == b.max_lines &&
         a.line_spacing == b.line_spacing && a.letter_spacing == b.letter_spacing;
}

// Each step multiplies the running key before the xor, so the same values mixed in another order
// give another key.
std::uint64_t KeyOf(const std::string& text, const TextStyle& style, float scale) {
  std::uint64_t key = std::hash<std::string>{}(text);
  auto mix = [&key](float value) { key = key * 1000003u ^ std::hash<float>{}(value); };
  mix(style.size);
  mix(style.wrap_width);
  mix(scale);
  mix(style.colour.r + style.colour.g * 3 + style.colour.b * 7 + style.colour.a * 11);
  mix(style.bold ? 1.f : 0.f);
  return key;
}

}  // namespace

void Text::SetText(std::string value) {
  // Equal text returns early, so setting the same string every frame does not mark the world as
  // changed.
  if (value == text) return;
  text = std::move(value);
  world().MarkChanged();
}

TextStyle Text::StyleFor(float wrap_width) const {
  TextStyle style;
  style.size = fontSize;
  style.bold = bold;
  style.align = alignment;
  // A width of 0 means no wrapping, so a negative width and wrap switched off both end up there.
  // The line limit below needs a wrap width: with wrap off, maxLines 2 becomes 0.
  style.wrap_width = wrap ? std::max(0.f, wrap_width) : 0;
  style.max_lines = style.wrap_width > 0 ? maxLines : 0;
  style.line_spacing = lineSpacing;
  return style;
}

Vec2 Text::PreferredSize(float width_limit) const {
  // An empty label takes no room at all, not the height of one line.
  if (text.empty()) return {0, 0};
  return MeasureText(text, StyleFor(width_limit), richText ? TextKind::Rich : TextKind::Plain);
}

void Text::Paint(const UiNode& node, UiDrawList& out) const {
  const float scale = node.units_to_pixels;
  // A text scaled to nothing (an object growing from scale 0) shows nothing.
  if (text.empty() || scale < 0.01f) return;
  // Lay out in canvas units at the rectangle's width; rasterise at the real pixel scale.
  TextStyle style = StyleFor(scale > 0 ? node.pixels.width / scale : 0);
  Color paint = color * stateTint();
  const float alpha = paint.a * node.alpha;
  // The picture is made opaque and the alpha goes into the draw instead, so a fade reuses the
  // cached picture. A change of red, green or blue does rasterise again.
  style.colour = paint.WithAlpha(1);
  const TextKind kind = richText ? TextKind::Rich : TextKind::Plain;
  // The text is compared here as well as in SetText, so a direct assignment to the public field is
  // picked up at the next Paint.
  if (!drawn_.layout || drawn_.text != text || !SameStyle(drawn_.style, style) ||
      drawn_.scale != scale || drawn_.rich != richText) {
    auto layout = std::make_shared<TextLayout>(MakeTextLayout(text, style, kind));
    drawn_ = {text,
              style,
              scale,
              richText,
              layout,
              std::make_shared<const Picture>(layout->Rasterise(scale)),
              KeyOf(text, style, scale)};
  }
  const Picture& picture = *drawn_.picture;
  const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  const Rect& area = node.pixels;
  float x = area.x;
  if (alignment == TextAlign::Centre) x += (area.width - size.x) / 2;
  if (alignment == TextAlign::Right) x += area.width - size.x;
  // Pixels count upwards from the bottom, so Top has the larger y. A picture 30 high in an area at
  // y 100 with height 50 goes to 110 in the middle, 120 at the top and 100 at the bottom.
  float y = area.y + (area.height - size.y) / 2;
  if (verticalAlignment == VerticalAlign::Top) y = area.y + area.height - size.y;
  if (verticalAlignment == VerticalAlign::Bottom) y = area.y;
  // Whole pixels keep the glyphs as sharp as they were rasterised.
  drawn_at_ = {std::round(x), std::round(y), size.x, size.y};
  drawn_scale_ = scale;

  UiDraw draw;
  draw.kind = UiDraw::Kind::Text;
  draw.rect = drawn_at_;
  draw.rotation = node.rotation;
  draw.pivot = node.pivot;
  // The glyph colours are already in the picture, so the draw is white and adds nothing but alpha.
  draw.color = Color::White().WithAlpha(alpha);
  draw.text = drawn_.picture;
  draw.text_key = drawn_.key;
  out.push_back(std::move(draw));
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
  // No layout exists until the first Paint that gets past its early return.
  if (!drawn_.layout || drawn_scale_ <= 0) return std::nullopt;
  // From drawable pixels (bottom left) to layout units from the picture's top left.
  const Vec2 local{(pixel.x - drawn_at_.x) / drawn_scale_,
                   (drawn_at_.y + drawn_at_.height - pixel.y) / drawn_scale_};
  // The y axis flips on the way: at scale 2, with the picture at y 100 and 40 high, pixel y 110 is
  // (140 - 110) / 2 = 15 units below the top.
  return drawn_.layout->LinkAt(local);
}

}  // namespace geo
