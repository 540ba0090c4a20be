// The ranking lists' pictures: the medals of the first three places and the picture of a pupil
// without one of their own.
//   Texture/Game/Rank0.png, Rank1.png, Rank2.png   gold, silver and bronze, 128 × 128
//   Texture/Game/DefautIcon.png                    a pupil's head and shoulders, 160 × 160
//   Texture/Game/RowBG.png                         a row's deep blue, tinted by the list
//   Texture/Game/Level0.png .. Level2.png          the list's title badge of each level

#include <fmt/core.h>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/pictures/svg_picture.h"
#include "bake/stages.h"
#include "platform/ui/text_layout.h"

namespace geo::bake {
namespace {

// One palette, used for the medal and for the level badge of the same index. The strings go into
// the SVG as they stand, so they must be written as SVG colours.
struct Medal {
  const char* face;  // the disc
  const char* rim;
  const char* ribbon;
};
constexpr Medal kMedals[] = {
    {"#FFC93C", "#C58A10", "#E2493B"},
    {"#DDE3EA", "#8F9AA6", "#3D7BD9"},
    {"#E39A5B", "#9C5A25", "#3AA76D"},
};

// Drawn on a 128-unit square and rasterised at 128 pixels, so a unit is a pixel. Later shapes
// cover earlier ones: the disc hides the ribbons' lower ends, and the face, radius 35 within 42,
// leaves 7 pixels of rim showing.
std::string MedalSvg(const Medal& medal) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <path d="M34 4 L58 4 L70 56 L46 62 Z" fill="{2}"/>
  <path d="M94 4 L70 4 L58 56 L82 62 Z" fill="{2}" opacity="0.85"/>
  <circle cx="64" cy="82" r="42" fill="{1}"/>
  <circle cx="64" cy="82" r="35" fill="{0}"/>
  <circle cx="64" cy="82" r="29" fill="none" stroke="{1}" stroke-width="2.5" opacity="0.6"/>
</svg>)",
      medal.face, medal.rim, medal.ribbon);
}

// The shoulders close with an arc of radius 80, the same as the background circle, so they follow
// the disc's edge.
constexpr const char* kDefaultIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160">
  <circle cx="80" cy="80" r="80" fill="#2F5E9E"/>
  <circle cx="80" cy="62" r="30" fill="#CFE0F5"/>
  <path d="M28 140 C32 106 54 96 80 96 C106 96 128 106 132 140 A80 80 0 0 1 28 140 Z"
        fill="#CFE0F5"/>
</svg>)";

constexpr const char* kRowBackground =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
  <rect width="16" height="16" fill="#1E4275"/>
</svg>)";

// A rounded badge in the level's medal colour; its name is laid over it.
std::string LevelSvg(const Medal& medal) {
  // Each corner radius is half its rectangle's height, 38 of 76 and 32 of 64, so the ends are half
  // circles, and the inset of 6 leaves an even rim.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 80">
  <rect x="2" y="2" width="236" height="76" rx="38" fill="{1}"/>
  <rect x="8" y="8" width="224" height="64" rx="32" fill="{0}"/>
</svg>)",
      medal.face, medal.rim);
}

// The text laid over the picture, centred across it and on the row `middle` (pixels from the top).
void Overlay(Picture& picture, std::string_view text, float size, Color colour, int middle) {
  const Picture words =
      MakeTextLayout(text, {.size = size, .bold = true, .colour = colour}).Rasterise();
  // Halves are whole numbers: words 31 wide on a picture of 128 start at 48. Nothing is clipped
  // here, so the text has to fit inside the picture.
  const int left = (picture.width - words.width) / 2, top = middle - words.height / 2;
  for (int y = 0; y < words.height; ++y) {
    for (int x = 0; x < words.width; ++x) {
      const Color top_colour = words.Get(x, y);
      if (top_colour.a <= 0) continue;
      const Color under = picture.Get(left + x, top + y);
      // Mixes by the text's alpha alone, which is exact over an opaque pixel: at 0.5 each colour
      // is the mean of text and picture. The larger alpha is kept, so the text cannot make the
      // picture more transparent.
      const float a = top_colour.a;
      picture.Set(left + x, top + y,
                  {top_colour.r * a + under.r * (1 - a), top_colour.g * a + under.g * (1 - a),
                   top_colour.b * a + under.b * (1 - a), std::max(under.a, a)});
    }
  }
}

Result<> BakeRankingPictures(const Folders& folders) {
  for (int place = 0; place < 3; ++place) {
    auto medal = RasteriseSvg(MedalSvg(kMedals[place]), "medal", 128, 128);
    if (!medal) return Failure{medal.error()};
    // Steps over the leading # and reads the rest in base 16, so #C58A10 becomes 0xC58A10 and the
    // digit matches the edge of its disc.
    const Color rim = Color::Hex(std::stoul(std::string(kMedals[place].rim + 1), nullptr, 16));
    // File names count from 0 but places from 1, so Rank0 shows a 1. Row 82 is the centre of the
    // disc in MedalSvg and has to move with it.
    Overlay(*medal, std::to_string(place + 1), 46, rim, 82);
    const std::string target = folders.Resource(fmt::format("Texture/Game/Rank{}.png", place));
    if (auto written = WritePng(target, *medal); !written) return written;
  }
  constexpr const char* kLevels[] = {"第一关", "第二关", "第三关"};
  for (int level = 0; level < 3; ++level) {
    auto badge = RasteriseSvg(LevelSvg(kMedals[level]), "level badge", 240, 80);
    if (!badge) return Failure{badge.error()};
    // Row 40 is the middle of the 80-pixel badge.
    Overlay(*badge, kLevels[level], 40, Color::Hex(0x1B2433), 40);
    const std::string target = folders.Resource(fmt::format("Texture/Game/Level{}.png", level));
    if (auto written = WritePng(target, *badge); !written) return written;
  }
  auto row = RasteriseSvg(kRowBackground, "row background", 16, 16);
  if (!row) return Failure{row.error()};
  if (auto written = WritePng(folders.Resource("Texture/Game/RowBG.png"), *row); !written) {
    return written;
  }
  auto icon = RasteriseSvg(kDefaultIcon, "default icon", 160, 160);
  if (!icon) return Failure{icon.error()};
  return WritePng(folders.Resource("Texture/Game/DefautIcon.png"), *icon);
}

}  // namespace

// A single task makes the pictures one after another and stops at the first failure;
// DefautIcon.png is written last.
Stage RankingPicturesStage() {
  return {
      .name = "ranking pictures",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        return std::vector<Task>{
            {.name = "Pictures",
             .inputs = {},
             .outputs = {folders.Resource("Texture/Game/Rank0.png"),
                         folders.Resource("Texture/Game/DefautIcon.png"),
                         folders.Resource("Texture/Game/Level2.png")},
             .run = [folders] { return BakeRankingPictures(folders); }},
        };
      },
  };
}

}  // namespace geo::bake
