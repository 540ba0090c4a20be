/*
 * Shapes text with Pango, measures it and draws it into a picture with Cairo. MakeTextLayout
 * cleans the bytes, parses markup for rich text, sets font, attributes and width, applies the line
 * limit, and then records metrics and link boxes in the Shaped object that a TextLayout owns.
 * Rasterise draws that stored layout at a chosen scale, and LinkAt searches the stored boxes. All
 * text positions are byte offsets, so the stored string and the one Pango holds must stay
 * identical. Font objects and the cache of measured sizes are kept per thread, without locks.
 */
#include "platform/ui/text_layout.h"

#include <pango/pangocairo.h>

#include <fmt/core.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

#include "platform/ui/rich_text.h"

namespace geo {
namespace {

// Latin and digits come from the CJK face too, so mixed lines share one baseline and look.
// Emoji are left to fontconfig's fallback, which gives them Noto Color Emoji: naming that face
// here would take the digits from it as well.
constexpr const char* kFamilies = "Noto Sans CJK SC";

// Pango counts in whole units of 1/1024 pixel, so a size of 16 pixels is 16384 units.
double ToPixels(int pango_units) { return pango_units / double(PANGO_SCALE); }
int ToPango(double pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }
// Clamping comes first, as a value above 1 would not fit in 16 bits.
guint16 ToChannel16(float channel) {
  return static_cast<guint16>(std::lround(Clamp01(channel) * 65535));
}

// One font map and context for each thread: Pango's objects are not shared between threads.
// Metrics are unhinted and glyph positions unrounded, so a layout is the same at every scale
// and Rasterise may simply scale it.
class FontCache {
 public:
  FontCache() {
    font_map_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(font_map_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    // Pango keeps its own copy of the options, so ours can be released.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Chooses the simplified Chinese forms of shared characters, and Chinese line breaking.
    pango_context_set_language(context_, pango_language_from_string("zh-cn"));
    pango_context_set_base_dir(context_, PANGO_DIRECTION_LTR);
  }
  ~FontCache() {
    g_object_unref(context_);
    g_object_unref(font_map_);
  }
  // A copy would release the same two objects a second time.
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  PangoContext* context() const { return context_; }

 private:
  PangoFontMap* font_map_ = nullptr;
  PangoContext* context_ = nullptr;
};

// The cache is built at a thread's first call and destroyed when that thread ends.
FontCache& ThisThreadsFonts() {
  thread_local FontCache fonts;
  return fonts;
}

// Pango needs valid UTF-8 without NUL bytes; each bad byte becomes U+FFFD.
std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const char* end = nullptr;
    // On failure, end points at the first bad byte, and a NUL counts as one here because a length
    // is given.
    const bool whole = g_utf8_validate_len(text.data(), text.size(), &end);
    const size_t good = static_cast<size_t>(end - text.data());
    valid.append(text.substr(0, good));
    if (whole) break;
    valid += "\xEF\xBF\xBD";
    // Steps over the good part and one bad byte, so two bad bytes in a row give two replacement
    // marks.
    text.remove_prefix(good + 1);
  }
  return valid;
}

// The list takes ownership of the attribute. Begin and end are byte offsets, with end not
// included.
void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

void InsertColour(PangoAttrList* list, Color colour, size_t begin, size_t end) {
  Insert(list,
         pango_attr_foreground_new(ToChannel16(colour.r), ToChannel16(colour.g),
                                   ToChannel16(colour.b)),
         begin, end);
  // Pango holds alpha in an attribute of its own, apart from red, green and blue.
  Insert(list, pango_attr_foreground_alpha_new(ToChannel16(colour.a)), begin, end);
}

void InsertSpan(PangoAttrList* list, const TextSpan& span, const TextStyle& style) {
  using Kind = TextSpan::Kind;
  switch (span.kind) {
    case Kind::Bold:
      return Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, span.end);
    case Kind::Italic:
      return Insert(list, pango_attr_style_new(PANGO_STYLE_ITALIC), span.begin, span.end);
    case Kind::Colour:
      // A span's colour replaces the base colour rather than blending with it, so the style's
      // alpha has to be multiplied in here: 0.5 on 0.5 gives 0.25.
      return InsertColour(list, span.colour.WithAlpha(span.colour.a * style.colour.a), span.begin,
                          span.end);
    case Kind::Size:
      // The absolute size is in layout pixels, like the base font, and not in points.
      return Insert(list, pango_attr_size_new_absolute(ToPango(span.size)), span.begin, span.end);
    case Kind::Link:
      // The underline is the visible part; the clickable boxes come from FindLinks.
      return Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span.begin, span.end);
  }
}

