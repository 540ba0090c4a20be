// A camera film for trying AR without a camera: the baked target pictures lying on a desk,
// filmed by a hand-held camera that moves and tilts over the globe, looks away (the target is
// lost) and back, then over the coloring page (coloured in), the avatar's stage, the cube and
// the latitude/longitude-net lesson's card.
// It goes to ar/sample.mp4 (640 × 480, 25 frames a second), with ar/sample.json listing which
// target is in view when, for tests that play it.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "bake/ar/ar_target_art.h"
#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/run_program.h"
#include "bake/stages.h"
#include "platform/base/json.h"
#include "platform/math/vector.h"

namespace geo::bake {
namespace {

constexpr int kWidth = 640, kHeight = 480, kFps = 25;
constexpr double kFocal = 600;  // pixels: about 56° across

// Where each target lies on the desk, in metres (x east, y north, z up), and its printed size.
struct Placed {
  const char* name;
  double x, y;
  double width;  // metres; the cube's side for the cube
};
constexpr Placed kPlaced[] = {{"Globe", 0, 0, 0.25},
                              {"Coloring", 0.9, 0, 0.27},
                              {"Avatar", 0, -0.9, 0.25},
                              {"Cube", 0.9, -0.9, 0.06},
                              {"LessonJingWeiWang", 0.9, -1.8, 0.25},
                              {"SolarSystem", -0.9, 0, 0.25},
                              {"Mars", -0.9, -0.9, 0.25}};
// The flat pictures, in the order of Pictures::flat: every place but the cube's.
constexpr int kCube = 3;
constexpr int kFlatPlaces[] = {0, 1, 2, 4, 5, 6};

// The hand-held camera at a moment: where it looks, from how far, from which side (azimuth 0
// is from the south, so pictures stand upright), how steeply (90 straight down), and its roll.
struct Shot {
  double t, x, y, distance, azimuth, elevation, roll;
};
// Between two keys the camera eases; a little shake is added on top.
constexpr Shot kKeys[] = {
    {0, 0, 0, 0.42, 0, 75, 0},
    {2, 0.02, 0.01, 0.38, 15, 60, 4},
    {4, -0.02, 0, 0.45, -20, 55, -5},
    {6, 0, 0, 0.40, 0, 65, 0},
    {7, 0, 0.62, 0.40, 0, 80, 0},
    {9, 0, 0.62, 0.40, 0, 80, 0},
    {10, 0, 0, 0.40, 5, 80, 2},
    {12, 0.01, 0, 0.40, 10, 70, 3},
    {13, 0.45, 0.62, 0.40, 0, 80, 0},
    {15, 0.45, 0.62, 0.40, 0, 80, 0},
    {16, 0.9, 0, 0.42, 0, 85, 0},
    {17.5, 0.9, 0.005, 0.42, 0, 84, 0},
    {19.5, 0.92, 0.01, 0.40, 15, 70, 4},
    {21.5, 0.88, 0, 0.44, -10, 74, -3},
    {22.5, 0.45, -0.45, 0.40, 0, 85, 0},
    {23.5, 0.45, -0.45, 0.40, 0, 85, 0},
    {24.5, 0, -0.9, 0.42, 0, 65, 0},
    {26.5, 0.01, -0.9, 0.40, 20, 55, 4},
    {28.5, 0, -0.9, 0.43, -15, 58, -3},
    {29.5, 0.45, -0.9, 0.40, 0, 80, 0},
    {30.5, 0.9, -0.9, 0.22, 30, 55, 0},
    {32.5, 0.9, -0.9, 0.22, 80, 50, 3},
    {34.5, 0.9, -0.9, 0.24, 150, 60, -2},
    {35.5, 0.9, -0.9, 0.24, 170, 62, 0},
    {37, 0.9, -1.8, 0.42, 0, 72, 0},
    {40, 0.91, -1.8, 0.40, 10, 66, 3},
    {43, 0.89, -1.8, 0.43, -8, 70, -2},
    {47, 0.9, -1.8, 0.41, 0, 74, 0},
    {48.5, 0, -1.8, 0.45, 0, 88, 0},
    {50, -0.9, -1.35, 0.45, 0, 88, 0},
    {51, -0.9, -0.9, 0.42, 0, 75, 0},
    {53, -0.88, -0.89, 0.40, 12, 62, 3},
    {55, -0.9, -0.9, 0.43, -10, 68, -2},
    {56, -0.9, -0.45, 0.40, 0, 85, 0},
    {57, -0.9, 0, 0.42, 0, 75, 0},
    {59, -0.88, 0.01, 0.40, 12, 62, 3},
    {61, -0.9, 0, 0.43, -10, 68, -2},
};
constexpr double kLength = 61;  // seconds

// Which target is in view when, as the keys above make it; gaps are the lost stretches.
struct Stretch {
  double from, to;
  const char* target;
};
constexpr Stretch kInView[] = {{0, 6.4, "Globe"},        {9.6, 12.6, "Globe"},
                               {15.6, 21.9, "Coloring"}, {24.1, 28.9, "Avatar"},
                               {30.2, 36.2, "Cube"},     {36.6, 47.4, "LessonJingWeiWang"},
                               {50.6, 55.9, "Mars"},     {56.6, 61, "SolarSystem"}};

double Ease(double a) { return a * a * (3 - 2 * a); }

Shot ShotAt(double t) {
  const size_t count = std::size(kKeys);
  size_t i = 0;
  while (i + 2 < count && kKeys[i + 1].t <= t) ++i;
  const Shot& a = kKeys[i];
  const Shot& b = kKeys[i + 1];
  const double k = Ease(std::clamp((t - a.t) / (b.t - a.t), 0.0, 1.0));
  const auto mix = [k](double p, double q) { return p + (q - p) * k; };
  // The hand's shake: a few slow waves of a few millimetres and degrees.
  const double shake_x = 0.004 * std::sin(t * 2.3) + 0.002 * std::sin(t * 5.1);
  const double shake_y = 0.004 * std::sin(t * 1.7 + 1) + 0.002 * std::sin(t * 4.3);
  return {t,
          mix(a.x, b.x) + shake_x,
          mix(a.y, b.y) + shake_y,
          mix(a.distance, b.distance),
          mix(a.azimuth, b.azimuth) + 1.5 * std::sin(t * 1.3),
          mix(a.elevation, b.elevation) + 1.2 * std::sin(t * 1.1 + 2),
          mix(a.roll, b.roll) + std::sin(t * 0.9)};
}

struct Camera {
  Vec3 position, right, up, forward;
};

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

Camera CameraOf(const Shot& shot) {
  const double azimuth = shot.azimuth * std::numbers::pi / 180;
  const double elevation = shot.elevation * std::numbers::pi / 180;
  const double roll = shot.roll * std::numbers::pi / 180;
  // From the target towards the camera: south at azimuth 0, up at elevation 90.
  const Vec3 back{static_cast<float>(std::sin(azimuth) * std::cos(elevation)),
                  static_cast<float>(-std::cos(azimuth) * std::cos(elevation)),
                  static_cast<float>(std::sin(elevation))};
  const Vec3 forward = Scale(back, -1);
  Vec3 right{static_cast<float>(std::cos(azimuth)), static_cast<float>(std::sin(azimuth)), 0};
  Vec3 up{forward.y * right.z - forward.z * right.y, forward.z * right.x - forward.x * right.z,
          forward.x * right.y - forward.y * right.x};
  up = Scale(up, -1);
  const float c = static_cast<float>(std::cos(roll)), s = static_cast<float>(std::sin(roll));
  const Vec3 rolled_right = Add(Scale(right, c), Scale(up, s));
  const Vec3 rolled_up = Add(Scale(up, c), Scale(right, -s));
  // Over the cube the camera looks at a point above its top rather than at the desk, so that
  // what stands on the cube is in view too; it rises there as it comes close.
  const double lift = 0.07 * Ease(std::clamp(shot.t - 29.5, 0.0, 1.0)) *
                      (1 - Ease(std::clamp(shot.t - 35.5, 0.0, 1.0)));
  const Vec3 target{static_cast<float>(shot.x), static_cast<float>(shot.y),
                    static_cast<float>(lift)};
  return {Add(target, Scale(back, static_cast<float>(shot.distance))), rolled_right, rolled_up,
          forward};
}

// A desk of pale wood, grain and knots, with no two places alike.
Color Desk(double x, double y) {
  const double grain = std::sin(y * 180 + 3 * std::sin(x * 9) + 1.5 * std::sin(x * 23 + y * 7));
  const double blotch = std::sin(x * 31 + std::sin(y * 13)) * std::sin(y * 27 - x * 5);
  const double v = 0.62 + 0.06 * grain + 0.05 * blotch;
  return {static_cast<float>(v * 1.0), static_cast<float>(v * 0.82), static_cast<float>(v * 0.62),
          1};
}

struct Pictures {
  std::vector<Picture> flat;  // Globe, Coloring, Avatar, the net lesson's card, SolarSystem, Mars
  Picture faces[6];           // front right back left top bottom
};

// What the ray from the camera meets first: a picture, the cube, or the desk.
Color Trace(const Pictures& pictures, Vec3 origin, Vec3 direction) {
  // The cube: a box of side s standing on the desk.
  const Placed& cube = kPlaced[kCube];
  const double s = cube.width;
  const double lo[3] = {cube.x - s / 2, cube.y - s / 2, 0},
               hi[3] = {cube.x + s / 2, cube.y + s / 2, s};
  const double o[3] = {origin.x, origin.y, origin.z},
               d[3] = {direction.x, direction.y, direction.z};
  double t_near = -1e9, t_far = 1e9;
  int axis = -1, side = 0;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(d[k]) < 1e-9) {
      if (o[k] < lo[k] || o[k] > hi[k]) t_far = -1;
      continue;
    }
    double t0 = (lo[k] - o[k]) / d[k], t1 = (hi[k] - o[k]) / d[k];
    int entering = -1;  // the low side
    if (t0 > t1) {
      std::swap(t0, t1);
      entering = 1;
    }
    if (t0 > t_near) {
      t_near = t0;
      axis = k;
      side = entering;
    }
    t_far = std::min(t_far, t1);
  }
  if (axis >= 0 && t_near <= t_far && t_near > 0) {
    const double p[3] = {o[0] + d[0] * t_near, o[1] + d[1] * t_near, o[2] + d[2] * t_near};
    const double fx = (p[0] - lo[0]) / s, fy = (p[1] - lo[1]) / s, fz = (p[2] - lo[2]) / s;
    int face = 0;
    double u = 0, v = 0;
    if (axis == 1 && side < 0) face = 0, u = fx, v = 1 - fz;      // front, facing south
    if (axis == 0 && side > 0) face = 1, u = fy, v = 1 - fz;      // right, east
    if (axis == 1 && side > 0) face = 2, u = 1 - fx, v = 1 - fz;  // back, north
    if (axis == 0 && side < 0) face = 3, u = 1 - fy, v = 1 - fz;  // left, west
    if (axis == 2 && side > 0) face = 4, u = fx, v = 1 - fy;      // top
    if (axis == 2 && side < 0) face = 5, u = fx, v = fy;          // bottom
    return pictures.faces[face].Sample(static_cast<float>(u), static_cast<float>(v));
  }
  if (direction.z >= 0) return {0.8f, 0.8f, 0.82f, 1};  // above the horizon: a pale wall
  const double t = -origin.z / direction.z;
  const double x = origin.x + direction.x * t, y = origin.y + direction.y * t;
  for (size_t i = 0; i < pictures.flat.size(); ++i) {
    const Placed& placed = kPlaced[kFlatPlaces[i]];
    const Picture& picture = pictures.flat[i];
    const double width = placed.width, height = width * picture.height / picture.width;
    const double u = (x - placed.x) / width + 0.5, v = 0.5 - (y - placed.y) / height;
    if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
      return picture.Sample(static_cast<float>(u), static_cast<float>(v));
    }
  }
  return Desk(x, y);
}

