#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "platform/picture/picture.h"

// What the planet models show beyond the solar system's surfaces: the moons that the package
// openuniverse-common has pictures of; the moons it lacks and the surface of Venus under its
// clouds, drawn here; the shadow band of Saturn's rings; and each body's picture bundle for its
// information panel ("AssetBundles/Android/solarsystem/<key>/tex"): the body lit on the black
// of space, the body beside the earth to scale, and its place in the solar system.
namespace geo::bake {
namespace {

constexpr const char* kPackage = "/usr/share/openuniverse/textures/";
constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees) { return degrees * kPi / 180; }

// Smooth value noise in 0..1, wrapping every `period` cells in x so the seam does not show.
float Noise(double x, double y, int period, std::uint32_t seed) {
  const auto hash = [period, seed](int i, int j) {
    std::uint32_t h = static_cast<std::uint32_t>(((i % period) + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>(j) * 19349663u ^ seed * 83492791u;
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

float Fractal(int x, int y, int width, std::uint32_t seed, int octaves = 5) {
  float sum = 0, weight = 0;
  for (int octave = 0, cells = 8; octave < octaves; ++octave, cells *= 2) {
    const double scale = double(cells) / width;
    const float w = 1.f / float(1 << octave);
    sum += w * Noise(x * scale, y * scale, cells, seed + octave);
    weight += w;
  }
  return sum / weight;
}

// Rougher than Fractal: each finer octave keeps 0.7 of the one before, for radar-rough ground.
float Rough(int x, int y, int width, std::uint32_t seed) {
  float sum = 0, weight = 0, w = 1;
  for (int octave = 0, cells = 16; octave < 6; ++octave, cells *= 2, w *= 0.7f) {
    const double scale = double(cells) / width;
    sum += w * (1 - std::abs(2 * Noise(x * scale, y * scale, cells, seed + octave) - 1));
    weight += w;
  }
  return sum / weight;
}

// An icy or rocky moon that no probe has mapped whole: noise in its tones, with craters. Said
// to be a drawing in the moon's text.
Picture DrawnMoon(Color low, Color high, std::uint32_t seed, bool stripes) {
  constexpr int kWidth = 1024, kHeight = 512;
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      float t = Fractal(x, y, kWidth, seed);
      // Craters: rings of light and dark where a coarse noise peaks.
      const float pits = Noise(x * 24.0 / kWidth, y * 24.0 / kWidth, 24, seed + 99);
      if (pits > 0.82f) t -= (pits - 0.82f) * 2.2f;
      Color c = Color{low.r + (high.r - low.r) * t, low.g + (high.g - low.g) * t,
                      low.b + (high.b - low.b) * t, 1};
      // Enceladus's "tiger stripes": four blue-grey cracks near its south pole.
      const float lat = 90 - 180.f * (y + 0.5f) / kHeight;
      if (stripes && lat < -60) {
        const float lon = 360.f * x / kWidth;
        for (int k = 0; k < 4; ++k) {
          const float along = lat + 72 + 5.f * k + 3 * std::sin(Radians(lon * 2 + k * 40));
          if (std::abs(along) < 0.9f) c = Color{0.55f, 0.72f, 0.82f, 1};
        }
      }
      picture.Set(x, y, c);
    }
  }
  return picture;
}

// Venus without its clouds, after the radar maps: dark volcanic plains, the two continents of
// highland (Ishtar Terra in the north with Maxwell Montes, Aphrodite Terra along the equator),
// Beta and Alpha Regio, in the warm false colour the pupils know from the radar pictures.
Picture VenusSurface() {
  constexpr int kWidth = 1024, kHeight = 512;
  struct Highland {
    float lon, lat, width, height, strength;  // degrees east, north; half sizes
  };
  constexpr std::array kHighlands = {
      Highland{10, 68, 40, 9, 0.9f},     // Ishtar Terra
      Highland{3, 65, 6, 4, 1.4f},       // Maxwell Montes
      Highland{105, -5, 45, 10, 0.8f},   // Aphrodite Terra, west
      Highland{160, -10, 35, 9, 0.75f},  // Aphrodite Terra, east
      Highland{283, 25, 12, 12, 0.8f},   // Beta Regio
      Highland{4, -22, 10, 8, 0.6f},     // Alpha Regio
      Highland{200, 30, 15, 10, 0.5f},   // Atla and Bell Regio, smaller rises
  };
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float lat = 90 - 180.f * (y + 0.5f) / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      const float lon = 360.f * (x + 0.5f) / kWidth - 180;  // the mesh's u: −180 at the left
      const float east = lon < 0 ? lon + 360 : lon;
      // Plains of lava flows: ridged noise gives their lobes and the bright radar-rough edges.
      const float ridge = Rough(x, y, kWidth, 7);
      float height = 0.45f * ridge * ridge + 0.12f * Fractal(x, y, kWidth, 11, 7);
      for (const Highland& h : kHighlands) {
        float d_lon = std::abs(east - h.lon);
        d_lon = std::min(d_lon, 360 - d_lon) * std::cos(Radians(lat));
        const float r = std::hypot(d_lon / h.width, (lat - h.lat) / h.height);
        // Highlands are rough: their rise carries the fine noise more strongly.
        height += 0.55f * h.strength * std::exp(-r * r * 1.6f) * (0.6f + 0.8f * ridge);
      }
      height += 0.2f * (Fractal(x, y, kWidth, 21, 7) - 0.5f);
      const float t = std::clamp(height, 0.f, 1.2f);
      picture.Set(x, y,
                  Color{std::min(1.f, 0.42f + 0.55f * t), 0.2f + 0.45f * t, 0.06f + 0.2f * t, 1});
    }
  }
  return picture;
}

// The rings' shadow: clear, with a soft dark band south of the equator.
Picture RingShadowMask() {
  constexpr int kWidth = 64, kHeight = 256;
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float lat = 90 - 180.f * (y + 0.5f) / kHeight;
    const float inside = std::clamp(std::min(lat + 24, -7 - lat) / 3, 0.f, 1.f);
    for (int x = 0; x < kWidth; ++x) picture.Set(x, y, Color{0.04f, 0.03f, 0.02f, 0.5f * inside});
  }
  return picture;
}

