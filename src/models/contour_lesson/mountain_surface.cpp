#include "models/contour_lesson/mountain_surface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/render/mesh_shapes.h"

namespace geo::mountain {
namespace {

float Bump(Vec2 p, Vec2 centre, float sigma) {
  const Vec2 d = p - centre;
  return std::exp(-glm::dot(d, d) / (2 * sigma * sigma));
}

float SmoothStep01(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Distance from p to the segment a-b, and where along it (0..1) the nearest point lies.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float* along = nullptr) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  if (along) *along = t;
  return glm::length(p - (a + ab * t));
}

float PathDistance(Vec2 p, const std::vector<Vec2>& path) {
  if (path.size() == 1) return glm::length(p - path[0]);
  float best = 1e9f;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    best = std::min(best, SegmentDistance(p, path[i], path[i + 1]));
  }
  return best;
}

// The shape's pieces, in world units over the square.
constexpr Vec2 kSummit{-0.3f, -0.05f}, kSecondPeak{0.5f, 0.3f};
constexpr Vec2 kRidgeFrom{-0.36f, -0.14f}, kRidgeTo{-0.82f, -0.72f};
constexpr Vec2 kValleyFrom{0.16f, -0.12f}, kValleyTo{0.4f, -0.86f};
constexpr float kCliffZ = 0.4f, kCliffFromX = -0.74f, kCliffToX = -0.04f;

}  // namespace

float Height(float x, float z) {
  const Vec2 p{x, z};
  float h = 1520 * Bump(p, kSummit, 0.38f) + 1160 * Bump(p, kSecondPeak, 0.24f);
  // A spur running south-west from the summit, lower as it goes: the ridge.
  float along = 0;
  const float ridge = SegmentDistance(p, kRidgeFrom, kRidgeTo, &along);
  h += 430 * (1 - 0.6f * along) * std::exp(-ridge * ridge / (2 * 0.085f * 0.085f));
  // A trench cut from below the saddle down to the south: the valley.
  const float valley = SegmentDistance(p, kValleyFrom, kValleyTo, &along);
  h -= 300 * SmoothStep01(along * 6) * std::exp(-valley * valley / (2 * 0.07f * 0.07f));
  // North of the summit the ground drops by a wall: the cliff, where the lines crowd together.
  const float across =
      SmoothStep01((x - kCliffFromX) / 0.12f) * SmoothStep01((kCliffToX - x) / 0.12f);
  h -= 420 * across * SmoothStep01((z - kCliffZ) / 0.045f);
  // Down to the plain at the square's edge.
  const float edge = 1 - std::max(std::abs(x), std::abs(z)) / kHalf;
  h *= SmoothStep01(edge / 0.2f);
  return std::max(h, 0.f);
}

Vec2 SummitPlace() {
  // Climb from the summit's centre on a fine grid: the ridge's tail moves the top a little.
  Vec2 best = kSummit;
  float top = Height(best.x, best.y);
  for (float step = 0.02f; step > 0.0005f; step /= 2) {
    bool moved = true;
    while (moved) {
      moved = false;
      for (const Vec2 d : {Vec2(step, 0), Vec2(-step, 0), Vec2(0, step), Vec2(0, -step)}) {
        const float h = Height(best.x + d.x, best.y + d.y);
        if (h > top) top = h, best += d, moved = true;
      }
    }
  }
  return best;
}

Vec2 SaddlePlace() {
  // Along the line between the peaks, the highest ground across it at each step; the saddle is
  // where that is lowest.
  const Vec2 a = SummitPlace(), b = kSecondPeak;
  const Vec2 along = glm::normalize(b - a);
  const Vec2 side{-along.y, along.x};
  Vec2 saddle = (a + b) * 0.5f;
  float lowest = 1e9f;
  for (int i = 10; i <= 90; ++i) {
    const Vec2 at = a + (b - a) * (i / 100.f);
    Vec2 high = at;
    float top = -1;
    for (int k = -30; k <= 30; ++k) {
      const Vec2 p = at + side * (k * 0.01f);
      if (const float h = Height(p.x, p.y); h > top) top = h, high = p;
    }
    if (top < lowest) lowest = top, saddle = high;
  }
  return saddle;
}

