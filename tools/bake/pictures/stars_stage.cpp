/*
 * Bakes one star catalogue into two outputs: a compact JSON list of the stars and a 4096 × 2048
 * sky picture. The catalogue is read once, so both outputs hold the same stars and colours. For
 * the picture, the galactic glow and then the stars are summed as floats in one light buffer,
 * which becomes bytes at the very end, so overlapping light adds up before it is rounded.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numbers>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/pictures/star_colors.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kSource = "d3-celestial/data/stars.6.json";
constexpr int kWidth = 4096, kHeight = 2048;
constexpr double kDegree = std::numbers::pi / 180;

struct Star {
  double ra, dec, mag;  // degrees, ra −180..180 and dec −90..90; visual magnitude
  Color color;
};

Result<std::vector<Star>> ReadStars(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  // With exceptions off, broken JSON comes back as a discarded value, which the next line turns
  // into a Failure.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.contains("features")) return Failure{path + ": not GeoJSON"};
  std::vector<Star> stars;
  for (const auto& feature : json["features"]) {
    const auto& where = feature["geometry"]["coordinates"];
    const auto& properties = feature["properties"];
    if (!where.is_array() || where.size() < 2 || !properties["mag"].is_number()) continue;
    // The colour index comes as text ("0.911"), and is missing for a few stars: those are white.
    const auto& bv = properties["bv"];
    // 0.6 comes out at about 5970 K, roughly (1, 0.96, 0.93): white with a trace of warmth.
    double index = 0.6;
    if (bv.is_number()) index = bv.get<double>();
    if (bv.is_string()) index = std::strtod(bv.get<std::string>().c_str(), nullptr);
    stars.push_back({where[0].get<double>(), where[1].get<double>(),
                     properties["mag"].get<double>(), StarColorFromBv(index)});
  }
  return stars;
}

// The fields have no names, so a reader depends on this order: ra, dec, magnitude, red, green,
// blue. No stars give "[]".
std::string StarsJson(const std::vector<Star>& stars) {
  std::string text = "[";
  for (const auto& s : stars) {
    if (text.size() > 1) text += ',';
    text += fmt::format("[{:.4f},{:.4f},{:.2f},{:.3f},{:.3f},{:.3f}]", s.ra, s.dec, s.mag,
                        s.color.r, s.color.g, s.color.b);
  }
  return text + "]";
}

// Smooth value noise in 0..1 on a grid of `cells` per unit, wrapping every `period` cells in x.
float Noise(double x, double y, int period) {
  const auto hash = [period](int i, int j) {
    // The double modulo wraps negative cells too: with a period of 24, cell −1 becomes 23 and cell
    // 24 becomes 0. Rows are not wrapped.
    std::uint32_t h = static_cast<std::uint32_t>(((i % period) + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>(j) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.f;
  };
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const float fx = static_cast<float>(x - i), fy = static_cast<float>(y - j);
  // The smoothstep weights are flat at both ends of a cell, so the grid lines do not show as
  // creases.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * sx;
  const float bottom = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Clumps and dark lanes for the glow: three octaves over the picture, 0.3..1.
float Clumps(int x, int y) {
  float sum = 0, weight = 0;
  // The cells, 24, 48 and 96 across, are about 171, 85 and 43 pixels wide. The same number is the
  // noise's period, so the right edge of the picture meets the left.
  for (int octave = 0, cells = 24; octave < 3; ++octave, cells *= 2) {
    const double scale = double(cells) / kWidth;
    const float w = 1.f / (1 << octave);
    sum += w * Noise(x * scale, y * scale, cells);
    weight += w;
  }
  return 0.3f + 0.7f * sum / weight;
}

// A faint glow along the galactic plane, brighter towards the centre in Sagittarius.
float MilkyWay(double ra, double dec) {
  // Takes radians, unlike Star, which holds degrees. The pole is the north galactic pole, so sin_b
  // is the sine of the galactic latitude; to_centre is the cosine of the angle to the galactic
  // centre.
  const double pole_ra = 192.85948 * kDegree, pole_dec = 27.12825 * kDegree;
  const double centre_ra = 266.405 * kDegree, centre_dec = -28.936 * kDegree;
  const double sin_b = std::sin(dec) * std::sin(pole_dec) +
                       std::cos(dec) * std::cos(pole_dec) * std::cos(ra - pole_ra);
  const double to_centre = std::sin(dec) * std::sin(centre_dec) +
                           std::cos(dec) * std::cos(centre_dec) * std::cos(ra - centre_ra);
  // Rounding can push the sine a hair past 1, where asin would give NaN.
  const double b = std::asin(std::clamp(sin_b, -1.0, 1.0)) / kDegree;
  const double band = std::exp(-b * b / (2 * 7.0 * 7.0));
  // The band falls to 0.61 of its height 7° off the plane. Along the plane the factor is 1 at the
  // centre, 0.43 at 90° from it and 0.35 opposite.
  return static_cast<float>(band * (0.35 + 0.65 * std::pow((1 + to_centre) / 2, 3)));
}

Picture Backdrop(const std::vector<Star>& stars) {
  std::vector<float> light(static_cast<size_t>(kWidth) * kHeight * 3, 0);
  for (int y = 0; y < kHeight; ++y) {
    // Rows run from north to south and columns from ra −180° to 180°, sampled at pixel centres.
    // The star positions below use the same mapping.
    const double dec = (90 - (y + 0.5) * 180 / kHeight) * kDegree;
    for (int x = 0; x < kWidth; ++x) {
      const double ra = ((x + 0.5) * 360 / kWidth - 180) * kDegree;
      const float band = MilkyWay(ra, dec);
      // Below 0.01 the glow would be under 0.0008, less than one step of a byte, so the noise is
      // skipped; that holds from about 21° off the plane.
      const float glow = band > 0.01f ? 0.08f * band * Clumps(x, y) : 0;
      float* p = &light[(static_cast<size_t>(y) * kWidth + x) * 3];
      p[0] += glow * 0.80f;
      p[1] += glow * 0.85f;
      p[2] += glow * 1.0f;
    }
  }
  for (const auto& star : stars) {
    // Magnitude 6 is a faint speck (σ 0.55 px); Sirius (−1.46) a soft disc (σ 2.9 px).
    const double brightness = std::clamp(0.22 + (6.0 - star.mag) * 0.16, 0.1, 1.0);
    // Brightness reaches its limit of 1 near magnitude 1.1; stars brighter than that differ by
    // size alone.
    const double sigma = 0.55 + std::max(0.0, 5.0 - star.mag) * 0.36;
    // This projection widens things by 1 / cos(dec): a star at 60° is drawn twice as wide as it is
    // high. The floor of 0.12 stops the widening at about 8.3 times, near 83°.
    const double stretch = 1 / std::max(0.12, std::cos(star.dec * kDegree));  // toward the poles
    const double cx = (star.ra + 180) / 360 * kWidth, cy = (90 - star.dec) / 180 * kHeight;
    // At three sigma the light is down to about 1% of its peak, so cutting it off there leaves no
    // visible rim.
    const int reach_y = static_cast<int>(std::ceil(sigma * 3)) + 1;
    const int reach_x = static_cast<int>(std::ceil(sigma * 3 * stretch)) + 1;
    for (int y = static_cast<int>(cy) - reach_y; y <= static_cast<int>(cy) + reach_y; ++y) {
      if (y < 0 || y >= kHeight) continue;
      for (int i = static_cast<int>(cx) - reach_x; i <= static_cast<int>(cx) + reach_x; ++i) {
        const int x = (i % kWidth + kWidth) % kWidth;  // wraps at ra ±180°
        // The distance uses the unwrapped i, not x; otherwise a star at the seam would lose the
        // half that falls on the other side.
        const double dx = (i + 0.5 - cx) / stretch, dy = y + 0.5 - cy;
        const float f =
            static_cast<float>(brightness * std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma)));
        float* p = &light[(static_cast<size_t>(y) * kWidth + x) * 3];
        p[0] += f * star.color.r;
        p[1] += f * star.color.g;
        p[2] += f * star.color.b;
      }
    }
  }
  Picture picture = BlankPicture(kWidth, kHeight);
  for (size_t i = 0, n = static_cast<size_t>(kWidth) * kHeight; i < n; ++i) {
    for (int c = 0; c < 3; ++c) picture.rgba[i * 4 + c] = ToByte(light[i * 3 + c]);
    picture.rgba[i * 4 + 3] = 255;
  }
  return picture;
}

Result<> BakeStars(const std::string& source, const std::string& data_path,
                   const std::string& picture_path) {
  auto stars = ReadStars(source);
  if (!stars) return Failure{stars.error()};
  // Checked before anything is written, so a truncated catalogue leaves both outputs as they were.
  if (stars->size() < 1000) return Failure{source + ": too few stars"};
  if (auto written = WriteFile(data_path, StarsJson(*stars)); !written) return written;
  return WriteJpeg(picture_path, Backdrop(*stars), 90);
}

}  // namespace

Stage StarsStage() {
  return {
      .name = "stars",
      .version = 3,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string source = folders.Package(kSource);
        const std::string data = folders.Resource("Data/Stars.json");
        const std::string picture = folders.Resource("Textures/Sky/Stars.jpg");
        // The task copies the three paths, as these locals are gone by the time it runs.
        return std::vector<Task>{{
            .name = "Stars",
            .inputs = {source},
            .outputs = {data, picture},
            .run = [=] { return BakeStars(source, data, picture); },
        }};
      },
  };
}

}  // namespace geo::bake
