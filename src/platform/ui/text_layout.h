#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/picture/picture.h"

namespace geo {

enum class TextAlign { Left, Centre, Right };

// Plain text is never read as markup: every < and & shows as typed. Rich text is ours
// (see rich_text.h); use it only for text that we write, never for a server's or a pupil's.
enum class TextKind { Plain, Rich };

// Lengths are layout pixels, which Rasterise multiplies by the screen's scale. The course's own
// sizes and colours are the theme's to choose; these defaults are only neutral.
struct TextStyle {
  float size = 16;  // the font's em size
  bool bold = false;
  Color colour = Color::White();
  TextAlign align = TextAlign::Left;  // of the lines against each other
  float wrap_width = 0;               // 0: lines break only at '\n'
  int max_lines = 0;         // 0: any; otherwise the last line kept ends in "…". Needs a wrap width
  float line_spacing = 1;    // a factor of the font's own line height
  float letter_spacing = 0;  // added between characters
};

struct TextMetrics {
  float width = 0, height = 0;  // the box of the lines, as tight as the alignment allows
  float baseline = 0;           // of the first line, down from the top
  int lines = 0;
  bool cut = false;  // lines were dropped or shortened to fit max_lines
};

// A link's box, one for each line that it runs across, in layout pixels from the top left.
struct TextLink {
  std::string id;
  Vec2 position, size;
};

// Text shaped and broken into lines with the course's font, Noto Sans CJK SC, falling back to
// Noto Color Emoji. Lines break as Chinese wants (no line starts with ，。！？ and the like) and
// inside a long Latin word only when nothing else fits.
//
// A layout belongs to the thread that made it. Each thread keeps its own font cache, so the
// first layout on a thread takes some milliseconds and later ones about 0.1 ms.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;

  const TextMetrics& metrics() const;
  Vec2 size() const { return {metrics().width, metrics().height}; }
  const std::string& text() const;  // as shown, without markup
  // Each line's text without its line break. A line that Pango shortens with "…" keeps its whole
  // text here; one cut by max_lines across paragraphs ends in the "…" that was added.
  std::vector<std::string> Lines() const;
  const std::vector<TextLink>& links() const;

  // The text at scale × its size in pixels (rounded up), straight alpha, coloured; colour
  // emoji keep their own colours. Pass the screen's real pixels per layout pixel.
  Picture Rasterise(float scale = 1) const;
  // The link under a point in layout pixels from the top left, if any.
  std::optional<std::string> LinkAt(Vec2 point) const;

 private:
  friend TextLayout MakeTextLayout(std::string_view, const TextStyle&, TextKind);
  struct Shaped;
  std::unique_ptr<Shaped> shaped_;
};

TextLayout MakeTextLayout(std::string_view text, const TextStyle& style,
                          TextKind kind = TextKind::Plain);

// The size that MakeTextLayout would give, remembered for text measured again.
Vec2 MeasureText(std::string_view text, const TextStyle& style, TextKind kind = TextKind::Plain);

}  // namespace geo