const std::vector<Feature>& Features() {
  static const std::vector<Feature> features = {
      {"summit", "山顶", {SummitPlace()}, 0.11f},
      {"ridge", "山脊", {kRidgeFrom + (kRidgeTo - kRidgeFrom) * 0.25f, kRidgeTo}, 0.07f},
      {"valley", "山谷", {kValleyFrom + (kValleyTo - kValleyFrom) * 0.2f, kValleyTo}, 0.06f},
      {"saddle", "鞍部", {SaddlePlace()}, 0.1f},
      {"cliff",
       "陡崖",
       {{kCliffFromX + 0.14f, kCliffZ + 0.02f}, {kCliffToX - 0.14f, kCliffZ + 0.02f}},
       0.05f},
  };
  return features;
}

HeightGrid SampleHeights(int cells) {
  HeightGrid grid;
  grid.cells = cells;
  grid.metres.resize(static_cast<size_t>(cells + 1) * (cells + 1));
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const Vec2 p = grid.Place(static_cast<float>(i), static_cast<float>(j));
      grid.metres[static_cast<size_t>(j) * (cells + 1) + i] = Height(p.x, p.y);
    }
  }
  return grid;
}

namespace {

// Cell edges by number: the edge from grid point (i, j) along x is 2 k, along z 2 k + 1, with
// k = j (cells + 1) + i. Two cells share each inner edge, so its crossing is found once.
struct Tracer {
  const HeightGrid& grid;
  float level;
  std::unordered_map<int, Vec2> crossings;

  bool Inside(int i, int j) const { return grid.At(i, j) >= level; }
  int AlongX(int i, int j) const { return 2 * (j * (grid.cells + 1) + i); }
  int AlongZ(int i, int j) const { return 2 * (j * (grid.cells + 1) + i) + 1; }

  void Cross(int edge) {
    if (crossings.contains(edge)) return;
    const int k = edge / 2, i = k % (grid.cells + 1), j = k / (grid.cells + 1);
    const int i2 = edge % 2 == 0 ? i + 1 : i, j2 = edge % 2 == 0 ? j : j + 1;
    const float a = grid.At(i, j), b = grid.At(i2, j2);
    const float t = std::clamp((level - a) / (b - a), 0.f, 1.f);
    crossings[edge] = grid.Place(i + (i2 - i) * t, j + (j2 - j) * t);
  }
};

}  // namespace

std::vector<ContourLine> TraceContours(const HeightGrid& grid, float interval) {
  std::vector<ContourLine> lines;
  if (grid.cells <= 0 || interval <= 0) return lines;
  const float top = *std::max_element(grid.metres.begin(), grid.metres.end());
  for (float level = interval; level < top; level += interval) {
    Tracer tracer{grid, level, {}};
    std::vector<std::pair<int, int>> segments;  // edge to edge
    for (int j = 0; j < grid.cells; ++j) {
      for (int i = 0; i < grid.cells; ++i) {
        const bool bl = tracer.Inside(i, j), br = tracer.Inside(i + 1, j),
                   tr = tracer.Inside(i + 1, j + 1), tl = tracer.Inside(i, j + 1);
        const int bottom = tracer.AlongX(i, j), top_edge = tracer.AlongX(i, j + 1),
                  left = tracer.AlongZ(i, j), right = tracer.AlongZ(i + 1, j);
        std::vector<int> crossed;
        if (bl != br) crossed.push_back(bottom);
        if (br != tr) crossed.push_back(right);
        if (tr != tl) crossed.push_back(top_edge);
        if (tl != bl) crossed.push_back(left);
        for (int edge : crossed) tracer.Cross(edge);
        if (crossed.size() == 2) {
          segments.push_back({crossed[0], crossed[1]});
        } else if (crossed.size() == 4) {
          // Two corners across from each other are above: the cell's middle decides whether
          // they join.
          const float middle =
              (grid.At(i, j) + grid.At(i + 1, j) + grid.At(i + 1, j + 1) + grid.At(i, j + 1)) / 4;
          const bool joined = middle >= level;
          if (joined == bl) {  // cut off the corners below: br and tl
            segments.push_back({bottom, right});
            segments.push_back({left, top_edge});
          } else {  // cut off bl and tr
            segments.push_back({left, bottom});
            segments.push_back({right, top_edge});
          }
        }
      }
    }
    // Join the segments that share an edge into lines.
    std::unordered_map<int, std::vector<int>> at_edge;
    for (size_t s = 0; s < segments.size(); ++s) {
      at_edge[segments[s].first].push_back(static_cast<int>(s));
      at_edge[segments[s].second].push_back(static_cast<int>(s));
    }
    std::vector<bool> used(segments.size(), false);
    const auto next = [&](int edge, int from) {
      for (int s : at_edge[edge]) {
        if (s != from && !used[s]) return s;
      }
      return -1;
    };
    for (size_t first = 0; first < segments.size(); ++first) {
      if (used[first]) continue;
      used[first] = true;
      std::vector<int> edges = {segments[first].first, segments[first].second};
      // Forwards from the second end, then backwards from the first.
      for (int s = next(edges.back(), static_cast<int>(first)); s >= 0; s = next(edges.back(), s)) {
        used[s] = true;
        edges.push_back(segments[s].first == edges.back() ? segments[s].second : segments[s].first);
      }
      const bool closed = edges.front() == edges.back();
      if (!closed) {
        std::vector<int> before;
        int at = edges.front();
        for (int s = next(at, static_cast<int>(first)); s >= 0; s = next(at, s)) {
          used[s] = true;
          at = segments[s].first == at ? segments[s].second : segments[s].first;
          before.push_back(at);
        }
        edges.insert(edges.begin(), before.rbegin(), before.rend());
      }
      ContourLine line{level, {}, closed};
      for (size_t k = 0; k + (closed ? 1 : 0) < edges.size(); ++k) {
        line.points.push_back(tracer.crossings[edges[k]]);
      }
      if (line.points.size() >= 2) lines.push_back(std::move(line));
    }
  }
  return lines;
}