// ---- The information panels' pictures ----

constexpr int kShotWidth = 640, kShotHeight = 360;
constexpr Color kSpace{0.02f, 0.035f, 0.08f, 1};

Picture Space(std::uint32_t seed) {
  Picture picture(kShotWidth, kShotHeight, kSpace);
  std::uint32_t h = seed * 2654435761u + 1;
  for (int i = 0; i < 260; ++i) {
    h = h * 1664525u + 1013904223u;
    const int x = static_cast<int>(h % kShotWidth);
    h = h * 1664525u + 1013904223u;
    const int y = static_cast<int>(h % kShotHeight);
    h = h * 1664525u + 1013904223u;
    const float b = 0.3f + 0.7f * static_cast<float>(h % 1000) / 1000;
    picture.Set(x, y, Color{b, b, std::min(1.f, b * 1.1f), 1});
  }
  return picture;
}

void Blend(Picture& picture, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  const Color under = picture.Get(x, y);
  const float a = c.a;
  picture.Set(x, y,
              Color{under.r + (c.r - under.r) * a, under.g + (c.g - under.g) * a,
                    under.b + (c.b - under.b) * a, 1});
}

// A ball of the surface, lit from the upper left (the Sun glows evenly, darker at its rim).
// `turn` brings that longitude to the middle.
void DrawBall(Picture& picture, float cx, float cy, float r, const Picture& surface, bool glows,
              float turn, float tilt = 0) {
  const float lx = -0.55f, ly = 0.5f, lz = 0.67f;
  const float ct = std::cos(Radians(tilt)), st = std::sin(Radians(tilt));
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const float nx = (x + 0.5f - cx) / r, ny = (cy - y - 0.5f) / r;
      const float d = nx * nx + ny * ny;
      if (d > 1.02f) continue;
      const float edge = std::clamp((1.02f - d) / 0.04f, 0.f, 1.f);  // smooth rim
      const float nz = std::sqrt(std::max(0.f, 1 - d));
      // Into the body's own frame: undo the tilt about the view axis.
      const float bx = nx * ct + ny * st, by = -nx * st + ny * ct;
      const float lon = std::atan2(bx, nz) * 180 / kPi + turn;
      const float lat = std::asin(std::clamp(by, -1.f, 1.f)) * 180 / kPi;
      float u = lon / 360 + 0.5f;
      u -= std::floor(u);
      const Color c = surface.Sample(u, 0.5f - lat / 180);
      const float light =
          glows ? 0.75f + 0.35f * nz : 0.08f + 0.95f * std::max(0.f, nx * lx + ny * ly + nz * lz);
      Blend(picture, x, y,
            Color{std::min(1.f, c.r * light), std::min(1.f, c.g * light),
                  std::min(1.f, c.b * light), edge});
    }
  }
}

