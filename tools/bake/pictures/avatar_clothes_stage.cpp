/*
 * Draws a set of square shirt textures purely in code, with no source pictures. AllDesigns gives
 * each id its palette, trousers, pattern and number by fixed arithmetic, so an id looks the same
 * in every run. The stage's plan makes one task of each design, and DrawClothes paints it in
 * layers: shirt colour, pattern, then collar, trousers and belt. The later layers cover whatever a
 * pattern draws outside the body's area. The left and right edges meet when the picture is
 * wrapped, so several patterns use steps that divide the width evenly.
 */
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bake/pictures/cairo_picture.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"

// The avatar's clothes: one picture for each id the course gives out, wrapped round the
// figure's body (u runs round it, the front at u = 0.5; v runs from the collar down). The legs
// read the lowest band as the trousers.
namespace geo::bake {
namespace {

// DrawPattern mixes fractions of kSize with fixed pixel sizes, so another value here would move
// the motifs without scaling them.
constexpr int kSize = 512;  // pixels, square
constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r, g, b;
};
// Splits 0xRRGGBB into channels from 0 to 1, as Cairo takes them: 0xE84A4A has red 232 / 255,
// about 0.91.
constexpr Rgb Hex(unsigned rgb) {
  return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

// Bright, distinct shirt colours, the second a partner that reads on the first.
struct Palette {
  Rgb shirt, detail;
};
// AllDesigns steps through these by 7, which shares no factor with the 16 entries, so 16 designs
// in a row use each palette once. A count divisible by 7 would leave it stuck on one entry.
constexpr std::array kPalettes = {
    Palette{Hex(0xE84A4A), Hex(0xFFE08A)}, Palette{Hex(0x2F80ED), Hex(0xFFFFFF)},
    Palette{Hex(0x27AE60), Hex(0xFFF3B0)}, Palette{Hex(0xF2994A), Hex(0x5A2D0C)},
    Palette{Hex(0x9B51E0), Hex(0xFFD6F5)}, Palette{Hex(0xF2C94C), Hex(0x2D4A8A)},
    Palette{Hex(0x56CCF2), Hex(0x0B3D5C)}, Palette{Hex(0xEB5B9D), Hex(0xFFFFFF)},
    Palette{Hex(0x1ABC9C), Hex(0x0E3B33)}, Palette{Hex(0x34495E), Hex(0xF1C40F)},
    Palette{Hex(0xFFFFFF), Hex(0xD64545)}, Palette{Hex(0x8D6E63), Hex(0xFFE0B2)},
    Palette{Hex(0x6FCF97), Hex(0x1E5631)}, Palette{Hex(0xFF7F50), Hex(0x1F3A93)},
    Palette{Hex(0x3F51B5), Hex(0x9FE2FF)}, Palette{Hex(0xC0392B), Hex(0x1B1B1B)},
};
// Stepped through by 3, so the count should not be a multiple of 3; with 7 entries each colour
// comes round once in 7 designs.
constexpr std::array kTrousers = {Hex(0x2B3A67), Hex(0x3B3B3B), Hex(0x5D4037), Hex(0x1F4E79),
                                  Hex(0x4A5D23), Hex(0x6B4E9B), Hex(0x2E2E48)};

enum class Pattern {
  Plain,
  Stripes,
  Pinstripes,
  Dots,
  Stars,
  Checks,
  Chevrons,
  Diagonal,
  Split,
  Heart,
  Globe,
  Number,
  Lightning,
  Waves,
  Flower
};
// Has to match the number of entries in Pattern: AllDesigns casts i % kPatterns to the enum, so an
// entry beyond this count is not given out.
constexpr int kPatterns = 15;

struct Design {
  Palette palette;
  Rgb trousers;
  Pattern pattern;
  // Read by Pattern::Number alone.
  int number;
};

// Ids "001" to "0039" are the random clothes, "101" to "104" those of the AR dressing room.
std::vector<std::pair<std::string, Design>> AllDesigns() {
  std::vector<std::pair<std::string, Design>> designs;
  for (int n = 1; n <= 43; ++n) {
    const std::string id = n <= 39 ? "00" + std::to_string(n) : "10" + std::to_string(n - 39);
    const int i = n - 1;
    // For n = 40 the id is "101" and i = 39: palette 273 % 16 = 1, trousers 117 % 7 = 5, pattern
    // 39 % 15 = 9, a heart. The cycles of 16, 7 and 15 first line up again after 1680 designs, so
    // no two of the 43 share all three.
    designs.push_back(
        {id,
         {kPalettes[(i * 7) % kPalettes.size()], kTrousers[(i * 3) % kTrousers.size()],
          static_cast<Pattern>(i % kPatterns), n % 100}});
  }
  return designs;
}

void SetColour(cairo_t* cr, Rgb c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Five points, built from ten corners 36 degrees apart that alternate between the full radius and
// 0.45 of it. The first lies at -90 degrees, which is straight up because y grows downwards.
void Star(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 10; ++k) {
    const double a = -kPi / 2 + k * kPi / 5;
    const double rr = k % 2 ? r * 0.45 : r;
    if (k == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Two mirrored curves: from the tip at y + 0.9 s up the left side to the notch at y - 0.4 s, then
// back down the right side.
void Heart(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.9);
  cairo_curve_to(cr, x - s * 1.6, y - s * 0.2, x - s * 0.6, y - s * 1.3, x, y - s * 0.4);
  cairo_curve_to(cr, x + s * 0.6, y - s * 1.3, x + s * 1.6, y - s * 0.2, x, y + s * 0.9);
  cairo_fill(cr);
}

// The body's area of the picture: from the collar to the belt.
constexpr double kTop = 0.06 * kSize, kBelt = 0.84 * kSize;
// In pixels the collar ends at 30.72, the belt starts at 430.08 and the chest motifs centre on
// (256, 215.04).
constexpr double kFrontX = 0.5 * kSize, kChestY = 0.42 * kSize;

// Expects the shirt colour to be painted already. Each case finishes with a fill or stroke, which
// clears the path, so nothing is left over for DrawClothes to fill by accident.
void DrawPattern(cairo_t* cr, const Design& d) {
  const Rgb detail = d.palette.detail;
  SetColour(cr, detail);
  switch (d.pattern) {
    case Pattern::Plain:  // a plain shirt with a pocket and buttons
      cairo_rectangle(cr, kFrontX + 30, kChestY - 60, 60, 55);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      // cairo_arc draws a line from the current point to its start, so each button is filled, and
      // the path cleared, before the next one begins.
      for (int k = 0; k < 4; ++k)
        cairo_arc(cr, kFrontX, kTop + 50 + k * 70, 9, 0, 2 * kPi), cairo_fill(cr);
      break;
    case Pattern::Stripes:
      for (double y = kTop + 20; y < kBelt; y += 64) cairo_rectangle(cr, 0, y, kSize, 26);
      cairo_fill(cr);
      break;
    case Pattern::Pinstripes:
      // 512 / 32 = 16 whole steps, so the spacing carries on unbroken where the picture's edges
      // meet.
      for (double x = 8; x < kSize; x += 32) cairo_rectangle(cr, x, kTop, 8, kBelt - kTop);
      cairo_fill(cr);
      break;
    case Pattern::Dots:
      for (int row = 0; row * 56 + kTop + 28 < kBelt; ++row) {
        // Odd rows start at 42 instead of 14, half a step along, which staggers the dots.
        for (double x = (row % 2) * 28 + 14; x < kSize; x += 56) {
          cairo_arc(cr, x, kTop + 28 + row * 56, 12, 0, 2 * kPi);
          cairo_fill(cr);
        }
      }
      break;
    case Pattern::Stars:
      Star(cr, kFrontX, kChestY, 80);
      // Four small stars at 40, 168, 296 and 424; the next would be at 552, which is 40 again
      // after one turn, so the ring is even.
      for (double x = 40; x < kSize; x += 128) Star(cr, x, kBelt - 60, 22);
      break;
    case Pattern::Checks:
      for (int cx = 0; cx * 64 < kSize; ++cx) {
        for (int cy = 0; cy * 64 + kTop < kBelt; ++cy) {
          // Eight columns, an even number, keep the squares alternating across the seam. The last
          // row starts at 414.72 and runs past the belt, where the trousers cover it.
          if ((cx + cy) % 2) continue;
          cairo_rectangle(cr, cx * 64, kTop + cy * 64, 64, 64);
        }
      }
      cairo_fill(cr);
      break;
    case Pattern::Chevrons:
      cairo_set_line_width(cr, 22);
      for (double y = kTop + 60; y < kBelt; y += 90) {
        // Each zigzag starts and ends a 128 pixel step at the same height, so the line meets
        // itself at the seam.
        for (double x = 0; x < kSize; x += 128) {
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + 64, y + 40);
          cairo_line_to(cr, x + 128, y);
        }
      }
      cairo_stroke(cr);
      break;
    case Pattern::Diagonal:
      cairo_set_line_width(cr, 30);
      // The lines move about 399 pixels to the right on their way down, so they have to start well
      // left of the picture to fill its lower left corner.
      for (double x = -kSize; x < 2 * kSize; x += 90) {
        cairo_move_to(cr, x, kTop);
        cairo_line_to(cr, x + (kBelt - kTop), kBelt);
      }
      cairo_stroke(cr);
      break;
    case Pattern::Split:  // two-tone, the front in the second colour
      // From u = 0.25 to 0.75, the half of the turn centred on the front.
      cairo_rectangle(cr, kSize * 0.25, kTop, kSize * 0.5, kBelt - kTop);
      cairo_fill(cr);
      SetColour(cr, d.palette.shirt);
      cairo_arc(cr, kFrontX, kChestY, 50, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case Pattern::Heart:
      Heart(cr, kFrontX, kChestY, 70);
      break;
    case Pattern::Globe:  // the course's own: a round earth on the chest
      cairo_set_source_rgb(cr, 0.12, 0.45, 0.85);
      cairo_arc(cr, kFrontX, kChestY, 78, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.25, 0.7, 0.35);
      cairo_arc(cr, kFrontX - 25, kChestY - 20, 32, 0, 2 * kPi);
      cairo_fill(cr);
      // Both land circles stay inside the sea's radius of 78 without a clip: this one reaches
      // about 42 + 24 = 66 from the centre, the other 32 + 32 = 64.
      cairo_arc(cr, kFrontX + 30, kChestY + 30, 24, 0, 2 * kPi);
      cairo_fill(cr);
      SetColour(cr, detail);
      cairo_set_line_width(cr, 6);
      cairo_arc(cr, kFrontX, kChestY, 78, 0, 2 * kPi);
      cairo_stroke(cr);
      break;
    case Pattern::Number: {  // a sports shirt with a number
      char text[8];
      std::snprintf(text, sizeof text, "%d", d.number);
      cairo_select_font_face(cr, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL,
                             CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 150);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, text, &extents);
      // Text is placed by its origin on the baseline, not by its ink. Taking off the bearings
      // centres the ink box itself: with height 110 and y_bearing -110, the baseline lies 55 below
      // the chest's centre.
      cairo_move_to(cr, kFrontX - extents.width / 2 - extents.x_bearing,
                    kChestY - extents.height / 2 - extents.y_bearing);
      cairo_show_text(cr, text);
      cairo_rectangle(cr, 0, kTop + 8, kSize, 16);
      cairo_fill(cr);
      break;
    }
    case Pattern::Lightning:
      cairo_move_to(cr, kFrontX + 20, kChestY - 110);
      cairo_line_to(cr, kFrontX - 50, kChestY + 10);
      cairo_line_to(cr, kFrontX - 5, kChestY + 10);
      cairo_line_to(cr, kFrontX - 30, kChestY + 120);
      cairo_line_to(cr, kFrontX + 55, kChestY - 20);
      cairo_line_to(cr, kFrontX + 10, kChestY - 20);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Pattern::Waves:
      cairo_set_line_width(cr, 16);
      for (double y = kTop + 50; y < kBelt; y += 70) {
        cairo_move_to(cr, 0, y);
        // Four full waves across the width, and x includes kSize, so each line ends at the height
        // where it began and closes at the seam.
        for (double x = 0; x <= kSize; x += 8)
          cairo_line_to(cr, x, y + 14 * std::sin(x / kSize * 8 * kPi));
      }
      cairo_stroke(cr);
      break;
    case Pattern::Flower:
      for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        // Petal centres are 42 apart and the radius is 30, so neighbours overlap and leave no gaps
        // in the ring.
        cairo_arc(cr, kFrontX + 42 * std::cos(a), kChestY + 42 * std::sin(a), 30, 0, 2 * kPi);
        cairo_fill(cr);
      }
      cairo_set_source_rgb(cr, 1, 0.85, 0.2);
      cairo_arc(cr, kFrontX, kChestY, 26, 0, 2 * kPi);
      cairo_fill(cr);
      break;
  }
}

// The order is the layering: anything the pattern puts above kTop or below kBelt disappears under
// the collar and trousers, which are therefore painted after it.
Picture DrawClothes(const Design& d) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  SetColour(cr, d.palette.shirt);
  cairo_paint(cr);
  DrawPattern(cr, d);
  // The collar, the belt and the trousers below it.
  SetColour(cr, d.palette.detail);
  cairo_rectangle(cr, 0, 0, kSize, kTop);
  cairo_fill(cr);
  SetColour(cr, d.trousers);
  cairo_rectangle(cr, 0, kBelt, kSize, kSize - kBelt);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  // Painted last, as the belt lies over the top 14 pixels of the trousers.
  cairo_rectangle(cr, 0, kBelt, kSize, 14);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // The pixels are copied into the picture, so the surface has to live until here and can go
  // straight after.
  Picture picture = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace

Stage AvatarClothesStage() {
  return {
      .name = "avatar clothes",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& [id, design] : AllDesigns()) {
          const std::string target = folders.Resource("Textures/Avatar/" + id + ".png");
          // No inputs, since the look comes from the tables above. The task holds its own copies
          // of target and design, because the list from AllDesigns is gone once the plan returns.
          tasks.push_back({
              .name = id,
              .inputs = {},
              .outputs = {target},
              .run = [target, design] { return WritePng(target, DrawClothes(design)); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
