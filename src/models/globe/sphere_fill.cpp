#include "models/globe/sphere_fill.h"

#include <algorithm>
#include <cmath>

namespace geo {
namespace {

float Cross(LonLat o, LonLat a, LonLat b) {
  return (a.lon - o.lon) * (b.lat - o.lat) - (a.lat - o.lat) * (b.lon - o.lon);
}

float SignedArea(const LonLatRing& ring) {
  float area = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    area += (ring[j].lon - ring[i].lon) * (ring[j].lat + ring[i].lat);
  }
  return area / 2;  // positive for an anticlockwise ring in lon/lat
}

bool InTriangle(LonLat p, LonLat a, LonLat b, LonLat c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  return d1 > 0 && d2 > 0 && d3 > 0;  // strictly inside: a corner on an edge does not block
}

// Ear clipping of a simple ring, anticlockwise in lon/lat; indices into the ring.
std::vector<int> Ears(const LonLatRing& ring) {
  std::vector<int> left(ring.size()), triangles;
  for (size_t i = 0; i < ring.size(); ++i) left[i] = static_cast<int>(i);
  size_t guard = 0;
  while (left.size() > 3 && guard < ring.size() * 4) {
    bool cut = false;
    for (size_t i = 0; i < left.size() && left.size() > 3; ++i) {
      const int a = left[(i + left.size() - 1) % left.size()], b = left[i],
                c = left[(i + 1) % left.size()];
      const float turn = Cross(ring[a], ring[b], ring[c]);
      if (std::abs(turn) < 1e-7f) {  // a point on a straight run: it adds nothing
        left.erase(left.begin() + static_cast<long>(i));
        cut = true;
        continue;
      }
      if (turn < 0) continue;  // a reflex corner
      bool empty = true;
      for (int other : left) {
        if (other == a || other == b || other == c) continue;
        if (InTriangle(ring[other], ring[a], ring[b], ring[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + static_cast<long>(i));
      cut = true;
    }
    // A ring that is not simple leaves corners no ear can take: fill what was cut.
    if (!cut) break;
    ++guard;
  }
  if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  return triangles;
}

void AddTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, float radius, float max_edge, int depth) {
  const float longest = std::max({AngleBetween(a, b), AngleBetween(b, c), AngleBetween(c, a)});
  if (longest > max_edge && depth < 8) {
    const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
    AddTriangle(mesh, a, ab, ca, radius, max_edge, depth + 1);
    AddTriangle(mesh, ab, b, bc, radius, max_edge, depth + 1);
    AddTriangle(mesh, ca, bc, c, radius, max_edge, depth + 1);
    AddTriangle(mesh, ab, bc, ca, radius, max_edge, depth + 1);
    return;
  }
  // Outward: the triangle's normal agrees with the direction of its middle.
  Vec3 corners[3] = {a, b, c};
  if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) std::swap(corners[1], corners[2]);
  for (Vec3 corner : corners) {
    Vertex vertex;
    vertex.position = corner * radius;
    vertex.normal = corner;
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex);
  }
}

}  // namespace

MeshData FillRing(const LonLatRing& ring, float radius, float maxEdge) {
  MeshData mesh;
  if (ring.size() < 3) return mesh;
  LonLatRing points = ring;
  if (points.front().lon == points.back().lon && points.front().lat == points.back().lat) {
    points.pop_back();
  }
  float min_lon = points[0].lon, max_lon = min_lon;
  for (LonLat p : points) min_lon = std::min(min_lon, p.lon), max_lon = std::max(max_lon, p.lon);
  if (max_lon - min_lon >= 359) return mesh;  // round a pole: no ears to cut
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  const std::vector<int> triangles = Ears(points);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    AddTriangle(mesh, OnSphere(points[triangles[i]]), OnSphere(points[triangles[i + 1]]),
                OnSphere(points[triangles[i + 2]]), radius, maxEdge, 0);
  }
  return mesh;
}

}  // namespace geo