// The coloring page as a pupil might have coloured it: crayon over the map, taken from the
// real earth's colours, laid over the print so that its lines still show through.
Picture ColouredIn(const Picture& page, const Picture& earth) {
  Picture coloured = page;
  const MapWindow map = ColoringMapWindow();
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const float u = (x + 0.5f) / page.width, v = (y + 0.5f) / page.height;
      const float mu = (u - map.x) / map.width, mv = (v - map.y) / map.height;
      if (mu < 0 || mu > 1 || mv < 0 || mv > 1) continue;
      const Color c = earth.Sample(mu, mv);
      const bool sea = c.b > c.r * 1.3f && c.b > c.g * 1.1f;
      Color crayon =
          sea ? Color{0.45f, 0.68f, 0.95f, 1}
              : Color{std::min(1.f, c.r * 1.6f + 0.15f), std::min(1.f, c.g * 1.6f + 0.2f),
                      std::min(1.f, c.b * 1.4f + 0.1f), 1};
      std::uint8_t* pixel = coloured.At(x, y);
      const float weights[3] = {crayon.r, crayon.g, crayon.b};
      for (int k = 0; k < 3; ++k) {
        const float light = 0.3f + 0.7f * weights[k];  // crayon is never quite opaque
        pixel[k] = static_cast<std::uint8_t>(pixel[k] * light);
      }
    }
  }
  return coloured;
}

