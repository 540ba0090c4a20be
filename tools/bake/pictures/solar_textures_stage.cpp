#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "platform/math/vector.h"

// The surfaces of the solar system's bodies, "Textures/Solar/<Name>", from the planet pictures
// of the Debian package openuniverse-common. Its Sun is a lens flare, not a surface, so the
// Sun is drawn here; its Mercury is brown and its Titan a flat orange, so they are recoloured
// towards what the probes saw; its rings run across the picture and become a strip whose rows
// go outwards, with the gaps see-through.
namespace geo::bake {
namespace {

constexpr const char* kFolder = "/usr/share/openuniverse/textures/";

enum class Fix { None, Grey, Titan, Rings };

struct Body {
  const char* name;    // Resources/Textures/Solar/<name>
  const char* source;  // in kFolder; none for the Sun, which is drawn
  Fix fix;
};

constexpr std::array kBodies = {
    Body{"Sun", nullptr, Fix::None},
    Body{"Mercury", "mercury.jpg", Fix::Grey},
    Body{"Venus", "venus.jpg", Fix::None},
    Body{"Mars", "mars.jpg", Fix::None},
    Body{"Jupiter", "jupiter.jpg", Fix::None},
    Body{"Saturn", "saturn.jpg", Fix::None},
    Body{"Uranus", "uranus.jpg", Fix::None},
    Body{"Neptune", "neptune.jpg", Fix::None},
    Body{"Moon", "moon.jpg", Fix::None},
    Body{"Io", "io.jpg", Fix::None},
    Body{"Europa", "europa.jpg", Fix::None},
    Body{"Ganymede", "ganymede.jpg", Fix::None},
    Body{"Callisto", "callisto.jpg", Fix::None},
    Body{"Titan", "titan.jpg", Fix::Titan},
    Body{"SaturnRings", "rings.jpg", Fix::Rings},
};

std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

float Grey(const std::uint8_t* p) { return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]; }

// Mercury is grey rock, a little warm; the brightness stretched so its craters read.
void ToGreyRock(Picture& picture) {
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    const float g = std::clamp(40 + (Grey(&picture.rgba[i]) - 60) * 0.9f, 0.f, 255.f);
    picture.rgba[i] = Byte(g * 1.02f);
    picture.rgba[i + 1] = Byte(g * 0.97f);
    picture.rgba[i + 2] = Byte(g * 0.9f);
  }
}

// Titan is wrapped in a thick orange-brown haze with faint bands: the package's flat orange
// keeps its pattern, toned down to that.
void ToTitanHaze(Picture& picture) {
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    const float g = Grey(&picture.rgba[i]) / 255;
    const float t = 0.55f + 0.45f * g;
    picture.rgba[i] = Byte(226 * t);
    picture.rgba[i + 1] = Byte(168 * t);
    picture.rgba[i + 2] = Byte(92 * t);
  }
}

// The rings: a strip 8 pixels wide whose rows run from the inner edge (top) outwards, pale
// tan, as clear as the source is dark, so that the Cassini division shows the space behind.
Picture RingStrip(const Picture& source) {
  constexpr int kRows = 256, kColumns = 8;
  Picture strip(kColumns, kRows);
  for (int row = 0; row < kRows; ++row) {
    const float u = (row + 0.5f) / kRows;
    float grey = 0;
    for (int y = 0; y < source.height; ++y) {
      grey += Grey(source.At(std::min(source.width - 1, int(u * source.width)), y));
    }
    grey /= static_cast<float>(source.height);
    const float cover = std::clamp((grey - 30) / 170, 0.f, 1.f);
    const Color colour{(230 + 20 * cover) / 255, (205 + 20 * cover) / 255, (160 + 30 * cover) / 255,
                       0.15f + 0.8f * cover};
    for (int x = 0; x < kColumns; ++x) strip.Set(x, row, colour);
  }
  return strip;
}

// Smooth value noise in 0..1, wrapping every `period` cells in x so the seam does not show.
float Noise(double x, double y, int period) {
  const auto hash = [period](int i, int j) {
    std::uint32_t h = static_cast<std::uint32_t>(((i % period) + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>(j) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.f;
  };
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const float fx = static_cast<float>(x - i), fy = static_cast<float>(y - j);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * sx;
  const float bottom = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * sx;
  return top + (bottom - top) * sy;
}

// The Sun's photosphere: fine granulation over larger bright and dark patches, yellow-white
// to deep orange, 1024 × 512 around the sphere.
Picture SunSurface() {
  constexpr int kWidth = 1024, kHeight = 512;
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      float sum = 0, weight = 0;
      for (int octave = 0, cells = 16; octave < 5; ++octave, cells *= 2) {
        const double scale = double(cells) / kWidth;
        const float w = 1.f / float(1 << octave);
        sum += w * Noise(x * scale, y * scale, cells);
        weight += w;
      }
      const float n = sum / weight;
      const float heat = std::clamp(0.25f + 1.1f * (n - 0.3f), 0.f, 1.f);
      picture.Set(x, y, {1.f, (150 + 95 * heat) / 255, (40 + 130 * heat * heat) / 255, 1});
    }
  }
  return picture;
}

