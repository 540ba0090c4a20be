#pragma once

#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <pango/pangocairo.h>

#include "bake/ar/ar_target_art.h"

// The drawing helpers the AR pictures share: the course's colours, text, cards, the starry
// backdrop, the frame the detector finds, and the earth seen from afar.
namespace geo::bake {

// The pictures of the earth-science lessons, after the others in the targets' list.
const std::vector<TargetArt>& LessonTargetArts();

namespace art {

inline constexpr Color kBackdropTop = Color::Hex(0x0A1630), kBackdropBottom = Color::Hex(0x14305C);
inline constexpr Color kCard = Color::Hex(0x1A335E), kEdge = Color::Hex(0x2F5590);
inline constexpr Color kText = Color::Hex(0xF4F8FF), kTextDim = Color::Hex(0xA9C0E4);
inline constexpr Color kAccent = Color::Hex(0xFFC43D), kGreen = Color::Hex(0x3DCB7F);
inline constexpr Color kInk = Color::Hex(0x1B2433), kPaper = Color::Hex(0xFFFFFF);
inline constexpr double kPi = std::numbers::pi;

using Project = std::function<std::pair<double, double>(LonLat)>;

void SetColour(cairo_t* cairo, Color colour, double alpha = 1);
// Lays out text in a box `width` wide from (x, y); gives its height in pixels.
double DrawText(cairo_t* cairo, const std::string& text, const std::string& font, Color colour,
                double x, double y, double width, PangoAlignment align = PANGO_ALIGN_LEFT);
std::string Font(const char* style, int pixels);
void RoundedRect(cairo_t* cairo, double x, double y, double width, double height, double radius);
// The picture stretched over the rectangle.
void PaintPicture(cairo_t* cairo, const Picture& picture, double x, double y, double width,
                  double height);
void PathShape(cairo_t* cairo, const Shape& shape, const Project& project);
// The backdrop gradient under stars; the seed gives each picture its own sky.
void StarryBackdrop(cairo_t* cairo, int width, int height, unsigned seed, int stars);
// A rounded frame with accent brackets at the corners, inset from the picture's edge.
void Frame(cairo_t* cairo, int width, int height, Color edge, Color accent);
// The earth seen from afar over (lon, lat), sunlit from the upper left, with a net every 15°.
Picture OrthographicEarth(const Picture& earth, int radius, float centre_lon, float centre_lat);
// A fact card of a side column: a badge with a glyph, a figure and its words; gives its height.
double FactCard(cairo_t* cairo, double x, double y, double width, const std::string& glyph,
                const std::string& figure, const std::string& words, Color badge);

}  // namespace art
}  // namespace geo::bake