Picture Frame(const Pictures& pictures, double t, std::mt19937& random) {
  const Camera camera = CameraOf(ShotAt(t));
  Picture frame(kWidth, kHeight);
  std::uniform_int_distribution<int> noise(-3, 3);
  for (int py = 0; py < kHeight; ++py) {
    for (int px = 0; px < kWidth; ++px) {
      const float dx = static_cast<float>((px + 0.5 - kWidth / 2.0) / kFocal);
      const float dy = static_cast<float>((kHeight / 2.0 - py - 0.5) / kFocal);
      const Vec3 direction =
          Add(camera.forward, Add(Scale(camera.right, dx), Scale(camera.up, dy)));
      const Color c = Trace(pictures, camera.position, direction);
      std::uint8_t* out = frame.At(px, py);
      const int n = noise(random);
      out[0] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(c.r * 255) + n, 0, 255));
      out[1] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(c.g * 255) + n, 0, 255));
      out[2] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(c.b * 255) + n, 0, 255));
      out[3] = 255;
    }
  }
  return frame;
}

std::string Timeline() {
  Json stretches = Json::array();
  for (const Stretch& s : kInView) {
    stretches.push_back({{"from", s.from}, {"to", s.to}, {"target", s.target}});
  }
  return Json{{"seconds", kLength}, {"fps", kFps}, {"in_view", stretches}}.dump(2);
}

