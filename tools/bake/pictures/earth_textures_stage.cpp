/*
 * Bakes the earth's surface and cloud pictures, each at full and at half size, together with a
 * strip of its smaller mip levels. The plan makes one task for each texture and size, and
 * BakeTexture does the work: read, check the size, lift the tones, turn clouds into cover, then
 * write. Stem and Extension build the paths for both the plan's outputs and the writing, so the
 * two have to stay in step with WriteWithMips.
 */
#include <array>
#include <cmath>

#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

enum class Kind { Photo, Alpha };

struct EarthTexture {
  const char* name;    // Resources/Textures/Earth/<name>, and <name>2k at half the size
  const char* source;  // in the three-globe package
  Kind kind;
  float gamma;  // output = input ^ (1 / gamma); above 1 lifts the dark tones
};

constexpr std::array kTextures = {
    // The blue-marble photograph is dark on screen; 1.45 brings out land without washing the sea.
    EarthTexture{"Day", "three-globe/example/img/earth-blue-marble.jpg", Kind::Photo, 1.45f},
    EarthTexture{"Night", "three-globe/example/img/earth-night.jpg", Kind::Photo, 1.0f},
    EarthTexture{"Clouds", "three-globe/example/clouds/clouds.png", Kind::Alpha, 1.0f},
};

void LiftGamma(Picture& picture, float gamma) {
  if (gamma == 1.0f) return;
  std::array<std::uint8_t, 256> table;
  for (int i = 0; i < 256; ++i) {
    // With gamma 1.45 an input of 64 becomes 98, while 0 and 255 stay as they are.
    table[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(i / 255.0, 1.0 / gamma)));
  }
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    // Colour channels only; the fourth byte is alpha and stays linear.
    for (int c = 0; c < 3; ++c) picture.rgba[i + c] = table[picture.rgba[i + c]];
  }
}

// White everywhere, with the cloud's brightness as its cover.
void CloudsToAlpha(Picture& picture) {
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    // The weights 3, 6 and 1 add up to 10, so the result stays within 0 to 255. It has to be taken
    // before the next line overwrites the colours.
    const int grey = (picture.rgba[i] * 3 + picture.rgba[i + 1] * 6 + picture.rgba[i + 2]) / 10;
    picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 255;
    // Scaled by the alpha already there, so a pixel that was transparent stays so.
    picture.rgba[i + 3] = static_cast<std::uint8_t>(grey * picture.rgba[i + 3] / 255);
  }
}

std::string Extension(Kind kind) { return kind == Kind::Photo ? ".jpg" : ".png"; }

std::string Stem(const Folders& folders, const EarthTexture& texture, bool half) {
  return folders.Resource(std::string("Textures/Earth/") + texture.name + (half ? "2k" : ""));
}

Result<> WriteWithMips(const std::string& stem, const Picture& picture, Kind kind) {
  const auto write = [kind](const std::string& path, const Picture& p) {
    return kind == Kind::Photo ? WriteJpeg(path, p, 88) : WritePng(path, p);
  };
  // The picture goes first; if it fails, the strip is not tried.
  if (auto written = write(stem + Extension(kind), picture); !written) return written;
  return write(stem + ".mips" + Extension(kind), MipStrip(picture));
}

// `half` makes the 2048 × 1024 copy; each size is a task of its own, so both run at once.
Result<> BakeTexture(const Folders& folders, const EarthTexture& texture, bool half) {
  auto picture = ReadPicture(folders.Package(texture.source));
  if (!picture) return Failure{picture.error()};
  // An exact check, as the half copy is promised to be 2048 × 1024.
  if (picture->width != 4096 || picture->height != 2048) {
    return Failure{folders.Package(texture.source) + ": expected 4096 × 2048"};
  }
  LiftGamma(*picture, texture.gamma);
  if (texture.kind == Kind::Alpha) CloudsToAlpha(*picture);
  // Halving comes after the tone and alpha steps, so for clouds it averages the finished cover.
  // The half copy's strip is built from the half copy, starting at 1024 × 512.
  return WriteWithMips(Stem(folders, texture, half), half ? HalfSize(*picture) : *picture,
                       texture.kind);
}

}  // namespace

Stage EarthTexturesStage() {
  return {
      .name = "earth textures",
      .version = 2,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& texture : kTextures) {
          for (const bool half : {false, true}) {
            const std::string stem = Stem(folders, texture, half);
            const std::string ext = Extension(texture.kind);
            // Day gives Day.jpg with Day.mips.jpg, and Day2k.jpg with Day2k.mips.jpg.
            tasks.push_back({
                .name = std::string(texture.name) + (half ? "2k" : ""),
                .inputs = {folders.Package(texture.source)},
                .outputs = {stem + ext, stem + ".mips" + ext},
                .run = [folders, texture, half] { return BakeTexture(folders, texture, half); },
            });
          }
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
