// The announcements that the server hands to the home screen: content/notices/announcements.json
// copied to site/notices/, and a picture card for each, 960 × 540, with the announcement's title
// over a picture of the earth or of China.
#include <cairo.h>
#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "bake/files.h"
#include "bake/maps/echarts_geojson.h"
#include "bake/maps/map_painter.h"
#include "bake/pictures/cairo_picture.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "platform/base/json.h"

namespace geo::bake {
namespace {

constexpr int kWidth = 960, kHeight = 540;
// One relative path for both ends: read under the content folder and written under the site
// folder.
constexpr const char* kList = "notices/announcements.json";
constexpr const char* kDayEarth = "three-globe/example/img/earth-blue-marble.jpg";
constexpr const char* kNightEarth = "three-globe/example/img/earth-night.jpg";
constexpr const char* kChina = "echarts/map/json/china.json";
constexpr const char* kIslands = "echarts/map/json/province/hainan.json";
constexpr const char* kWorld = "echarts/map/json/world.json";

// The look of the app: backdrop, card edge, text and accent.
constexpr Color kBackdrop = Color::Hex(0x0A1630), kEdge = Color::Hex(0x2F5590);
constexpr Color kText = Color::Hex(0xF4F8FF), kAccent = Color::Hex(0xFFC43D);

// A part of an equirectangular picture of the whole earth, by lon/lat window, scaled to the card.
Picture EarthWindow(const Picture& earth, float west, float north, float east, float south) {
  // Longitude -180 is the left edge and latitude 90 the top. On a picture 4096 wide, -40 gives
  // column 1592 and 140 gives 3640, a window of 2048 columns.
  const auto x = [&](float lon) { return static_cast<int>((lon + 180) / 360 * earth.width); };
  const auto y = [&](float lat) { return static_cast<int>((90 - lat) / 180 * earth.height); };
  const Picture part = Cropped(earth, x(west), y(north), x(east) - x(west), y(south) - y(north));
  // Nothing here keeps the proportions, so callers choose windows close to the card's 1.78: 180 by
  // 101 degrees for the day card, 110 by 62 for the night one.
  return Resized(part, kWidth, kHeight);
}

// gamma below 1 lifts dark pictures: the night earth is nearly black as it comes.
Result<Picture> EarthCard(const Folders& folders, const char* source, float west, float north,
                          float east, float south, float gamma = 1) {
  auto earth = ReadPicture(folders.Package(source));
  if (!earth) return Failure{earth.error()};
  Picture card = EarthWindow(*earth, west, north, east, south);
  if (gamma != 1) {
    std::uint8_t lifted[256];
    for (int v = 0; v < 256; ++v) {
      // The exponent is gamma itself, not 1 / gamma as in the earth textures, so here smaller
      // means brighter: at 0.6 an input of 20 becomes 55.
      lifted[v] = static_cast<std::uint8_t>(std::lround(255 * std::pow(v / 255.0, gamma)));
    }
    for (size_t i = 0; i < card.rgba.size(); ++i) {
      // Every fourth byte is alpha and is left alone.
      if (i % 4 != 3) card.rgba[i] = lifted[card.rgba[i]];
    }
  }
  return card;
}

// The provinces in turns of blue on the dark sea, with the South China Sea islands boxed in the
// bottom right corner as atlases show them.
Result<Picture> ProvincesCard(const Folders& folders) {
  // All three maps are loaded before any painting, and the first that fails ends the card with its
  // error.
  auto provinces = LoadEchartsGeoJson(folders.Package(kChina));
  if (!provinces) return Failure{provinces.error()};
  auto islands = LoadEchartsGeoJson(folders.Package(kIslands));
  if (!islands) return Failure{islands.error()};
  auto world = LoadEchartsGeoJson(folders.Package(kWorld));
  if (!world) return Failure{world.error()};

  using Kind = ProjectionOptions::Kind;
  // The map's area starts at x = 300, leaving the left of the card to the title that WithTitle
  // adds. The window runs from 72 to 136 in longitude and 17 to 54 in latitude, given in another
  // order than EarthWindow takes.
  const MapProjection main({.kind = Kind::Conic,
                            .window = {72, 17, 136, 54},
                            .area_x = 300,
                            .area_y = 10,
                            .area_width = 660,
                            .area_height = 520,
                            .keep_aspect = true});
  MapPainter painter(kWidth, kHeight, main);
  painter.Fill(Color::Hex(0x0E2447));
  constexpr Color kLands[] = {Color::Hex(0x4A6FA5), Color::Hex(0x3A5A8A), Color::Hex(0x5C82BA),
                              Color::Hex(0x34548A)};
  constexpr Color kNeighbours = Color::Hex(0x1A335E);
  const LineStyle border{.width = 1.2f, .color = kBackdrop};
  // Draws with whatever projection and clip the painter has at that moment, so the same steps
  // serve the main map and the inset.
  const auto draw_land = [&] {
    for (const Shape& country : *world) {
      // China is left out of the world layer because its provinces are drawn in its place.
      if (country.name != "China") painter.FillShape(country, kNeighbours);
    }
    for (size_t i = 0; i < provinces->size(); ++i) {
      painter.FillShape((*provinces)[i], kLands[i % 4]);
      painter.StrokeShape((*provinces)[i], border);
    }
  };
  draw_land();

  constexpr float kInsetWidth = 120, kInsetHeight = 160, kMargin = 16;
  // The box's top left corner comes to (824, 364), which keeps 16 pixels free to the right and
  // below.
  const float inset_x = kWidth - kInsetWidth - kMargin, inset_y = kHeight - kInsetHeight - kMargin;
  // Covers the main map first, so that the inset starts on plain sea.
  painter.FillRect(inset_x, inset_y, kInsetWidth, kInsetHeight, Color::Hex(0x0E2447));
  painter.StrokeRect(inset_x, inset_y, kInsetWidth, kInsetHeight, {.width = 2, .color = kEdge});
  painter.SetProjection(MapProjection({.kind = Kind::Conic,
                                       .window = {106, 3, 123, 24},
                                       .area_x = inset_x,
                                       .area_y = inset_y,
                                       .area_width = kInsetWidth,
                                       .area_height = kInsetHeight,
                                       .keep_aspect = true}));
  // The second pass draws all the land again, far beyond the inset's window; without the clip it
  // would spill over the main map.
  painter.ClipTo(inset_x, inset_y, kInsetWidth, kInsetHeight);
  draw_land();
  // The islands are specks at this size: an outline in the text colour shows where they lie.
  for (const Shape& shape : *islands) {
    // Outline first, fill second, so the fill lies over whatever part of the outline falls inside
    // the shape.
    painter.StrokeShape(shape, {.width = 1, .color = kText});
    painter.FillShape(shape, kLands[2]);
  }
  painter.ClearClip();
  return painter.ToPicture();
}

// Premultiplied ARGB in native order, as Cairo keeps an image.
cairo_surface_t* SurfaceOf(const Picture& picture) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    // Cairo chooses the stride, which may be more than four bytes a pixel times the width, so each
    // row is found from it.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* in = picture.At(x, y);
      const unsigned a = in[3];
      // Adding 127 rounds to the nearest: 200 at alpha 128 is stored as 100.
      const auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
      row[x] = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
    }
  }
  // Tells Cairo that the pixels were changed behind its back; it has to follow the last direct
  // write and precede any drawing.
  cairo_surface_mark_dirty(surface);
  return surface;
}