// Every colour is an attribute, so that the source colour of the drawing does not matter.
PangoAttrList* Attributes(const RichText& rich, const TextStyle& style) {
  PangoAttrList* list = pango_attr_list_new();
  // The base colour goes in first. Among attributes with the same start Pango lets the later one
  // win, so a coloured span at byte 0 still shows.
  InsertColour(list, style.colour, 0, rich.text.size());
  if (style.letter_spacing != 0)
    Insert(list, pango_attr_letter_spacing_new(ToPango(style.letter_spacing)), 0, rich.text.size());
  for (const TextSpan& span : rich.spans) InsertSpan(list, span, style);
  // The caller owns the list and must release it.
  return list;
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
  PangoFontDescription* font = pango_font_description_from_string(kFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // The floor of 1 pixel keeps a zero or negative size from reaching Pango.
  pango_font_description_set_absolute_size(font, ToPango(std::max(style.size, 1.f)));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

PangoAlignment ToPango(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return PANGO_ALIGN_LEFT;
    case TextAlign::Centre:
      return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
  }
  return PANGO_ALIGN_LEFT;
}

// The bottom of a line, in Pango units from the top of the layout.
int LineBottom(PangoLayout* layout, int line) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  // Stops at the last line if there are fewer lines than asked for.
  for (int i = 0; i < line && pango_layout_iter_next_line(iter);) ++i;
  PangoRectangle logical;
  pango_layout_iter_get_line_extents(iter, nullptr, &logical);
  pango_layout_iter_free(iter);
  return logical.y + logical.height;
}

// Pango limits the lines of each paragraph, and drops a whole paragraph past the limit without
// a mark. So the text is cut before the first line dropped and given its "…", and a paragraph
// still too long is cut by height, which ellipsises its last line kept.
// Says whether it cut the text.
bool LimitLines(PangoLayout* layout, const TextStyle& style, std::string& text) {
  if (style.max_lines <= 0 || style.wrap_width <= 0) return false;
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  // A negative height is a number of lines for each paragraph, and it works only together with the
  // ellipsize mode set above.
  pango_layout_set_height(layout, -style.max_lines);
  // Text that fits returns here, and so does a single paragraph that Pango has shortened itself;
  // Measure notices that case.
  if (pango_layout_get_line_count(layout) <= style.max_lines) return false;

  // Lines count from 0, so index max_lines is the first line to drop. With a limit of 2, "a\nb\nc"
  // is cut at byte 4 to "a\nb\n", loses its last break and becomes "a\nb…".
  text.resize(pango_layout_get_line_readonly(layout, style.max_lines)->start_index);
  // The order matters for "\r\n": the "\n" goes first, which leaves the "\r" at the end for the
  // next round.
  for (std::string_view end : {"\n", "\r", "\u2029"})
    if (std::string_view(text).ends_with(end)) text.resize(text.size() - end.size());
  text += "\u2026";
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  // The added mark may itself wrap onto a further line. A positive height is a real height in
  // Pango units and replaces the limit per paragraph.
  if (pango_layout_get_line_count(layout) > style.max_lines)
    pango_layout_set_height(layout, LineBottom(layout, style.max_lines - 1));
  return true;
}

}  // namespace

// Holds the Pango layout and what was read from it, out of sight of the header. A default-made
// TextLayout has one with a null layout.
struct TextLayout::Shaped {
  PangoLayout* layout = nullptr;
  std::string text;
  TextMetrics metrics;
  std::vector<TextLink> links;
  double left = 0, top = 0;  // the corner of the lines' box in Pango's pixels

