#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace geo {

enum class VerticalAlign { Top, Middle, Bottom };

// A label: plain text unless richText is set (only for text we write ourselves). Sizes are
// canvas units; it is rasterised at the screen's real scale, so it stays sharp.
class Text : public Graphic, public LayoutSource {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 28;
  bool bold = false;
  TextAlign alignment = TextAlign::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  bool wrap = true;  // break lines at the rectangle's width
  int maxLines = 0;  // 0: any; otherwise the last kept line ends in "…"
  float lineSpacing = 1;
  bool richText = false;

  void SetText(std::string value);
  // The size the text takes, in canvas units, for a width limit (0: none).
  Vec2 PreferredSize(float width_limit) const override;
  // The rich-text link under a drawable pixel, from the last drawing.
  std::optional<std::string> LinkAt(Vec2 pixel) const;

  void Paint(const UiNode& node, UiDrawList& out) const override;

 private:
  TextStyle StyleFor(float wrap_width) const;

  struct Drawn {
    std::string text;
    TextStyle style;
    float scale = 0;
    bool rich = false;
    std::shared_ptr<TextLayout> layout;
    std::shared_ptr<const Picture> picture;
    std::uint64_t key = 0;
  };
  mutable Drawn drawn_;
  mutable Rect drawn_at_;  // pixels where the picture went, and the scale of that drawing
  mutable float drawn_scale_ = 1;
};

}  // namespace geo