void SetColour(cairo_t* cairo, Color colour, float alpha = 1) {
  cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, alpha);
}

// Starting at 56, text ends by 536, short of x = 595 where the dark band has faded out.
constexpr int kTextWidth = 480;  // pixels

// Lays out text in a box kTextWidth pixels wide from (x, y); gives its height.
double DrawText(cairo_t* cairo, const std::string& text, const char* font, Color colour, double x,
                double y) {
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  // The layout keeps its own copy of the description, so this one can be freed at once.
  pango_font_description_free(description);
  // Pango measures in units of 1 / PANGO_SCALE of a pixel.
  pango_layout_set_width(layout, kTextWidth * PANGO_SCALE);
  // Breaks between words where it can, and inside a word that is too long for a line of its own.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  SetColour(cairo, colour);
  // A layout hangs from the current point by its top left corner, not by its baseline, so y is the
  // top of the text.
  cairo_move_to(cairo, x, y);
  pango_cairo_show_layout(cairo, layout);
  g_object_unref(layout);
  return height;
}

// The picture with a dark band from the left, and the title in it, under a small label.
Picture WithTitle(const Picture& picture, const std::string& title) {
  cairo_surface_t* surface = SurfaceOf(picture);
  cairo_t* cairo = cairo_create(surface);

  // Nearly opaque up to 0.55 of the band, about x = 327, then fading to nothing at 595. Beyond its
  // end a gradient keeps its last colour, here fully transparent, so painting the whole card
  // leaves the right side as it was.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, kWidth * 0.62, 0);
  cairo_pattern_add_color_stop_rgba(band, 0, kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.96);
  cairo_pattern_add_color_stop_rgba(band, 0.55, kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.85);
  cairo_pattern_add_color_stop_rgba(band, 1, kBackdrop.r, kBackdrop.g, kBackdrop.b, 0);
  cairo_set_source(cairo, band);
  cairo_paint(cairo);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(band);

  // Measured first, so that the label and the title sit together in the middle.
  PangoLayout* probe = pango_cairo_create_layout(cairo);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC Bold 40px");
  pango_layout_set_font_description(probe, font);
  pango_font_description_free(font);
  pango_layout_set_width(probe, kTextWidth * PANGO_SCALE);
  pango_layout_set_wrap(probe, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(probe, title.c_str(), -1);
  int title_width = 0, title_height = 0;
  pango_layout_get_pixel_size(probe, &title_width, &title_height);
  g_object_unref(probe);

  constexpr double kLabelHeight = 40, kGap = 18, kLeft = 56;
  // Label, gap and title are centred as one block: a title 58 pixels high gives (540 - 40 - 18 -
  // 58) / 2 = 212, and the title itself starts at 270. A longer title moves the label up.
  double y = (kHeight - kLabelHeight - kGap - title_height) / 2;
  SetColour(cairo, kAccent);
  // An accent bar 6 wide and 28 high beside the label, inset by 6 at top and bottom.
  cairo_rectangle(cairo, kLeft, y + 6, 6, kLabelHeight - 12);
  cairo_fill(cairo);
  DrawText(cairo, "地理课堂 · 公告", "Noto Sans CJK SC 24px", kAccent, kLeft + 18, y + 2);
  y += kLabelHeight + kGap;
  DrawText(cairo, title, "Noto Sans CJK SC Bold 40px", kText, kLeft, y);

  cairo_destroy(cairo);
  // Copies the pixels out, so the surface can be destroyed afterwards.
  Picture card = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return card;
}

using Background = std::function<Result<Picture>(const Folders&)>;

struct Card {
  // Has to name each file that background reads, because the plan passes this list on as the
  // task's inputs.
  std::vector<std::string> sources;  // package files the picture is made from
  Background background;
};

// The pictures that the announcements may name, by file name under site/notices/.
const std::map<std::string, Card>& Cards() {
  static const std::map<std::string, Card> cards = {
      {"earth_day.jpg",
       {{kDayEarth},
        [](const Folders& folders) { return EarthCard(folders, kDayEarth, -40, 62, 140, -39); }}},
      {"provinces.jpg", {{kChina, kIslands, kWorld}, ProvincesCard}},
      {"standard_map.jpg",
       {{kNightEarth},
        [](const Folders& folders) {
          return EarthCard(folders, kNightEarth, 40, 62, 150, 0, 0.6f);
        }}},
  };
  return cards;
}

Result<> BakeCard(const Folders& folders, const Card& card, const std::string& title,
                  const std::string& target) {
  // The background is made first, and its failure leaves the target unwritten.
  auto background = card.background(folders);
  if (!background) return Failure{background.error()};
  return WriteJpeg(target, WithTitle(*background, title), 90);
}

}  // namespace

