#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "models/maps/map_projection.h"
#include "platform/base/result.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace geo {

// A baked relief map's grid of heights (metres, rows from the north) and how it lies on the
// map's picture: where a place falls, how high the ground is there, and the mesh of the relief.
class ReliefSurface {
 public:
  // The bake's file: a 4-byte little-endian header length, the JSON header, then float32
  // metres. A short or inconsistent file is a failure.
  static Result<ReliefSurface> Decode(std::string_view bytes);
  static Result<ReliefSurface> Load(std::string_view resource_path);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 pictureSize() const { return picture_; }

  // 0..1 across the picture from its top left; the inset's projection for a place outside
  // the main map's window or one that lands in the inset.
  Vec2 UvOf(Vec2 lon_lat) const;
  // Metres at a point of the picture (0..1 from its top left), bilinear between grid cells.
  float MetresAt(Vec2 uv) const;

  // A mesh of columns × rows vertices over size.x × size.y units, centred: x east, the second
  // axis north, heights (metres × unitsPerMetre, sea floor as sea level) along the third.
  // uv (0, 0) is the picture's top left. Both faces draw: the material does not cull.
  struct MeshOptions {
    int columns = 185, rows = 139;
    Vec2 size{10, 7.5f};
    float unitsPerMetre = 3e-5f;
    bool northAlongY = false;  // false: x, height, north as z; true: x, north as −y, height z
  };
  MeshData BuildMesh(const MeshOptions& options) const;
  // Where the mesh puts a point of the picture, with its height.
  Vec3 MeshPoint(Vec2 uv, const MeshOptions& options) const;

 private:
  ReliefSurface(int width, int height, Vec2 picture, MapProjection main,
                std::optional<MapProjection> inset, std::vector<float> metres);

  int width_ = 0, height_ = 0;
  Vec2 picture_{1, 1};
  MapProjection main_;
  std::optional<MapProjection> inset_;
  std::vector<float> metres_;
};

}  // namespace geo