Color HeightColour(float metres) {
  struct Stop {
    float metres;
    Color colour;
  };
  // Deep enough that the sun and the viewer's own light do not wash them out.
  static const Stop kStops[] = {{0, Color::Hex(0x2F6E33)},    {250, Color::Hex(0x5A8F35)},
                                {550, Color::Hex(0x9C8F3A)},  {850, Color::Hex(0x8F6232)},
                                {1150, Color::Hex(0x6B4526)}, {1500, Color::Hex(0x8C8378)},
                                {1800, Color::Hex(0xD8D4CC)}};
  if (metres <= kStops[0].metres) return kStops[0].colour;
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (metres <= kStops[i].metres) {
      const float t = (metres - kStops[i - 1].metres) / (kStops[i].metres - kStops[i - 1].metres);
      return Mix(kStops[i - 1].colour, kStops[i].colour, t);
    }
  }
  return std::end(kStops)[-1].colour;
}

namespace {

Vec3 PointOf(const HeightGrid& grid, int i, int j) {
  const Vec2 p = grid.Place(static_cast<float>(i), static_cast<float>(j));
  return {p.x, Lift(grid.At(i, j)), p.y};
}

Vec3 NormalOf(const HeightGrid& grid, int i, int j) {
  const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, grid.cells);
  const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, grid.cells);
  const Vec3 dx = PointOf(grid, i1, j) - PointOf(grid, i0, j);
  const Vec3 dz = PointOf(grid, i, j1) - PointOf(grid, i, j0);
  return Normalized(glm::cross(dz, dx));
}

}  // namespace

MeshData SurfaceMesh(const HeightGrid& grid) {
  MeshData mesh;
  const int n = grid.cells + 1;
  mesh.vertices.reserve(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      mesh.vertices.push_back({PointOf(grid, i, j),
                               NormalOf(grid, i, j),
                               {i / float(n - 1), j / float(n - 1)},
                               HeightColour(grid.At(i, j))});
    }
  }
  for (int j = 0; j < grid.cells; ++j) {
    for (int i = 0; i < grid.cells; ++i) {
      const auto at = [n](int a, int b) { return static_cast<std::uint32_t>(b * n + a); };
      AddSquare(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData FeaturePatch(const HeightGrid& grid, const Feature& feature, float lift) {
  MeshData mesh;
  for (int j = 0; j < grid.cells; ++j) {
    for (int i = 0; i < grid.cells; ++i) {
      const Vec2 middle = grid.Place(i + 0.5f, j + 0.5f);
      if (PathDistance(middle, feature.path) > feature.reach) continue;
      const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const auto& [a, b] : {std::pair{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}) {
        const Vec3 normal = NormalOf(grid, a, b);
        mesh.vertices.push_back({PointOf(grid, a, b) + normal * lift, normal, {0, 0}});
      }
      AddSquare(mesh, base, base + 1, base + 2, base + 3);
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

}  // namespace geo::mountain
