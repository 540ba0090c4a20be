/*
 * Builds the net lesson's geometry as plain data: bands of the sphere, thin strips along
 * meridians, and point lists for meridians and parallels. Each shape steps evenly through
 * longitudes and latitudes, with Steps fixing how many, and OnSphere turns them into directions
 * that are scaled to the radius. MakeLine takes a point list whole, or Part cuts it to the piece
 * drawn so far.
 */
#include "models/latlon_lesson/net_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace geo::net_shapes {
namespace {

// Rounds up, so no step is longer than asked, and gives at least 1, so callers can divide by it
// even when from equals to. A span of 180° at 3° gives 60 steps and so 61 points.
int Steps(float from, float to, float step) {
  return std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / step)));
}

}  // namespace

MeshData SphereBand(float lon_from, float lon_to, float lat_from, float lat_to, float radius,
                    float step) {
  MeshData mesh;
  const int columns = Steps(lon_from, lon_to, step), rows = Steps(lat_from, lat_to, step);
  for (int j = 0; j <= rows; ++j) {
    const float lat = lat_from + (lat_to - lat_from) * j / rows;
    for (int i = 0; i <= columns; ++i) {
      const float lon = lon_from + (lon_to - lon_from) * i / columns;
      const Vec3 at = OnSphere({lon, lat});
      // The picture's u runs from 180° W; a band past 180° E goes on past u = 1, and repeats.
      const float u = (lon + 180) / 360, v = (90 - lat) / 180;
      mesh.vertices.push_back({at * radius, at, {u, v}});
    }
  }
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // Vertices lie row by row, columns + 1 to a row: with 60 columns, (2, 1) is vertex 63.
      const auto at = [columns](int a, int b) {
        return static_cast<std::uint32_t>(b * (columns + 1) + a);
      };
      AddSquare(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

MeshData MeridianBands(const std::vector<float>& longitudes, float radius, float width,
                       float lat_from, float lat_to) {
  MeshData mesh;
  for (const float lon : longitudes) {
    // Eastward on the sphere at this longitude: the band's half width each side.
    const Vec3 east = Normalized(OnSphere({lon + 90, 0})) * (width / 2);
    const int rows = Steps(lat_from, lat_to, 3);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= rows; ++j) {
      const float lat = lat_from + (lat_to - lat_from) * j / rows;
      const Vec3 at = OnSphere({lon, lat});
      // The band narrows to nothing at the poles, where all meridians meet.
      const Vec3 side = east * std::max(std::cos(glm::radians(lat)), 0.15f);
      // The floor under the cosine leaves 15% of the half width at the poles.
      mesh.vertices.push_back({at * radius - side, at, {0, 0}});
      mesh.vertices.push_back({at * radius + side, at, {1, 0}});
    }
    for (int j = 0; j < rows; ++j) {
      // Two vertices a row, counted from this band's own base, so neighbouring meridians are not
      // joined.
      const std::uint32_t a = base + 2 * j;
      AddSquare(mesh, a, a + 1, a + 3, a + 2);
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

std::vector<Vec3> Meridian(float lon, float radius, float lat_from, float lat_to) {
  std::vector<Vec3> points;
  const int rows = Steps(lat_from, lat_to, 2);
  for (int j = 0; j <= rows; ++j) {
    points.push_back(OnSphere({lon, lat_from + (lat_to - lat_from) * j / rows}) * radius);
  }
  return points;
}

std::vector<Vec3> Parallel(float lat, float radius, float lon_from, float lon_to) {
  std::vector<Vec3> points;
  const int columns = Steps(lon_from, lon_to, 2);
  for (int i = 0; i <= columns; ++i) {
    points.push_back(OnSphere({lon_from + (lon_to - lon_from) * i / columns, lat}) * radius);
  }
  return points;
}

LineRenderer& MakeLine(Object& parent, const std::string& name, std::vector<Vec3> points,
                       Color colour, float width, bool loop) {
  Object& object = parent.scene().Create(name, &parent);
  LineRenderer& line = object.Add<LineRenderer>();
  // The points are read in the object's own frame, so the line turns with the sphere it is under.
  line.useWorldSpace = false;
  line.width = width;
  line.loop = loop;
  line.SetColor(colour);
  line.SetPoints(std::move(points));
  return line;
}

// Of a meridian's 91 points, a fraction of 0.5 takes lround(45) + 1 = 46, as far as the equator. A
// fraction of 0 or less gives an empty list, which is how a line waits before its time.
std::vector<Vec3> Part(const std::vector<Vec3>& points, float fraction) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  const auto count = static_cast<size_t>(std::lround(fraction * (points.size() - 1)));
  if (points.empty() || fraction <= 0) return {};
  return {points.begin(), points.begin() + std::min(points.size(), count + 1)};
}

}  // namespace geo::net_shapes