Stage NoticeCardsStage() {
  return {
      .name = "notice cards",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string list_path = folders.Content(kList);
        // Read while planning, since the announcements decide which tasks there are and which
        // titles they draw.
        auto text = ReadFile(list_path);
        if (!text) return Failure{text.error()};
        auto list = ParseJson(*text);
        if (!list) return Failure{list_path + ": " + list.error()};

        std::vector<Task> tasks;
        const std::string site_list = folders.Site(kList);
        tasks.push_back({
            .name = kList,
            .inputs = {list_path},
            .outputs = {site_list},
            .run = [list_path, site_list]() -> Result<> {
              // Reads the file again when the task runs and copies its bytes as they are, so the
              // site's list keeps the formatting it was written with.
              auto bytes = ReadFile(list_path);
              if (!bytes) return Failure{bytes.error()};
              return WriteFile(site_list, *bytes);
            },
        });
        const Json& entries = ArrayAt(*list, "announcements");
        for (size_t i = 0; i < entries.size(); ++i) {
          const std::string image = StringAt(entries[i], "image");
          const std::string title = StringAt(entries[i], "title");
          // Counts from 1, so the message matches how a person counts the entries.
          const std::string where = fmt::format("{}: announcement {}", list_path, i + 1);
          // A picture given by a full web address needs no card; its entry still reaches the site
          // through the copied list.
          if (image.starts_with("http://") || image.starts_with("https://")) continue;
          if (!image.starts_with("notices/")) return Failure{where + ": image outside notices/"};
          // 8 is the length of "notices/", so "notices/earth_day.jpg" is looked up as
          // "earth_day.jpg". An unknown name fails the whole plan, the copy of the list included.
          const auto card = Cards().find(image.substr(8));
          if (card == Cards().end()) return Failure{where + ": no picture " + image};
          // The list counts as an input of every card because the title drawn on it comes from
          // there.
          std::vector<std::string> inputs = {list_path};
          for (const std::string& source : card->second.sources) {
            inputs.push_back(folders.Package(source));
          }
          const std::string target = folders.Site(image);
          // Folders, title and target are copied into the task, while card refers to the entry in
          // the static map.
          tasks.push_back({
              .name = image,
              .inputs = inputs,
              .outputs = {target},
              .run = [folders, &card = card->second, title,
                      target] { return BakeCard(folders, card, title, target); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
