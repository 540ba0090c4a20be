/*
 * Bakes the relief maps from the real data packages and checks them by geography: known highlands,
 * basins and seas must have fitting heights in the grids. A place is looked up through the
 * projection stored in the grid's own header, so a header that disagrees with its cells shows up
 * as a wrong height. The pictures are checked for their mip strips, and the grid file format is
 * tested apart, with no packages needed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/globe/height_grid_file.h"
#include "bake/maps/map_projection.h"
#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Rebuilds the options from the header alone. The keys read without a check must be there, in the
// order used here: four numbers each for window and area.
ProjectionOptions ProjectionFrom(const nlohmann::json& json) {
  ProjectionOptions options;
  const std::string kind = json["kind"];
  options.kind =
      kind == "conic" ? ProjectionOptions::Kind::Conic : ProjectionOptions::Kind::Equirectangular;
  const auto& w = json["window"];
  options.window = {w[0], w[1], w[2], w[3]};
  const auto& a = json["area"];
  options.area_x = a[0], options.area_y = a[1], options.area_width = a[2],
  options.area_height = a[3];
  options.keep_aspect = json["keep_aspect"];
  // The central longitude and the two parallels come together; a header without them keeps the
  // defaults.
  if (json.contains("central_lon")) {
    options.central_lon = json["central_lon"];
    options.parallel1 = json["parallels"][0];
    options.parallel2 = json["parallels"][1];
  }
  return options;
}

// A grid read back as the app will: the cell under a place, through the header's projection.
struct Relief {
  HeightGrid grid;
  nlohmann::json header;
  // Projects to a pixel of the picture, then scales to the coarser grid: on a picture 1024 wide
  // with 256 cells, pixel 512 falls in cell 128. The place must lie inside the map, as nothing is
  // clamped. `inset` picks the header's second projection, for the small map within the picture.
  float At(LonLat place, bool inset = false) const {
    const MapProjection projection(ProjectionFrom(header[inset ? "inset" : "projection"]));
    const Vec2 pixel = projection.Project(place);
    const int x = static_cast<int>(pixel.x / header["picture"][0].get<float>() * grid.width);
    const int y = static_cast<int>(pixel.y / header["picture"][1].get<float>() * grid.height);
    return grid.At(x, y);
  }
};

class ReliefMaps : public testing::Test {
 protected:
  // Runs the whole stage anew for each test of this fixture, so checks that can share one bake
  // belong in one test.
  void SetUp() override {
    if (!test::PackagesInstalled()) GTEST_SKIP() << "the data packages are not installed";
    auto ran = test::RunTasks(ReliefMapsStage(), test::RealFolders(scratch_.path()));
    ASSERT_TRUE(ran) << ran.error();
  }
  Relief Read(const std::string& name) {
    auto bytes = ReadFile(scratch_ / ("assets/Resources/Data/Relief/" + name + ".heights"));
    EXPECT_TRUE(bytes);
    auto grid = DecodeHeightGrid(*bytes);
    EXPECT_TRUE(grid) << grid.error();
    // The header travels inside the grid file as JSON text and is parsed here for Relief::At.
    return {*grid, nlohmann::json::parse(grid->header)};
  }
  ScratchFolder scratch_;
};

TEST_F(ReliefMaps, GridsFollowTheTerrainAndThePicturesHaveMips) {
  const Relief china = Read("China");
  EXPECT_EQ(china.grid.width, 256);
  EXPECT_EQ(china.grid.height, 192);
  const float tibet = china.At({88, 32}), sichuan = china.At({105, 30.3f});
  EXPECT_GT(tibet, 4000);
  EXPECT_LT(sichuan, 1000);
  EXPECT_LT(china.At({125, 29}), 0);  // the East China Sea
  // The inset's cells hold the South China Sea's deep basin, not the mainland map's sea there.
  EXPECT_LT(china.At({116, 14}, true), -2500);

  const Relief world = Read("World");
  EXPECT_EQ(world.grid.width, 320);
  EXPECT_EQ(world.grid.height, 160);
  EXPECT_GT(world.At({88, 33}), 4000);
  EXPECT_LT(world.At({-62, -4}), 300);     // the Amazon
  EXPECT_LT(world.At({-150, 0}), -3000);   // the Pacific
  EXPECT_GT(world.At({0, -89.5f}), 2000);  // the ice at the south pole

  for (const char* name : {"China", "ChinaGrey", "World", "WorldGrey"}) {
    const std::string stem = scratch_ / ("assets/Resources/Textures/Relief/" + std::string(name));
    auto picture = ReadPicture(stem + ".jpg");
    auto mips = ReadPicture(stem + ".mips.jpg");
    ASSERT_TRUE(picture && mips) << name;
    // The strip's width must follow from the size of the picture it belongs to.
    EXPECT_EQ(mips->width, MipStripWidth(picture->width, picture->height)) << name;
  }
}

TEST(HeightGridFile, RefusesDataThatDoesNotMatchItsHeader) {
  // Six heights for 3 by 2 cells, stored row by row: At(2, 1) is entry 1 * 3 + 2 = 5, the last
  // one. -6.5 shows that signs and fractions survive.
  const std::string bytes =
      EncodeHeightGrid(nlohmann::ordered_json{{"width", 3}, {"height", 2}}, {1, 2, 3, 4, 5, -6.5f});
  auto grid = DecodeHeightGrid(bytes);
  ASSERT_TRUE(grid) << grid.error();
  EXPECT_EQ(grid->At(2, 1), -6.5f);
  // The last four bytes cut off, all but three bytes cut off, and the first four bytes
  // overwritten.
  for (const std::string& bad : {bytes.substr(0, bytes.size() - 4), bytes.substr(0, 3),
                                 std::string("\xff\xff\xff\x7f") + bytes.substr(4)}) {
    EXPECT_FALSE(DecodeHeightGrid(bad));
  }
}

}  // namespace
}  // namespace geo::bake
