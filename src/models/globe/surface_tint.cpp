#include "models/globe/surface_tint.h"

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// Fills one polygon (an outer ring and its holes, even-odd) row by row.
void FillPolygon(const std::vector<LonLatRing>& polygon, CoverMask& mask) {
  if (polygon.empty() || polygon.front().size() < 3) return;
  float top = -90, bottom = 90;
  for (LonLat p : polygon.front()) top = std::max(top, p.lat), bottom = std::min(bottom, p.lat);
  const float cell = mask.cellDegrees();
  const int first = std::max(0, static_cast<int>(std::floor((90 - top) / cell)));
  const int last = std::min(mask.height - 1, static_cast<int>(std::ceil((90 - bottom) / cell)));
  std::vector<float> crossings;
  for (int y = first; y <= last; ++y) {
    const float lat = 90 - (static_cast<float>(y) + 0.5f) * cell;
    crossings.clear();
    for (const LonLatRing& ring : polygon) {
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const LonLat a = ring[i], b = ring[j];
        if ((a.lat > lat) == (b.lat > lat)) continue;
        crossings.push_back(a.lon + (lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Columns whose middle lies between the two crossings, wrapped round the date line.
      const int from = static_cast<int>(std::ceil((crossings[i] + 180) / cell - 0.5f));
      const int to = static_cast<int>(std::floor((crossings[i + 1] + 180) / cell - 0.5f));
      for (int x = from; x <= to && x < from + mask.width; ++x) {
        mask.Cover(((x % mask.width) + mask.width) % mask.width, y);
      }
    }
  }
}

bool AnyShown(const Picture& picture, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(picture.height - 1, y1); ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int wrapped = ((x % picture.width) + picture.width) % picture.width;
      if (picture.At(wrapped, y)[3] != 0) return true;
    }
  }
  return false;
}

Vertex PatchCorner(float lon, float lat, float radius) {
  Vertex vertex;
  vertex.normal = OnSphere({lon, lat});
  vertex.position = vertex.normal * radius;
  vertex.uv = {(lon + 180) / 360, (90 - lat) / 180};
  return vertex;
}

}  // namespace

LonLat CoverMask::Centre(int x, int y) const {
  const float cell = cellDegrees();
  return {-180 + (static_cast<float>(x) + 0.5f) * cell, 90 - (static_cast<float>(y) + 0.5f) * cell};
}

size_t CoverMask::count() const {
  return static_cast<size_t>(std::count(cells.begin(), cells.end(), 1));
}

CoverMask CountriesMask(const std::vector<const AtlasCountry*>& countries, int width, int height) {
  CoverMask mask(width, height);
  for (const AtlasCountry* country : countries) {
    for (const auto& polygon : country->polygons) FillPolygon(polygon, mask);
  }
  return mask;
}

CoverMask MaskWhere(int width, int height, const std::function<bool(LonLat)>& inside) {
  CoverMask mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inside(mask.Centre(x, y))) mask.Cover(x, y);
    }
  }
  return mask;
}

Picture TintPicture(const CoverMask& mask, Color color) {
  // Clear cells keep the colour, so that linear filtering fades the edge instead of darkening it.
  Picture picture(mask.width, mask.height, color.WithAlpha(0));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.covered(x, y)) picture.Set(x, y, color);
    }
  }
  return picture;
}

MeshData PatchSphere(const Picture& picture, float radius, float patchDegrees) {
  MeshData mesh;
  if (picture.empty()) return mesh;
  const int columns = static_cast<int>(std::ceil(360 / patchDegrees));
  const int rows = static_cast<int>(std::ceil(180 / patchDegrees));
  const float per_x = static_cast<float>(picture.width) / 360;
  const float per_y = static_cast<float>(picture.height) / 180;
  for (int row = 0; row < rows; ++row) {
    const float north = 90 - static_cast<float>(row) * patchDegrees;
    const float south = std::max(-90.f, north - patchDegrees);
    for (int column = 0; column < columns; ++column) {
      const float west = -180 + static_cast<float>(column) * patchDegrees;
      const float east = std::min(180.f, west + patchDegrees);
      // A pixel's margin all round: filtering spreads each edge by half a pixel.
      const int x0 = static_cast<int>(std::floor((west + 180) * per_x)) - 1;
      const int x1 = static_cast<int>(std::ceil((east + 180) * per_x));
      const int y0 = static_cast<int>(std::floor((90 - north) * per_y)) - 1;
      const int y1 = static_cast<int>(std::ceil((90 - south) * per_y));
      if (!AnyShown(picture, x0, y0, x1, y1)) continue;
      const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(PatchCorner(west, north, radius));
      mesh.vertices.push_back(PatchCorner(east, north, radius));
      mesh.vertices.push_back(PatchCorner(east, south, radius));
      mesh.vertices.push_back(PatchCorner(west, south, radius));
      // Wound so that each triangle's normal agrees with the outward direction.
      const Vec3 a = mesh.vertices[base].position, b = mesh.vertices[base + 1].position,
                 c = mesh.vertices[base + 2].position;
      const bool outward = glm::dot(glm::cross(b - a, c - a), a + b + c) > 0;
      if (outward) {
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
      } else {
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 2, base + 1, base, base + 3, base + 2});
      }
    }
  }
  return mesh;
}

void SurfaceTint::OnShown() {
  if (painted_ || !paint) return;
  painted_ = true;
  picture_ = paint();
  mesh_ = PatchSphere(picture_, radius);
  auto& renderer = object().Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  // Drawn without the depth test, as the countries' tints are, so that the flat patches never
  // sink under the curved surface; the far side's patches face away and are culled.
  renderer.material->SetState({.depth_test = false,
                               .depth_write = false,
                               .blend = BlendMode::Alpha,
                               .cull = CullMode::Front});
  renderer.sortingOrder = sortingOrder;
}

void SurfaceTint::OnLateFrame() {
  if (!painted_ || uploaded_ || !world().FindService<SceneRenderer>()) return;
  auto* renderer = Get<MeshRenderer>();
  if (!renderer) return;
  uploaded_ = true;
  if (!mesh_.indices.empty()) {
    renderer->mesh = std::make_shared<Mesh>(mesh_);
    renderer->material->SetTexture(std::make_shared<Texture>(picture_));
  }
  mesh_ = {};  // on the GPU now
  picture_ = {};
  world().MarkChanged();
}

}  // namespace geo
