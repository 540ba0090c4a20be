/*
 * Turns a baked height file into a grid in memory and answers where a place falls on the picture,
 * how high it stands and where the mesh puts it. Load hands the resource's bytes to Decode, which
 * checks the sizes before it builds a surface. After that, UvOf gives picture coordinates,
 * MetresAt samples the grid at them and MeshPoint turns both into a position. BuildMesh places its
 * vertices with the same MeshPoint, so whatever else is placed through it shares the mesh's axes
 * and height scale.
 */
#include "models/maps/relief_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/base/json.h"
#include "platform/storage/resources.h"

namespace geo {

ReliefSurface::ReliefSurface(int width, int height, Vec2 picture, MapProjection main,
                             std::optional<MapProjection> inset, std::vector<float> metres)
    : width_(width),
      height_(height),
      picture_(picture),
      main_(std::move(main)),
      inset_(std::move(inset)),
      metres_(std::move(metres)) {}

Result<ReliefSurface> ReliefSurface::Decode(std::string_view bytes) {
  if (bytes.size() < 4) return Failure{"relief heights: no header"};
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // Bytes are joined one by one, so neither alignment nor the machine's byte order matters: 10 01
  // 00 00 (hex) gives 0x110, or 272. The top byte is widened to unsigned first, since shifting it
  // as an int could reach the sign bit.
  const std::uint32_t length = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
  if (length > bytes.size() - 4) return Failure{"relief heights: the header runs past the end"};
  auto header = ParseJson(bytes.substr(4, length));
  if (!header) return Failure{"relief heights: " + header.error()};
  const int width = IntAt(*header, "width"), height = IntAt(*header, "height");
  // MetresAt reads cell x0 + 1 and y0 + 1, so it needs two cells each way. The upper limit holds
  // the heights to 8192 x 8192 floats, 256 MiB.
  if (width < 2 || height < 2 || width > 8192 || height > 8192) {
    return Failure{"relief heights: a grid of " + std::to_string(width) + " x " +
                   std::to_string(height)};
  }
  const size_t count = static_cast<size_t>(width) * height;
  const size_t start = 4 + length;
  // The heights must fill the rest exactly, which keeps the copy below within both buffers: 185 x
  // 139 cells need 102,860 bytes.
  if ((bytes.size() - start) != count * 4) {
    return Failure{"relief heights: " + std::to_string(bytes.size() - start) +
                   " bytes of heights for " + std::to_string(count) + " cells"};
  }
  std::vector<float> metres(count);
  std::memcpy(metres.data(), bytes.data() + start, count * 4);  // little-endian, as this machine
  const Json& picture = Member(*header, "picture");
  Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (picture.is_array() && picture.size() == 2 && picture[0].is_number()) {
    size = {picture[0].get<float>(), picture[1].get<float>()};
  }
  std::optional<MapProjection> inset;
  if (Member(*header, "inset").is_object()) inset.emplace(Member(*header, "inset"));
  return ReliefSurface(width, height, size, MapProjection(Member(*header, "projection")),
                       std::move(inset), std::move(metres));
}

Result<ReliefSurface> ReliefSurface::Load(std::string_view resource_path) {
  const auto bytes = LoadResourceBytes(resource_path);
  if (!bytes) return Failure{std::string(resource_path) + ": not found"};
  auto surface = Decode(*bytes);
  if (!surface) return Failure{std::string(resource_path) + ": " + surface.error()};
  return surface;
}

Vec2 ReliefSurface::UvOf(Vec2 lon_lat) const {
  Vec2 pixel = main_.Project(lon_lat);
  const bool outside = pixel.x < 0 || pixel.y < 0 || pixel.x >= picture_.x || pixel.y >= picture_.y;
  // Without an inset, a place off the picture keeps a uv outside 0..1: MetresAt clamps it to the
  // edge, but MeshPoint still puts it beyond the mesh.
  if (inset_ && (outside || inset_->Contains(pixel))) pixel = inset_->Project(lon_lat);
  return pixel / picture_;
}

float ReliefSurface::MetresAt(Vec2 uv) const {
  // Cell centres sit at (i + 0.5) / width.
  const float x = std::clamp(uv.x * width_ - 0.5f, 0.f, width_ - 1.f);
  const float y = std::clamp(uv.y * height_ - 0.5f, 0.f, height_ - 1.f);
  // Stopping at width - 2 keeps x0 + 1 in the grid. At the last cell centre fx becomes 1, so the
  // right-hand cell counts alone. With a width of 4, uv.x 0.5 gives x 1.5: half of cell 1 and half
  // of cell 2.
  const int x0 = std::min(static_cast<int>(x), width_ - 2),
            y0 = std::min(static_cast<int>(y), height_ - 2);
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) { return metres_[static_cast<size_t>(j) * width_ + i]; };
  const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

Vec3 ReliefSurface::MeshPoint(Vec2 uv, const MeshOptions& options) const {
  const float east = (uv.x - 0.5f) * options.size.x;
  const float north = (0.5f - uv.y) * options.size.y;
  const float up = std::max(MetresAt(uv), 0.f) * options.unitsPerMetre;
  return options.northAlongY ? Vec3{east, -north, up} : Vec3{east, up, north};
}

MeshData ReliefSurface::BuildMesh(const MeshOptions& options) const {
  MeshData data;
  // At least two each way, because the uv below divides by columns - 1 and rows - 1.
  const int columns = std::max(options.columns, 2), rows = std::max(options.rows, 2);
  data.vertices.reserve(static_cast<size_t>(columns) * rows);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const Vec2 uv{static_cast<float>(i) / (columns - 1), static_cast<float>(j) / (rows - 1)};
      Vertex vertex;
      vertex.position = MeshPoint(uv, options);
      vertex.uv = uv;  // v 0 is the picture's top row, as the shapes take it
      data.vertices.push_back(vertex);
    }
  }
  // Normals from the neighbours' heights; the up axis is y or z as the mesh lies.
  auto position = [&](int i, int j) {
    // At a border the vertex stands in for its missing neighbour, so the slope there is one-sided.
    i = std::clamp(i, 0, columns - 1), j = std::clamp(j, 0, rows - 1);
    return data.vertices[static_cast<size_t>(j) * columns + i].position;
  };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const Vec3 east = position(i + 1, j) - position(i - 1, j);
      const Vec3 south = position(i, j + 1) - position(i, j - 1);
      Vec3 normal = glm::normalize(glm::cross(east, south));
      const float up = options.northAlongY ? normal.z : normal.y;
      if (up < 0) normal = -normal;
      data.vertices[static_cast<size_t>(j) * columns + i].normal = normal;
    }
  }
  data.indices.reserve(static_cast<size_t>(columns - 1) * (rows - 1) * 6);
  for (int j = 0; j + 1 < rows; ++j) {
    for (int i = 0; i + 1 < columns; ++i) {
      const auto a = static_cast<std::uint32_t>(j * columns + i), b = a + 1,
                 c = a + static_cast<std::uint32_t>(columns), d = c + 1;
      // In a mesh of 3 columns the first cell has a 0, b 1, c 3 and d 4, giving triangles 0, 3, 1
      // and 1, 3, 4.
      data.indices.insert(data.indices.end(), {a, c, b, b, c, d});
    }
  }
  return data;
}

}  // namespace geo
