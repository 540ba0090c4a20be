/*
 * Resizes, crops and samples RGBA pictures held in memory. The bytes keep straight alpha, but
 * averaging happens on premultiplied floats: Load multiplies colour by alpha, the weighted sums
 * run, and Store or ToColor divides it out again. Resized works one axis at a time, first
 * ResizeRows and then ResizeColumns, each following a table of taps that names source pixels and
 * their weights. Get, Set and Cropped do no averaging and leave alpha straight.
 */
#include "platform/picture/picture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace geo {
namespace {

using Premultiplied = std::array<float, 4>;  // r·a, g·a, b·a, a; each 0..1

Premultiplied Load(const std::uint8_t* pixel) {
  const float a = pixel[3] / 255.f;
  return {pixel[0] / 255.f * a, pixel[1] / 255.f * a, pixel[2] / 255.f * a, a};
}

// Zero alpha stores zero colour, since there is nothing to divide by; the colour of a fully
// transparent pixel was already lost in Load.
void Store(const Premultiplied& value, std::uint8_t* pixel) {
  const float a = value[3];
  for (int c = 0; c < 3; ++c) pixel[c] = a > 0 ? ToByte(value[c] / a) : 0;
  pixel[3] = ToByte(a);
}

Color ToColor(const Premultiplied& value) {
  const float a = value[3];
  if (a <= 0) return Color::Clear();
  return {value[0] / a, value[1] / a, value[2] / a, a};
}

// How the pixels of one axis of the result draw on those of the source.
struct Tap {
  int source;
  float weight;
};
using Taps = std::vector<std::vector<Tap>>;

// Each result pixel averages the stretch of source it covers, partly covered pixels in part.
Taps BoxTaps(int from, int to) {
  // The weights of one result pixel add up to 1. From 5 to 2 the step is 2.5: pixel 0 covers
  // 0..2.5 and takes sources 0, 1, 2 with weights 0.4, 0.4, 0.2; pixel 1 takes 2, 3, 4 with 0.2,
  // 0.4, 0.4.
  Taps taps(to);
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    // Rounding can put the last end slightly past from, so s < from keeps the taps inside the
    // source.
    for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
      const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
      if (covered > 0) taps[i].push_back({s, static_cast<float>(covered / step)});
    }
  }
  return taps;
}

// Pixel centres line up: result pixel i sits at source (i + 0.5) · from / to - 0.5.
Taps LinearTaps(int from, int to) {
  Taps taps(to);
  for (int i = 0; i < to; ++i) {
    // From 2 to 4 the centres are -0.25, 0.25, 0.75 and 1.25; clamping turns the outer two into 0
    // and 1, so the edges repeat the border pixel instead of reading outside.
    const double centre = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
    const int first = static_cast<int>(centre);
    const float t = static_cast<float>(centre - first);
    taps[i].push_back({first, 1 - t});
    if (t > 0) taps[i].push_back({std::min(first + 1, from - 1), t});
  }
  return taps;
}

// Equal sizes go to LinearTaps, where each centre falls on a whole pixel and gives one tap of
// weight 1.
Taps TapsFor(int from, int to) { return to < from ? BoxTaps(from, to) : LinearTaps(from, to); }

// Pixels as premultiplied floats, row by row.
struct Plane {
  int width = 0, height = 0;
  std::vector<Premultiplied> pixels;
  Premultiplied& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads the bytes straight away, so that no full-size copy in floats is ever made.
Plane ResizeRows(const Picture& source, int width) {
  const Taps taps = TapsFor(source.width, width);
  Plane result{width, source.height, std::vector<Premultiplied>(size_t(width) * source.height)};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied sum{};
      for (const Tap& tap : taps[x]) {
        const Premultiplied pixel = Load(source.At(tap.source, y));
        for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * tap.weight;
      }
      result.at(x, y) = sum;
    }
  }
  return result;
}

Plane ResizeColumns(Plane& source, int height) {
  const Taps taps = TapsFor(source.height, height);
  Plane result{source.width, height, std::vector<Premultiplied>(size_t(source.width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      Premultiplied sum{};
      for (const Tap& tap : taps[y]) {
        const Premultiplied& pixel = source.at(x, tap.source);
        for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * tap.weight;
      }
      result.at(x, y) = sum;
    }
  }
  return result;
}

}  // namespace

Picture::Picture(int width, int height, Color fill) : width(width), height(height) {
  assert(width >= 0 && height >= 0);
  const std::uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = pixel[i % 4];
}

Color Picture::Get(int x, int y) const {
  // The clamps below need a width and height of at least 1.
  if (empty()) return Color::Clear();
  const std::uint8_t* pixel = At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Picture::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* pixel = At(x, y);
  pixel[0] = ToByte(color.r), pixel[1] = ToByte(color.g), pixel[2] = ToByte(color.b);
  pixel[3] = ToByte(color.a);
}

Color Picture::Sample(float u, float v) const {
  if (empty()) return Color::Clear();
  // Pixel centres lie at half positions: with width 4, u = 0.5 gives x = 1.5, halfway between
  // pixels 1 and 2.
  const float x = std::clamp(u * width - 0.5f, 0.f, width - 1.f);
  const float y = std::clamp(v * height - 0.5f, 0.f, height - 1.f);
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float tx = x - x0, ty = y - y0;
  const Premultiplied p00 = Load(At(x0, y0)), p10 = Load(At(x1, y0));
  const Premultiplied p01 = Load(At(x0, y1)), p11 = Load(At(x1, y1));
  Premultiplied mixed;
  for (int c = 0; c < 4; ++c) {
    const float top = p00[c] + (p10[c] - p00[c]) * tx;
    const float bottom = p01[c] + (p11[c] - p01[c]) * tx;
    mixed[c] = top + (bottom - top) * ty;
  }
  return ToColor(mixed);
}

Picture Resized(const Picture& source, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (source.empty()) return Picture(width, height);
  // A plain copy keeps every byte, including colour under zero alpha, which Load and Store would
  // drop.
  if (width == source.width && height == source.height) return source;

  Plane plane = ResizeRows(source, width);
  // Columns run only when the height changes; ResizeRows has to run either way, as it makes the
  // Plane.
  if (height != plane.height) plane = ResizeColumns(plane, height);

  Picture result(width, height);
  for (size_t i = 0; i < plane.pixels.size(); ++i) Store(plane.pixels[i], &result.rgba[i * 4]);
  return result;
}

Picture Cropped(const Picture& source, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Picture result(width, height);
  // left and right are source columns. With x = -2, width 5 and a source 10 wide they are 0 and 3,
  // and the three pixels land in result columns 2 to 4.
  const int left = std::max(x, 0), right = std::min(x + width, source.width);
  if (left >= right) return result;
  for (int row = std::max(y, 0); row < std::min(y + height, source.height); ++row)
    std::copy(source.At(left, row), source.At(left, row) + (right - left) * 4,
              result.At(left - x, row - y));
  return result;
}

}  // namespace geo
