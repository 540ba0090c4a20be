/*
 * Turns a UI draw list into painter calls, in list order, so later steps land on top of earlier
 * ones. PaintUiDrawList keeps the clip and rotation stacks balanced and hands each shape, image or
 * text to its own function. Images find their texture through the cache and are skipped while
 * there is none. Text is laid into the painter's cache under a key and drawn from there.
 */
#include "platform/render/ui_painting.h"

#include <algorithm>
#include <string>

#include "platform/render/painter_2d.h"
#include "platform/render/texture_cache.h"

namespace geo {
namespace {

// The list's radii run bottom left, bottom right, top right, top left.
Corners CornersOf(const UiDraw& draw) {
  return {.top_left = draw.radii[3],
          .top_right = draw.radii[2],
          .bottom_right = draw.radii[1],
          .bottom_left = draw.radii[0]};
}

// A partial fill shrinks a shape or picture from the left or from the bottom.
Rect ShrunkForFill(const UiDraw& draw) {
  Rect rect = draw.rect;
  // Amounts outside 0..1 count as empty or full. A 200-wide rectangle filled horizontally to 0.25
  // becomes 50 wide; radial fills and no fill leave it whole.
  const float amount = std::clamp(draw.fill_amount, 0.f, 1.f);
  if (draw.fill == FillMethod::Horizontal) rect.width *= amount;
  if (draw.fill == FillMethod::Vertical) rect.height *= amount;
  return rect;
}

ImageFill ImageFillOf(FillMethod fill) {
  switch (fill) {
    case FillMethod::Horizontal:
      return ImageFill::Horizontal;
    case FillMethod::Vertical:
      return ImageFill::Vertical;
    case FillMethod::Radial360:
      return ImageFill::Radial;
    case FillMethod::None:
      break;
  }
  return ImageFill::Whole;
}

// Takes the first source that is set: texture, picture, then path. A texture that is set but not
// valid gives null without trying the others. A path also gives null until its upload is whole, so
// such an image appears on a later frame.
const Texture* TextureOf(const ImageSource& source, TextureCache& textures) {
  if (source.texture) return source.texture->valid() ? source.texture.get() : nullptr;
  if (source.picture) return textures.FromPicture(source.picture, source.version);
  if (!source.path.empty()) return textures.FromPath(source.path);
  return nullptr;
}

void PaintShape(const UiDraw& draw, Painter2D& painter, const Texture& white) {
  // A pie cannot be had by shrinking the rectangle, so it goes through the image call, where the
  // tint supplies the colour. Only the main colour and the corners carry over to it.
  if (draw.fill == FillMethod::Radial360) {
    // A pie of the shape: the painter's radial fill, over a white picture.
    painter.Image(draw.rect, white,
                  {.tint = draw.color,
                   .corners = CornersOf(draw),
                   .fill = ImageFill::Radial,
                   .amount = draw.fill_amount,
                   .clockwise = draw.fill_clockwise});
    return;
  }
  BoxStyle style{.fill = draw.color,
                 .fill_bottom = draw.bottom_color,
                 .gradient = draw.bottom_color != draw.color,
                 .corners = CornersOf(draw),
                 .border_width = draw.border_width,
                 .border_color = draw.border_color};
  // With neither blur nor offset the shadow would lie exactly behind the shape, so it is left out.
  if (draw.shadow_color.a > 0 && (draw.shadow_blur > 0 || draw.shadow_offset != Vec2(0))) {
    style.shadow = true;
    style.shadow_style = {
        .offset = draw.shadow_offset, .softness = draw.shadow_blur, .color = draw.shadow_color};
  }
  painter.Box(ShrunkForFill(draw), style);
}

void PaintImage(const UiDraw& draw, Painter2D& painter, TextureCache& textures) {
  const Texture* texture = TextureOf(draw.image, textures);
  if (!texture) return;
  const auto& s = draw.slices;  // left, bottom, right, top
  if (s[0] + s[1] + s[2] + s[3] > 0) {
    // Edges keep their size unless the rectangle is too small for them.
    const float across = s[0] + s[2], up = s[1] + s[3];
    // One scale serves both directions, so corners keep their proportions. Slices of 20 + 20 in a
    // rectangle 30 wide give 30 / 40 = 0.75, and the height can only lower that further. The
    // checks above zero avoid dividing by nothing.
    float scale = 1;
    if (across > 0) scale = std::min(scale, draw.rect.width / across);
    if (up > 0) scale = std::min(scale, draw.rect.height / up);
    painter.NineSlice(draw.rect, *texture,
                      {.left = s[0], .right = s[2], .top = s[3], .bottom = s[1]}, scale,
                      draw.color);
    return;
  }
  // The picture keeps its full rectangle and the painter gets the fill amount, unlike a shape,
  // whose box is shrunk. The uv rectangle is turned into its two opposite corners.
  painter.Image(
      draw.rect, *texture,
      {.uv = {draw.uv.x, draw.uv.y, draw.uv.x + draw.uv.width, draw.uv.y + draw.uv.height},
       .tint = draw.color,
       .corners = CornersOf(draw),
       .fill = ImageFillOf(draw.fill),
       .amount = draw.fill_amount});
}

void PaintText(const UiDraw& draw, Painter2D& painter) {
  if (!draw.text || draw.text->empty()) return;
  // The key comes from text_key and not from the words, so changed text needs a new text_key;
  // under the old one the cached text is drawn again.
  const std::string key = "text:" + std::to_string(draw.text_key);
  if (!painter.IsCached(key)) painter.Cache(key, *draw.text);
  painter.DrawCached(key, draw.rect, draw.color);
}

}  // namespace

void PaintUiDrawList(std::span<const UiDraw> draws, Painter2D& painter, TextureCache& textures) {
  static const Picture kWhitePixel(1, 1, Color::White());
  // One white texture for each context: the cache keeps it alive by this picture.
  static const auto white_picture = std::make_shared<const Picture>(kWhitePixel);
  // The version stays 0, so each cache uploads it once. The pointer holds through the loop
  // although images may add entries, because an unordered_map does not move its elements.
  const Texture* white = textures.FromPicture(white_picture, 0);
  int clips = 0;
  for (const UiDraw& draw : draws) {
    if (draw.kind == UiDraw::Kind::PushClip) {
      // The clip takes a single radius, so the largest of the four corners stands for all.
      painter.PushClip(draw.rect, *std::max_element(draw.radii.begin(), draw.radii.end()));
      ++clips;
      continue;
    }
    if (draw.kind == UiDraw::Kind::PopClip) {
      // A pop without a push in this list is ignored, as it would otherwise remove a clip the
      // caller had set.
      if (clips > 0) {
        painter.PopClip();
        --clips;
      }
      continue;
    }
    const bool turned = draw.rotation != 0;
    if (turned)
      painter.PushRotation(draw.rotation, draw.rect.min() + draw.pivot * draw.rect.size());
    switch (draw.kind) {
      case UiDraw::Kind::Shape:
        PaintShape(draw, painter, *white);
        break;
      case UiDraw::Kind::Image:
        PaintImage(draw, painter, textures);
        break;
      case UiDraw::Kind::Text:
        PaintText(draw, painter);
        break;
      default:
        break;
    }
    if (turned) painter.PopRotation();
  }
  // Clips the list left open are closed here, so that they do not cut what the caller draws next.
  for (; clips > 0; --clips) painter.PopClip();
}

}  // namespace geo