// Saturn's rings as an ellipse band around (cx, cy), the part behind the ball drawn first.
void DrawRings(Picture& picture, float cx, float cy, float r, const Picture& strip, bool front) {
  const float inner = 1.24f * r, outer = 2.27f * r, squash = 0.28f;
  for (int y = static_cast<int>(cy - outer * squash - 1); y <= cy + outer * squash + 1; ++y) {
    for (int x = static_cast<int>(cx - outer - 1); x <= cx + outer + 1; ++x) {
      const float dx = x + 0.5f - cx, dy = (y + 0.5f - cy) / squash;
      const float radius = std::hypot(dx, dy);
      if (radius < inner || radius > outer) continue;
      if ((dy > 0) != front) continue;  // below the middle: nearer the viewer
      if (!front && std::hypot(dx, (y + 0.5f - cy)) < r) continue;  // hidden by the ball
      const Color c = strip.Sample(0.5f, (radius - inner) / (outer - inner));
      Blend(picture, x, y, Color{c.r, c.g, c.b, c.a * 0.9f});
    }
  }
}

void Disc(Picture& picture, float cx, float cy, float r, Color c) {
  for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y) {
    for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = std::clamp(r + 0.5f - d, 0.f, 1.f);
      if (a > 0) Blend(picture, x, y, c.WithAlpha(c.a * a));
    }
  }
}

void Circle(Picture& picture, float cx, float cy, float r, float width, Color c) {
  const int steps = static_cast<int>(2 * kPi * r * 2);
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kPi * i / steps;
    Disc(picture, cx + r * std::cos(a), cy + r * std::sin(a), width / 2, c);
  }
}

struct ShotBody {
  const char* key;
  const char* surface;  // a resource under Textures/, with extension
  double diameterKm;
  int orbit;  // 0 the Sun, 1 Mercury … 8 Neptune; 3 for the Moon, drawn with the earth
  float tilt;
};