// A round picture of the body for the planet list, 128 pixels across: its surface on a ball lit
// from the upper left, the Sun bright all over; Saturn smaller, inside its rings.
Picture Icon(const Picture& surface, const Picture* rings, bool lit) {
  constexpr int kSide = 128;
  Picture icon(kSide, kSide);
  const float ball = rings ? 0.42f : 0.94f;  // radius, in half-sides
  const Vec3 light = glm::normalize(Vec3(-0.55f, 0.55f, 0.63f));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float px = (x + 0.5f) / (kSide / 2.f) - 1, py = 1 - (y + 0.5f) / (kSide / 2.f);
      Color colour = Color::Clear();
      // The rings, seen from 20° above their plane, behind the ball in the upper half.
      float ring = 0;
      Color ring_colour = Color::Clear();
      if (rings) {
        const float r = std::hypot(px, py / 0.34f) / ball;
        if (r >= 1.24f && r <= 2.27f) {
          ring_colour = rings->Sample(0.5f, (r - 1.24f) / 1.03f);
          ring = ring_colour.a;
        }
      }
      const float x2 = px / ball, y2 = py / ball, d2 = x2 * x2 + y2 * y2;
      if (ring > 0 && py > 0) colour = ring_colour;
      if (d2 <= 1) {
        const Vec3 n(x2, y2, std::sqrt(1 - d2));
        const float lon = std::atan2(n.x, n.z), lat = std::asin(n.y);
        Color c = surface.Sample(0.5f + lon / (2 * std::numbers::pi_v<float>),
                                 0.5f - lat / std::numbers::pi_v<float>);
        const float shade = lit ? 0.18f + 0.9f * std::max(0.f, glm::dot(n, light)) : 1;
        const float edge = std::clamp((1 - std::sqrt(d2)) * kSide * ball / 2, 0.f, 1.f);
        colour = {std::min(1.f, c.r * shade), std::min(1.f, c.g * shade),
                  std::min(1.f, c.b * shade), edge};
        if (edge < 1 && ring > 0 && py > 0) colour = ring_colour;
      }
      if (ring > 0 && py <= 0) colour = ring_colour;
      icon.Set(x, y, colour);
    }
  }
  return icon;
}

bool HasAlpha(const Body& body) { return body.fix == Fix::Rings; }
std::string Extension(const Body& body) { return HasAlpha(body) ? ".png" : ".jpg"; }

std::string Stem(const Folders& folders, const Body& body) {
  return folders.Resource(std::string("Textures/Solar/") + body.name);
}

Result<> Bake(const Folders& folders, const Body& body) {
  Picture picture;
  if (body.source) {
    auto read = ReadPicture(std::string(kFolder) + body.source);
    if (!read) return Failure{read.error()};
    picture = std::move(*read);
  } else {
    picture = SunSurface();
  }
  if (body.fix == Fix::Grey) ToGreyRock(picture);
  if (body.fix == Fix::Titan) ToTitanHaze(picture);
  if (body.fix == Fix::Rings) picture = RingStrip(picture);
  const std::string stem = Stem(folders, body);
  const auto write = [&body](const std::string& path, const Picture& p) {
    return HasAlpha(body) ? WritePng(path, p) : WriteJpeg(path, p, 90);
  };
  if (auto written = write(stem + Extension(body), picture); !written) return written;
  return write(stem + ".mips" + Extension(body), MipStrip(picture));
}

std::string IconPath(const Folders& folders, const char* key) {
  return folders.Resource(std::string("Textures/Solar/Icons/") + key + ".png");
}

// The planet list's pictures, from the baked surfaces (the earth's from the day picture).
Result<> BakeIcon(const Folders& folders, const std::string& key, const std::string& surface_path,
                  const std::string& rings_path) {
  auto surface = ReadPicture(surface_path);
  if (!surface) return Failure{surface.error()};
  Result<Picture> rings = Picture{};
  if (!rings_path.empty()) {
    rings = ReadPicture(rings_path);
    if (!rings) return Failure{rings.error()};
  }
  return WritePng(IconPath(folders, key.c_str()),
                  Icon(*surface, rings_path.empty() ? nullptr : &*rings, key != "Sun"));
}

}  // namespace

Stage SolarIconsStage() {
  return {
      .name = "solar icons",
      .phase = 1,  // after the surfaces
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const char* key : {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn",
                                "Uranus", "Neptune"}) {
          const std::string name = key;
          const std::string surface =
              name == "Earth" ? folders.Package("three-globe/example/img/earth-blue-marble.jpg")
                              : folders.Resource("Textures/Solar/" + name + ".jpg");
          const std::string rings =
              name == "Saturn" ? folders.Resource("Textures/Solar/SaturnRings.png") : "";
          Task task{
              .name = name,
              .inputs = {surface},
              .outputs = {IconPath(folders, key)},
              .run = [folders, name, surface,
                      rings] { return BakeIcon(folders, name, surface, rings); },
          };
          if (!rings.empty()) task.inputs.push_back(rings);
          tasks.push_back(std::move(task));
        }
        return tasks;
      },
  };
}

Stage SolarTexturesStage() {
  return {
      .name = "solar textures",
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const Body& body : kBodies) {
          const std::string stem = Stem(folders, body);
          Task task{
              .name = body.name,
              .outputs = {stem + Extension(body), stem + ".mips" + Extension(body)},
              .run = [folders, body] { return Bake(folders, body); },
          };
          if (body.source) task.inputs.push_back(std::string(kFolder) + body.source);
          tasks.push_back(std::move(task));
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
