/*
 * Turns emoji pictures from an npm package into 256-pixel PNG tiles, one task for an entry of the
 * table. Planning looks up the source files on disk, so a missing one is reported before any tile
 * is baked; running a task halves its picture down to size and writes it.
 */
#include <array>

#include "bake/files.h"
#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr int kSize = 256;  // pixels

struct Art {
  const char* name;        // Resources/Art/<name>.png
  const char* code_point;  // the emoji, as the package names its file
};

constexpr std::array kArt = {
    Art{"Globe", "1f30f"},
    Art{"WorldMap", "1f5fa"},
    Art{"ChinaMap", "1f3de"},
    Art{"Books", "1f4da"},
    Art{"Clapper", "1f3ac"},
    Art{"Puzzle", "1f9e9"},
    Art{"Pencil", "270f"},
    Art{"Rocket", "1f680"},
    Art{"Telescope", "1f52d"},
    Art{"Trophy", "1f3c6"},
    Art{"Star", "2b50"},
    Art{"Compass", "1f9ed"},
    Art{"Satellite", "1f6f0"},
    Art{"Volcano", "1f30b"},
    Art{"Sun", "2600"},
    Art{"Moon", "1f319"},
    Art{"Medal", "1f3c5"},
    // The menus' and the account's: the pupil without a picture, the AR lessons, the quizzes.
    Art{"Student", "1f9d1-200d-1f393"},
    Art{"Camera", "1f4f7"},
    Art{"GameController", "1f3ae"},
    Art{"Memo", "1f4dd"},
    Art{"Target", "1f3af"},
    // The course quiz's course icons.
    Art{"Earth", "1f30d"},
    Art{"SunCloud", "26c5"},
    Art{"Thermometer", "1f321"},
    Art{"Rain", "1f327"},
    Art{"Mountain", "26f0"},
    Art{"SnowMountain", "1f3d4"},
    Art{"Wave", "1f30a"},
    Art{"Cloud", "2601"},
    // The topic menu's guide: the hand that points at the video button.
    Art{"PointingHand", "1f447"},
};

// Some files carry the emoji-presentation selector in their name.
Result<std::string> SourcePath(const Folders& folders, const Art& art) {
  // For the Globe the stem ends in "1f30f", without an extension. The plain name is tried first
  // and wins if both files exist; the failure names just the plain one.
  const std::string stem = folders.Package("@lobehub/fluent-emoji-3d/assets/") + art.code_point;
  for (const char* suffix : {".webp", "-fe0f.webp"}) {
    if (FileExists(stem + suffix)) return stem + suffix;
  }
  return Failure{stem + ".webp: no such picture"};
}

Result<> BakeArt(const std::string& source, const std::string& target) {
  auto picture = ReadPicture(source);
  if (!picture) return Failure{picture.error()};
  // Halving stops once either side is below 512: 1024 × 1024 goes to 512 and then 256, while 512 ×
  // 256 is not halved at all.
  while (picture->width >= 2 * kSize && picture->height >= 2 * kSize) {
    *picture = HalfSize(*picture);
  }
  // The loop can also end on other sizes, such as 300 × 300 or a source that was too small. These
  // are refused rather than stretched.
  if (picture->width != kSize || picture->height != kSize) {
    return Failure{source + ": expected a square of 256 px or a power of two above"};
  }
  return WritePng(target, *picture);
}

}  // namespace

Stage TileArtStage() {
  return {
      .name = "tile art",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& art : kArt) {
          auto source = SourcePath(folders, art);
          // One missing picture fails the whole plan, not just its own tile.
          if (!source) return Failure{source.error()};
          const std::string target = folders.Resource(std::string("Art/") + art.name + ".png");
          tasks.push_back({
              .name = art.name,
              .inputs = {*source},
              .outputs = {target},
              .run = [source = *source, target] { return BakeArt(source, target); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