constexpr std::array kShotBodies = {
    ShotBody{"Sun", "Solar/Sun.jpg", 1392700, 0, 0},
    ShotBody{"Mercury", "Solar/Mercury.jpg", 4879, 1, 0},
    ShotBody{"Venus", "Solar/Venus.jpg", 12104, 2, 0},
    ShotBody{"Earth", "Earth/Day2k.jpg", 12756, 3, 23.44f},
    ShotBody{"Moon", "Solar/Moon.jpg", 3475, 3, 0},
    ShotBody{"Mars", "Solar/Mars.jpg", 6792, 4, 25.19f},
    ShotBody{"Jupiter", "Solar/Jupiter.jpg", 142984, 5, 3.13f},
    ShotBody{"Saturn", "Solar/Saturn.jpg", 120536, 6, 26.73f},
    ShotBody{"Uranus", "Solar/Uranus.jpg", 51118, 7, 97.77f},
    ShotBody{"Neptune", "Solar/Neptune.jpg", 49528, 8, 28.32f},
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Result<Picture> Surface(const Folders& folders, const char* name) {
  return ReadPicture(folders.Resource(std::string("Textures/") + name));
}

// The body alone, large, lit.
Picture Portrait(const ShotBody& body, const Picture& surface, const Picture* rings) {
  Picture shot = Space(body.orbit + 11);
  const float r = rings ? 95 : 150;
  const float cx = kShotWidth / 2.f, cy = kShotHeight / 2.f;
  if (rings) DrawRings(shot, cx, cy, r, *rings, false);
  DrawBall(shot, cx, cy, r, surface, std::string_view(body.key) == "Sun", 20, body.tilt * 0.3f);
  if (rings) DrawRings(shot, cx, cy, r, *rings, true);
  return shot;
}

// The body beside the earth (for the earth, the Moon), both to scale.
Picture SizeBeside(const ShotBody& body, const Picture& surface, const Picture& other,
                   double other_km) {
  Picture shot = Space(body.orbit + 23);
  const double big = std::max(body.diameterKm, other_km);
  const float room = 150;  // the larger one's radius
  const float own = static_cast<float>(room * body.diameterKm / big);
  const float them = static_cast<float>(room * other_km / big);
  const float gap = 40;
  const float width = 2 * own + gap + 2 * them;
  const float left = (kShotWidth - std::min(width, kShotWidth - 40.f)) / 2;
  if (std::string_view(body.key) == "Sun") {
    // The Sun is 109 earths across: its edge fills the left, the earth a dot on the right.
    DrawBall(shot, -kShotHeight * 1.4f, kShotHeight / 2.f, kShotHeight * 2.2f, surface, true, 0);
    Disc(shot, kShotWidth - 90.f, kShotHeight / 2.f, 10, Color{0.8f, 0.85f, 1, 0.25f});
    DrawBall(shot, kShotWidth - 90.f, kShotHeight / 2.f, std::max(2.f, kShotHeight * 2.2f / 109),
             other, false, 0);
    return shot;
  }
  DrawBall(shot, left + own, kShotHeight / 2.f, std::max(2.f, own), surface, false, 20);
  DrawBall(shot, left + 2 * own + gap + them, kShotHeight / 2.f, std::max(2.f, them), other, false,
           100);
  return shot;
}

// Where the body goes round: the eight orbits from the Sun at the left, the body's in the
// accent; for the Moon, the earth with the Moon's orbit.
Picture Place(const ShotBody& body) {
  Picture shot = Space(body.orbit + 37);
  const Color orbit{0.45f, 0.6f, 0.85f, 0.55f}, accent{1, 0.77f, 0.24f, 1};
  const float cy = kShotHeight / 2.f;
  if (std::string_view(body.key) == "Moon") {
    const float cx = kShotWidth / 2.f;
    Circle(shot, cx, cy, 140, 2.5f, accent);
    Disc(shot, cx, cy, 28, Color{0.25f, 0.5f, 0.95f, 1});
    Disc(shot, cx + 140 * std::cos(0.6f), cy - 140 * std::sin(0.6f), 9,
         Color{0.8f, 0.8f, 0.78f, 1});
    return shot;
  }
  const float sx = 30;
  Disc(shot, sx, cy, 22, Color{1, 0.78f, 0.3f, 1});
  Disc(shot, sx, cy, 30, Color{1, 0.7f, 0.2f, 0.25f});
  constexpr std::array<float, 8> kSizes = {4, 6, 6, 5, 13, 11, 8, 8};
  for (int i = 1; i <= 8; ++i) {
    const float r = 40.f + 70.f * i;
    const bool mine = i == body.orbit || std::string_view(body.key) == "Sun";
    Circle(shot, sx, cy, r, mine ? 3 : 1.5f, mine && body.orbit != 0 ? accent : orbit);
    const float a = 0.35f - 0.07f * i;
    Disc(shot, sx + r * std::cos(a), cy - r * std::sin(a), kSizes[i - 1] + (mine ? 3 : 0),
         mine ? accent : Color{0.75f, 0.8f, 0.9f, 1});
  }
  return shot;
}

std::string Png(const Picture& picture) { return EncodePng(picture); }

Result<> BakeBundle(const Folders& folders, const ShotBody& body) {
  auto surface = Surface(folders, body.surface);
  if (!surface) return Failure{surface.error()};
  const bool earth = std::string_view(body.key) == "Earth";
  auto other = Surface(folders, earth ? "Solar/Moon.jpg" : "Earth/Day2k.jpg");
  if (!other) return Failure{other.error()};
  Picture rings;
  if (std::string_view(body.key) == "Saturn") {
    auto read = Surface(folders, "Solar/SaturnRings.png");
    if (!read) return Failure{read.error()};
    rings = std::move(*read);
  }
  const std::vector<BundleAsset> assets = {
      {"1.png", Png(Portrait(body, *surface, rings.empty() ? nullptr : &rings))},
      {"2.png", Png(SizeBeside(body, *surface, *other, earth ? 3475 : 12756))},
      {"3.png", Png(Place(body))},
  };
  const std::string folder =
      folders.out + "/assets/AssetBundles/Android/solarsystem/" + Lower(body.key);
  auto written = WriteBundle(folder, "tex", assets);
  if (!written) return Failure{written.error()};
  return {};
}

// ---- The moons' and Venus's surfaces ----

enum class Source { Package, Enceladus, Titania, Oberon, Miranda, Venus, RingShadow };

struct SurfaceRow {
  const char* name;  // Resources/Textures/Planets/<name>
  Source source;
  const char* file;  // in the package, for Source::Package
};

constexpr std::array kSurfaces = {
    SurfaceRow{"Phobos", Source::Package, "phobos.jpg"},
    SurfaceRow{"Deimos", Source::Package, "deimos.jpg"},
    SurfaceRow{"Triton", Source::Package, "triton.jpg"},
    SurfaceRow{"Proteus", Source::Package, "proteus.jpg"},
    SurfaceRow{"Rhea", Source::Package, "rhea.jpg"},
    SurfaceRow{"Enceladus", Source::Enceladus, nullptr},
    SurfaceRow{"Titania", Source::Titania, nullptr},
    SurfaceRow{"Oberon", Source::Oberon, nullptr},
    SurfaceRow{"Miranda", Source::Miranda, nullptr},
    SurfaceRow{"VenusSurface", Source::Venus, nullptr},
    SurfaceRow{"RingShadow", Source::RingShadow, nullptr},
};

bool Clear(const SurfaceRow& s) { return s.source == Source::RingShadow; }
std::string Stem(const Folders& folders, const SurfaceRow& s) {
  return folders.Resource(std::string("Textures/Planets/") + s.name);
}
std::string Extension(const SurfaceRow& s) { return Clear(s) ? ".png" : ".jpg"; }

Result<> BakeSurface(const Folders& folders, const SurfaceRow& s) {
  Picture picture;
  switch (s.source) {
    case Source::Package: {
      auto read = ReadPicture(std::string(kPackage) + s.file);
      if (!read) return Failure{read.error()};
      picture = std::move(*read);
      break;
    }
    case Source::Enceladus:
      picture = DrawnMoon({0.82f, 0.85f, 0.88f, 1}, {0.99f, 0.99f, 1, 1}, 3, true);
      break;
    case Source::Titania:
      picture = DrawnMoon({0.36f, 0.34f, 0.33f, 1}, {0.68f, 0.65f, 0.62f, 1}, 5, false);
      break;
    case Source::Oberon:
      picture = DrawnMoon({0.3f, 0.27f, 0.26f, 1}, {0.6f, 0.55f, 0.52f, 1}, 9, false);
      break;
    case Source::Miranda:
      picture = DrawnMoon({0.42f, 0.42f, 0.43f, 1}, {0.75f, 0.75f, 0.76f, 1}, 13, false);
      break;
    case Source::Venus:
      picture = VenusSurface();
      break;
    case Source::RingShadow:
      picture = RingShadowMask();
      break;
  }
  const std::string stem = Stem(folders, s);
  const auto write = [&s](const std::string& path, const Picture& p) {
    return Clear(s) ? WritePng(path, p) : WriteJpeg(path, p, 90);
  };
  if (auto written = write(stem + Extension(s), picture); !written) return written;
  return write(stem + ".mips" + Extension(s), MipStrip(picture));
}

}  // namespace