  ~Shaped() {
    if (layout) g_object_unref(layout);
  }
};

namespace {

void Measure(PangoLayout* layout, TextMetrics& metrics, double& left, double& top) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  left = ToPixels(logical.x), top = ToPixels(logical.y);
  metrics.width = static_cast<float>(ToPixels(logical.width));
  metrics.height = static_cast<float>(ToPixels(logical.height));
  metrics.baseline = static_cast<float>(ToPixels(pango_layout_get_baseline(layout)) - top);
  metrics.lines = pango_layout_get_line_count(layout);
  // Adds to the flag that LimitLines has already set, so it must not be cleared in between.
  metrics.cut = metrics.cut || pango_layout_is_ellipsized(layout);
}

// The boxes of each link, line by line.
std::vector<TextLink> FindLinks(PangoLayout* layout, const RichText& rich, double left,
                                double top) {
  std::vector<TextLink> links;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle extents;
    pango_layout_iter_get_line_extents(iter, nullptr, &extents);
    // Byte range of this line, with the end not included.
    const int line_begin = line->start_index, line_end = line->start_index + line->length;
    for (const TextSpan& span : rich.spans) {
      if (span.kind != TextSpan::Kind::Link) continue;
      const int begin = std::max<int>(span.begin, line_begin);
      const int end = std::min<int>(span.end, line_end);
      if (begin >= end) continue;
      int* ranges = nullptr;
      int count = 0;
      // Returns pairs of left and right edges, more than one where text directions mix, in an
      // array that the caller frees.
      pango_layout_line_get_x_ranges(line, begin, end, &ranges, &count);
      for (int i = 0; i < count; ++i) {
        // Taking off the corner makes the boxes relative to the box of the lines, which is also
        // where the picture starts.
        const Vec2 position(ToPixels(ranges[2 * i]) - left, ToPixels(extents.y) - top);
        const Vec2 size(ToPixels(ranges[2 * i + 1] - ranges[2 * i]), ToPixels(extents.height));
        links.push_back({span.link, position, size});
      }
      g_free(ranges);
    }
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return links;
}

}  // namespace

// Starting with an empty Shaped lets the accessors work on a default-made layout. After a move the
// source has none, so it may just be assigned to or destroyed.
TextLayout::TextLayout() : shaped_(std::make_unique<Shaped>()) {}
// These members are defined here because destroying a Shaped needs its full definition.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

const TextMetrics& TextLayout::metrics() const { return shaped_->metrics; }
const std::string& TextLayout::text() const { return shaped_->text; }
const std::vector<TextLink>& TextLayout::links() const { return shaped_->links; }

std::vector<std::string> TextLayout::Lines() const {
  std::vector<std::string> lines;
  if (!shaped_->layout) return lines;
  for (GSList* item = pango_layout_get_lines_readonly(shaped_->layout); item; item = item->next) {
    const auto* line = static_cast<PangoLayoutLine*>(item->data);
    // The offsets are Pango's, which is why LimitLines changes the string and Pango's text
    // together.
    lines.push_back(shaped_->text.substr(line->start_index, line->length));
  }
  return lines;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const TextLink& link : shaped_->links) {
    const Vec2 offset = point - link.position;
    // The right and bottom edges are left out, so two touching boxes never both claim a point.
    if (offset.x >= 0 && offset.y >= 0 && offset.x < link.size.x && offset.y < link.size.y)
      return link.id;
  }
  return std::nullopt;
}

