#include "support/ui_painter.h"

#include "platform/picture/picture.h"
#include "platform/storage/resources.h"

namespace geo::testing {

void UiPainter::Paint(const UiDrawList& draws, int width, int height) {
  painter_.Begin(width, height);
  for (const UiDraw& draw : draws) {
    const bool turned = draw.rotation != 0;
    if (turned) {
      painter_.PushRotation(draw.rotation, draw.rect.min() + draw.pivot * draw.rect.size());
    }
    PaintOne(draw);
    if (turned) painter_.PopRotation();
  }
  painter_.End();
}

void UiPainter::PaintOne(const UiDraw& draw) {
  switch (draw.kind) {
    case UiDraw::Kind::Shape: {
      BoxStyle style{.fill = draw.color,
                     .fill_bottom = draw.bottom_color,
                     .gradient = draw.bottom_color != draw.color,
                     .corners = {draw.radii[3], draw.radii[2], draw.radii[1], draw.radii[0]},
                     .border_width = draw.border_width,
                     .border_color = draw.border_color,
                     .shadow = draw.shadow_blur > 0};
      style.shadow_style = {
          .offset = draw.shadow_offset, .softness = draw.shadow_blur, .color = draw.shadow_color};
      painter_.Box(draw.rect, style);
      break;
    }
    case UiDraw::Kind::Text: {
      const std::string key = std::to_string(draw.text_key);
      if (!painter_.IsCached(key)) painter_.Cache(key, *draw.text);
      painter_.DrawCached(key, draw.rect, draw.color);
      break;
    }
    case UiDraw::Kind::Image:
      if (const Texture* texture = TextureOf(draw.image.path)) {
        painter_.Image(draw.rect, *texture, {.tint = draw.color});
      }
      break;
    case UiDraw::Kind::PushClip:
      painter_.PushClip(draw.rect, draw.radii[0]);
      break;
    case UiDraw::Kind::PopClip:
      painter_.PopClip();
      break;
  }
}

const Texture* UiPainter::TextureOf(const std::string& path) {
  if (auto found = textures_.find(path); found != textures_.end()) return &found->second;
  const auto bytes = LoadResourceBytes(path);
  if (!bytes) return nullptr;
  auto picture = DecodePicture(*bytes);
  if (!picture) return nullptr;
  return &textures_.emplace(path, Texture(*picture)).first->second;
}

}  // namespace geo::testing
