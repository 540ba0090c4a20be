// The relief surface read from the baked height grid: where places fall and how high the mesh
// stands there, and the failures of a damaged file.

#include "models/maps/relief_surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "map_viewer.h"

namespace geo {
namespace {

// A grid file as the bake writes it: the header's length, the header, then the metres.
std::string GridFile(const std::string& header, int cells, float metres) {
  std::string bytes(4, '\0');
  const auto length = static_cast<std::uint32_t>(header.size());
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  bytes += header;
  for (int i = 0; i < cells; ++i) {
    char raw[4];
    std::memcpy(raw, &metres, 4);
    bytes.append(raw, 4);
  }
  return bytes;
}

TEST(ReliefSurface, ADamagedGridIsAFailure) {
  const std::string good = R"({"width":2,"height":2})";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header past the end", std::string("\xFF\x00\x00\x00{}", 6)},
      {"not JSON", GridFile("{width", 4, 0)},
      {"a grid of one cell", GridFile(R"({"width":1,"height":1})", 1, 0)},
      {"too few heights", GridFile(good, 3, 0)},
      {"too many heights", GridFile(good, 5, 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReliefSurface::Decode(c.bytes)) << c.what;
  auto surface = ReliefSurface::Decode(GridFile(good, 4, 1000));
  ASSERT_TRUE(surface) << surface.error();
  EXPECT_NEAR(surface->MetresAt({0.3f, 0.7f}), 1000, 1e-3f);
}

// With the real grid: Tibet stands above the Sichuan basin, east is to the right and north
// away from the viewer, and the South China Sea islands fall in the inset.
TEST(ReliefSurface, TheChinaMapStandsHighInTibetAndIsNotMirrored) {
  if (testing::MapViewer::BakedAssets().empty()) GTEST_SKIP() << "the relief maps are not baked";
  testing::ScratchFolders scratch;
  Folders folders = GetFolders();
  folders.streaming_assets = testing::MapViewer::BakedAssets();
  SetFolders(folders);
  auto surface = ReliefSurface::Load("Data/Relief/China.heights");
  ASSERT_TRUE(surface) << surface.error();
  const ReliefSurface::MeshOptions options;
  const MeshData mesh = surface->BuildMesh(options);
  EXPECT_NEAR(mesh.indices.size() / 3, 50000, 2000);

  // The mesh's own height nearest a place: the vertex closest to its point on the plane.
  auto height_at = [&](Vec2 lon_lat) {
    const Vec3 point = surface->MeshPoint(surface->UvOf(lon_lat), options);
    float best = 1e9f, height = 0;
    for (const Vertex& vertex : mesh.vertices) {
      const float d = glm::length(Vec2{vertex.position.x - point.x, vertex.position.z - point.z});
      if (d < best) best = d, height = vertex.position.y;
    }
    return height;
  };
  const float tibet = height_at({88, 32}), lhasa = height_at({91.1f, 29.7f});
  const float sichuan = height_at({105, 30.3f}), shanghai = height_at({121.5f, 31.2f});
  EXPECT_GT(tibet, sichuan + 3000 * options.unitsPerMetre);
  EXPECT_GT(lhasa, sichuan + 2500 * options.unitsPerMetre);
  EXPECT_GT(sichuan, shanghai);

  const Vec3 west = surface->MeshPoint(surface->UvOf({80, 35}), options);
  const Vec3 east = surface->MeshPoint(surface->UvOf({120, 35}), options);
  const Vec3 north = surface->MeshPoint(surface->UvOf({116.4f, 39.9f}), options);  // Beijing
  const Vec3 south = surface->MeshPoint(surface->UvOf({113.3f, 23.1f}), options);  // Guangzhou
  EXPECT_GT(east.x, west.x);
  EXPECT_GT(north.z, south.z);

  const Vec2 islands = surface->UvOf({114.5f, 10}) * surface->pictureSize();  // the Spratlys
  EXPECT_GT(islands.x, 1638);
  EXPECT_GT(islands.y, 998);
  EXPECT_LT(islands.x, 1638 + 384);
  EXPECT_LT(islands.y, 998 + 512);
}

}  // namespace
}  // namespace geo
