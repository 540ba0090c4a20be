#include "quiz/show/stage/stage_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/math/vector.h"
#include "platform/picture/picture.h"

namespace geo::QA {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color Blend(Color a, Color b, float t) { return Mix(a, b, std::clamp(t, 0.f, 1.f)); }

// Adds light over a pixel, as a lamp does.
void Glow(Picture& picture, int x, int y, Color colour, float amount) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || amount <= 0) return;
  const Color was = picture.Get(x, y);
  picture.Set(x, y,
              {std::min(1.f, was.r + colour.r * amount), std::min(1.f, was.g + colour.g * amount),
               std::min(1.f, was.b + colour.b * amount), was.a});
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.f, 1.f);
  return glm::length(p - (a + ab * t));
}

// A stroke along the points, `width` pixels wide, with a soft edge one pixel wide.
void Stroke(Picture& picture, const std::vector<Vec2>& points, float width, Color colour) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      float nearest = 1e9f;
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        nearest = std::min(nearest, SegmentDistance(p, points[i], points[i + 1]));
      }
      const float cover = std::clamp(width / 2 - nearest + 0.5f, 0.f, 1.f);
      if (cover > 0) picture.Set(x, y, Blend(picture.Get(x, y), colour, cover));
    }
  }
}

// Points on an arc about the centre, angles in degrees clockwise from straight up.
void Arc(std::vector<Vec2>& points, Vec2 centre, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = (from + (to - from) * static_cast<float>(i) / steps) * kPi / 180;
    points.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * radius);
  }
}

// The numeral's strokes in a box of `size` pixels from its top left corner.
std::vector<std::vector<Vec2>> Numeral(int place, Vec2 at, float size) {
  const auto P = [&](float x, float y) { return at + Vec2(x, y) * size; };
  std::vector<std::vector<Vec2>> strokes;
  if (place == 1) {
    strokes.push_back({P(0.32f, 0.28f), P(0.52f, 0.12f), P(0.52f, 0.88f)});
    strokes.push_back({P(0.34f, 0.88f), P(0.70f, 0.88f)});
  } else if (place == 2) {
    std::vector<Vec2> s;
    Arc(s, P(0.5f, 0.34f), 0.22f * size, -70, 120, 16);
    s.push_back(P(0.28f, 0.88f));
    s.push_back(P(0.74f, 0.88f));
    strokes.push_back(s);
  } else {
    std::vector<Vec2> top, bottom;
    Arc(top, P(0.5f, 0.31f), 0.19f * size, -60, 180, 16);
    Arc(bottom, P(0.5f, 0.67f), 0.22f * size, 0, 240, 18);
    strokes.push_back(top);
    strokes.push_back(bottom);
  }
  return strokes;
}

}  // namespace

std::shared_ptr<const Picture> ScoreBarPicture() {
  constexpr int kWidth = 32, kHeight = 256;
  auto picture = std::make_shared<Picture>(kWidth, kHeight);
  const Color glass = Color::Hex(0x10264A, 0.85f), low = Color::Hex(0xFF9A1F),
              high = Color::Hex(0xFFE27A);
  for (int y = 0; y < kHeight; ++y) {
    const float v = (y + 0.5f) / kHeight;  // 0 at the top row
    for (int x = 0; x < kWidth; ++x) {
      const float across = std::abs((x + 0.5f) / kWidth - 0.5f) * 2;  // 0 in the middle
      Color colour = v >= 0.5f ? Blend(high, low, (v - 0.5f) * 2) : glass;
      // A bright core down the middle, darker edges: it reads as a tube.
      const float shade = 1 - 0.35f * across * across;
      colour = {colour.r * shade, colour.g * shade, colour.b * shade, colour.a};
      picture->Set(x, y, colour);
    }
  }
  return picture;
}

std::shared_ptr<const Picture> FloorPicture() {
  constexpr int kSide = 512;
  auto picture = std::make_shared<Picture>(kSide, kSide);
  const Color centre = Color::Hex(0x1D4A8A), edge = Color::Hex(0x081328);
  const Color ring = Color::Hex(0x5FB8FF), gold = Color::Hex(0xFFC43D);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 p{(x + 0.5f) / kSide * 2 - 1, (y + 0.5f) / kSide * 2 - 1};
      const float r = glm::length(p);
      Color colour = Blend(centre, edge, r);
      picture->Set(x, y, colour);
      // Rings at fixed radii, the outer one gold, and rays between them.
      for (float at : {0.32f, 0.55f, 0.78f}) {
        Glow(*picture, x, y, ring, 0.55f * std::exp(-std::pow((r - at) * 90, 2.f)));
      }
      Glow(*picture, x, y, gold, 0.8f * std::exp(-std::pow((r - 0.94f) * 70, 2.f)));
      const float angle = std::atan2(p.y, p.x);
      const float ray = std::abs(std::sin(angle * 12));
      if (r > 0.34f && r < 0.76f) Glow(*picture, x, y, ring, 0.12f * std::pow(ray, 40.f));
    }
  }
  return picture;
}

std::shared_ptr<const Picture> BackdropPicture() {
  constexpr int kWidth = 1024, kHeight = 256;
  auto picture = std::make_shared<Picture>(kWidth, kHeight);
  const Color top = Color::Hex(0x0A1630), bottom = Color::Hex(0x1B3F78);
  const Color lamp = Color::Hex(0x8FD0FF), horizon = Color::Hex(0x4FA3FF);
  for (int y = 0; y < kHeight; ++y) {
    const float v = (y + 0.5f) / kHeight;  // 0 at the top
    for (int x = 0; x < kWidth; ++x) picture->Set(x, y, Blend(top, bottom, v));
  }
  // A horizon of light low on the wall and rows of lamps above it.
  for (int y = 0; y < kHeight; ++y) {
    const float v = (y + 0.5f) / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      Glow(*picture, x, y, horizon, 0.6f * std::exp(-std::pow((v - 0.8f) * 14, 2.f)));
    }
  }
  constexpr int kSpacing = 16;
  for (int row = 1; row * kSpacing < kHeight * 0.7f; ++row) {
    for (int column = 0; column * kSpacing < kWidth; ++column) {
      const int cx = column * kSpacing + (row % 2) * kSpacing / 2, cy = row * kSpacing;
      // Lamps fade towards the top and pulse in a slow wave across the wall.
      const float strength = 0.25f + 0.45f * (0.5f + 0.5f * std::sin(column * 0.35f + row));
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          const float d = std::sqrt(float(dx * dx + dy * dy));
          Glow(*picture, cx + dx, cy + dy, lamp,
               strength * std::clamp(2.2f - d, 0.f, 1.f) * (0.3f + cy / float(kHeight)));
        }
      }
    }
  }
  return picture;
}

std::shared_ptr<const Picture> PodiumFrontPicture(int place, Color colour) {
  constexpr int kSide = 192;
  auto picture = std::make_shared<Picture>(kSide, kSide, Color::Hex(0x16335F));
  const Color deep = Color::Hex(0x0E2447);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      picture->Set(x, y, Blend(Color::Hex(0x1E4680), deep, (y + 0.5f) / kSide));
    }
  }
  // A frame in the place's colour, and the numeral.
  const float m = 10, s = kSide - 10;
  Stroke(*picture, {{m, m}, {s, m}, {s, s}, {m, s}, {m, m}}, 6, colour);
  for (const auto& stroke : Numeral(place, {kSide * 0.2f, kSide * 0.12f}, kSide * 0.62f)) {
    Stroke(*picture, stroke, kSide * 0.11f, colour);
  }
  return picture;
}

}  // namespace geo::QA