Result<> BakeVideo(const Folders& folders, const std::string& target) {
  Pictures pictures;
  for (const char* name :
       {"Globe", "Coloring", "Avatar", "LessonJingWeiWang", "SolarSystem", "Mars"}) {
    auto picture = ReadPicture(folders.Resource(fmt::format("Textures/AR/{}.png", name)));
    if (!picture) return Failure{picture.error()};
    pictures.flat.push_back(std::move(*picture));
  }
  auto earth = ReadPicture(folders.Package(kDayEarthSource));
  if (!earth) return Failure{earth.error()};
  pictures.flat[1] = ColouredIn(pictures.flat[1], *earth);
  for (int i = 0; i < 6; ++i) {
    auto face = ReadPicture(folders.Resource(fmt::format("Textures/AR/Cube_{}.png", i + 1)));
    if (!face) return Failure{face.error()};
    pictures.faces[i] = std::move(*face);
  }
  const std::string work = folders.Part("ar-sample");
  MakeFolders(work);
  std::mt19937 random(5);
  const int frames = static_cast<int>(kLength * kFps);
  for (int i = 0; i < frames; ++i) {
    const Picture frame = Frame(pictures, static_cast<double>(i) / kFps, random);
    if (auto written = WriteJpeg(fmt::format("{}/{:04}.jpg", work, i), frame, 90); !written) {
      return written;
    }
  }
  MakeFolders(ParentFolder(target));
  auto encoded = RunProgram({"ffmpeg",     "-v",
                             "error",      "-y",
                             "-framerate", std::to_string(kFps),
                             "-i",         work + "/%04d.jpg",
                             "-pix_fmt",   "yuv420p",
                             "-c:v",       "libx264",
                             "-preset",    "veryfast",
                             "-crf",       "20",
                             "-g",         "25",
                             "-movflags",  "+faststart",
                             target});
  if (!encoded) return Failure{target + ": " + encoded.error()};
  return WriteFile(WithoutExtension(target) + ".json", Timeline());
}

}  // namespace

Stage ArSampleVideoStage() {
  return {
      .name = "AR sample video",
      .version = 13,
      .phase = 1,  // after the target pictures
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<std::string> inputs = {folders.Package(kDayEarthSource)};
        for (const TargetArt& art : TargetArts()) {
          inputs.push_back(folders.Resource("Textures/AR/" + art.name + ".png"));
        }
        const std::string target = folders.out + "/ar/sample.mp4";
        return std::vector<Task>{{
            .name = "sample.mp4",
            .inputs = inputs,
            .outputs = {target, folders.out + "/ar/sample.json"},
            .run = [folders, target] { return BakeVideo(folders, target); },
        }};
      },
  };
}

}  // namespace geo::bake