Stage PlanetSurfacesStage() {
  return {
      .name = "planet surfaces",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const SurfaceRow& s : kSurfaces) {
          const std::string stem = Stem(folders, s);
          Task task{.name = s.name,
                    .outputs = {stem + Extension(s), stem + ".mips" + Extension(s)},
                    .run = [folders, s] { return BakeSurface(folders, s); }};
          if (s.file) task.inputs.push_back(std::string(kPackage) + s.file);
          tasks.push_back(std::move(task));
        }
        return tasks;
      },
  };
}

// In a later phase: it draws from the solar system's baked surfaces.
Stage PlanetPicturesStage() {
  return {
      .name = "planet pictures",
      .phase = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const ShotBody& body : kShotBodies) {
          const bool earth = std::string_view(body.key) == "Earth";
          Task task{
              .name = body.key,
              .inputs = {folders.Resource(std::string("Textures/") + body.surface),
                         folders.Resource(earth ? "Textures/Solar/Moon.jpg"
                                                : "Textures/Earth/Day2k.jpg")},
              .outputs = {folders.out + "/assets/AssetBundles/Android/solarsystem/" +
                          Lower(body.key) + "/tex"},
              .run = [folders, body] { return BakeBundle(folders, body); },
          };
          if (std::string_view(body.key) == "Saturn") {
            task.inputs.push_back(folders.Resource("Textures/Solar/SaturnRings.png"));
          }
          tasks.push_back(std::move(task));
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