namespace {

// Cairo's pixels are premultiplied, native-endian ARGB words.
void Unpremultiply(cairo_surface_t* surface, Picture& picture) {
  // Cairo may hold back drawing; the flush must come before the memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows may be padded, so the step between them comes from Cairo and not from the width.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t argb = row[x];
      const std::uint32_t a = argb >> 24;
      std::uint8_t* pixel = picture.At(x, y);
      pixel[3] = static_cast<std::uint8_t>(a);
      // A clear pixel has no colour to recover, and the division below would be by zero.
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) {
        // The shifts are 16, 8 and 0, which gives red, green and blue in turn.
        const std::uint32_t premultiplied = argb >> (16 - 8 * c) & 255;
        // Adding half of the alpha rounds to nearest: 64 at alpha 128 is (16320 + 64) / 128 = 128.
        pixel[c] = static_cast<std::uint8_t>(
            std::min<std::uint32_t>((premultiplied * 255 + a / 2) / a, 255));
      }
    }
  }
}

}  // namespace

Picture TextLayout::Rasterise(float scale) const {
  assert(scale > 0);
  // The small allowance absorbs float error, so a width of 100.0005 gives 100 pixels and not 101.
  const int width = static_cast<int>(std::ceil(shaped_->metrics.width * scale - 1e-3f));
  const int height = static_cast<int>(std::ceil(shaped_->metrics.height * scale - 1e-3f));
  if (!shaped_->layout || width <= 0 || height <= 0) return {};

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {  // wider than Cairo can hold
    cairo_surface_destroy(surface);
    return {};
  }
  cairo_t* cairo = cairo_create(surface);
  // The scale is set before the shift, so the shift is in layout pixels. It brings the corner of
  // the lines' box to the picture's corner.
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -shaped_->left, -shaped_->top);
  pango_cairo_show_layout(cairo, shaped_->layout);
  cairo_destroy(cairo);

  Picture picture(width, height);
  Unpremultiply(surface, picture);
  cairo_surface_destroy(surface);
  return picture;
}

TextLayout MakeTextLayout(std::string_view text, const TextStyle& style, TextKind kind) {
  std::string valid = ValidUtf8(text);
  RichText rich = kind == TextKind::Rich ? ParseRichText(valid) : RichText{std::move(valid), {}};

  TextLayout result;
  TextLayout::Shaped& shaped = *result.shaped_;
  // The layout is handed to Shaped at once, so it is released even if a later step throws.
  PangoLayout* layout = shaped.layout = pango_layout_new(ThisThreadsFonts().context());
  SetFont(layout, style);
  pango_layout_set_text(layout, rich.text.data(), static_cast<int>(rich.text.size()));
  PangoAttrList* attributes = Attributes(rich, style);
  pango_layout_set_attributes(layout, attributes);
  // The layout holds its own reference to the list.
  pango_attr_list_unref(attributes);
  pango_layout_set_alignment(layout, ToPango(style.align));
  pango_layout_set_line_spacing(layout, std::max(style.line_spacing, 0.f));
  // Without a width Pango never wraps, and lines end just at breaks in the text.
  if (style.wrap_width > 0) {
    pango_layout_set_width(layout, ToPango(style.wrap_width));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  // Font, attributes and width must be set by now, since they decide where lines break. Measuring
  // and link finding come after, so that they see the shortened text.
  shaped.metrics.cut = LimitLines(layout, style, rich.text);

  Measure(layout, shaped.metrics, shaped.left, shaped.top);
  shaped.links = FindLinks(layout, rich, shaped.left, shaped.top);
  shaped.text = std::move(rich.text);
  return result;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, TextKind kind) {
  // Labels are measured again every time a panel lays itself out.
  constexpr size_t kRemembered = 4096;
  thread_local std::unordered_map<std::string, Vec2> sizes;
  // Lists each style field except colour, which has no effect on size. The text goes last, so a
  // "|" inside it cannot be taken for a separator.
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|", static_cast<int>(kind), style.size,
                                style.bold, static_cast<int>(style.align), style.wrap_width,
                                style.max_lines, style.line_spacing, style.letter_spacing);
  key += text;
  if (auto found = sizes.find(key); found != sizes.end()) return found->second;
  // A full cache is emptied at once instead of tracking which entries are old.
  if (sizes.size() >= kRemembered) sizes.clear();
  const Vec2 size = MakeTextLayout(text, style, kind).size();
  sizes.emplace(std::move(key), size);
  return size;
}

}  // namespace geo
