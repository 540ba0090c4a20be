// Paints the two reference maps and checks a few places on them. The pictures are written to
// the test's temporary folder (or MAPS_PICTURE_DIR) to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/maps/countries.h"
#include "bake/maps/earth_heights.h"
#include "bake/maps/echarts_geojson.h"
#include "bake/maps/map_painter.h"
#include "bake/maps/relief_colors.h"
#include "bake/maps/rivers.h"
#include "bake/maps/topojson.h"
#include "map_data.h"

namespace geo {
namespace {

// `TempDir` already ends in a separator, which is why only the folder from the environment gets a
// slash.
std::string PicturePath(const std::string& name) {
  const char* folder = std::getenv("MAPS_PICTURE_DIR");
  return (folder ? std::string(folder) + "/" : testing::TempDir()) + name;
}

// The cast drops the fraction, giving the pixel that contains the point. There is no bounds check
// here, so callers have to pass places that project inside the picture.
Color PixelAt(const Picture& picture, Vec2 pixel) {
  const std::uint8_t* p = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

constexpr Color kSea = Color::Hex(0xBFDDF2), kRiver = Color::Hex(0x2B7FD0);
constexpr Color kNeighbour = Color::Hex(0xE4E2DA), kBorder = Color::Hex(0x6E6A64);
constexpr Color kProvinceColours[] = {Color::Hex(0xF6D58E), Color::Hex(0xB9DB9C),
                                      Color::Hex(0xF4B8A0), Color::Hex(0xC7C1E6),
                                      Color::Hex(0xA8D8D6), Color::Hex(0xF2E6A0)};

// The order of the passes matters: fills go down first, rivers lie on top of them, and borders
// come last so that neither hides them. `scale` widens the lines for the larger map, while the
// dash lengths stay the same. Shapes go through the projection the painter holds at the time,
// which lets one function draw both the mainland and the inset.
void PaintChinaLayers(MapPainter& painter, const std::vector<Shape>& world,
                      const std::vector<Shape>& provinces, const std::vector<River>& rivers,
                      float scale) {
  for (const Shape& shape : world) {
    // China is skipped here and in the border pass because its land and outlines come from the
    // province file; the world file's outline would otherwise be drawn as a second one beside it.
    if (shape.name != "China") painter.FillShape(shape, kNeighbour);
  }
  for (size_t i = 0; i < provinces.size(); ++i) {
    // The six colours go round by position in the list, so the seventh province has the first
    // colour again.
    painter.FillShape(provinces[i], kProvinceColours[i % std::size(kProvinceColours)]);
  }
  for (const River& river : rivers) {
    // Ranks above 4 are left out, and ranks up to 2 get the wider line: at scale 1.5 that is 2.4
    // pixels against 1.5.
    if (river.rank > 4) continue;
    for (const Polyline& line : river.lines) {
      painter.StrokeLine(line, {.width = (river.rank <= 2 ? 1.6f : 1.0f) * scale, .color = kRiver});
    }
  }
  for (const Shape& shape : world) {
    if (shape.name != "China")
      painter.StrokeShape(shape, {.width = 0.8f * scale, .color = kBorder});
  }
  for (const Shape& province : provinces) {
    painter.StrokeShape(province, {.width = 0.7f * scale, .color = kBorder, .dash = {4, 2}});
  }
}

TEST(MapRender, ChinaWithProvincesRiversAndTheSouthChinaSea) {
  auto provinces = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/china.json"));
  auto hainan = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/province/hainan.json"));
  auto world = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/world.json"));
  auto rivers = ReadRivers(test::kRivers);
  ASSERT_TRUE(provinces && hainan && world && rivers);

  constexpr int kWidth = 1600, kHeight = 1200;
  using Kind = ProjectionOptions::Kind;
  const MapProjection mainland({.kind = Kind::Conic,
                                .window = {72, 17, 136, 54},
                                .area_width = kWidth,
                                .area_height = kHeight,
                                .keep_aspect = true});
  MapPainter painter(kWidth, kHeight, mainland);
  painter.Fill(kSea);
  PaintChinaLayers(painter, *world, *provinces, *rivers, 1.5f);

  // The South China Sea islands, boxed in the bottom right corner as atlases show them.
  const float inset_width = 300, inset_height = 400;
  // 1600 - 300 - 20 = 1280 and 1200 - 400 - 20 = 780, which leaves 20 pixels between the box and
  // the picture's edges.
  const float inset_x = kWidth - inset_width - 20, inset_y = kHeight - inset_height - 20;
  const MapProjection islands({.kind = Kind::Conic,
                               .window = {106, 3, 123, 24},
                               .area_x = inset_x,
                               .area_y = inset_y,
                               .area_width = inset_width,
                               .area_height = inset_height,
                               .keep_aspect = true});
  // The clip has to be in place before the fill, which would otherwise cover the finished mainland
  // with sea. It also cuts off the countries and provinces that reach beyond the box.
  painter.ClipTo(inset_x, inset_y, inset_width, inset_height);
  painter.SetProjection(islands);
  painter.Fill(kSea);
  PaintChinaLayers(painter, *world, *provinces, *rivers, 1);
  // The shapes of china.json lack the southern islands, so Hainan's cities, Sansha among them, are
  // painted on top to bring them in.
  for (const Shape& city : *hainan) {
    painter.FillShape(city, kProvinceColours[0]);
    painter.StrokeShape(city, {.width = 1.2f, .color = kBorder});
  }
  // The clip is lifted first so that it cannot cut the frame drawn along its edge.
  painter.ClearClip();
  painter.StrokeRect(inset_x, inset_y, inset_width, inset_height, {.width = 2, .color = kBorder});
  painter.SetProjection(mainland);

  const Picture picture = painter.ToPicture();
  ASSERT_TRUE(painter.SavePng(PicturePath("maps-china.png")));
  // Land inside China, the sea off Shanghai, a neighbour, and north above south.
  EXPECT_NE(PixelAt(picture, mainland.Project({100, 35})), kSea);
  // The wanted colour takes the same trip through bytes as `PixelAt`, because the comparison is
  // exact and a colour rounded to bytes need not equal its float original.
  EXPECT_EQ(PixelAt(picture, mainland.Project({125, 31})),
            Color(ToByte(kSea.r) / 255.f, ToByte(kSea.g) / 255.f, ToByte(kSea.b) / 255.f, 1));
  EXPECT_LT(mainland.Project({116.4f, 39.9f}).y, mainland.Project({113.3f, 23.1f}).y);
  EXPECT_LT(mainland.Project({87.6f, 43.8f}).x, mainland.Project({126.6f, 45.8f}).x);
}

TEST(MapRender, WorldReliefWithHillShading) {
  auto land = ReadSrtmHeights(test::kSrtmFolder, {.level = 3});
  auto sea = ReadEtopo5Heights(test::kEtopo5);
  ASSERT_TRUE(land && sea);
  constexpr int kWidth = 2048, kHeight = 1024;
  const LonLatBox world{-180, -90, 180, 90};
  const HeightField earth = CombineEarthHeights(*land, *sea, world, kWidth, kHeight);
  const auto projection = MapProjection::Equirectangular(world, kWidth, kHeight);
  MapPainter painter(kWidth, kHeight, projection);
  painter.PaintRelief(earth);
  ASSERT_TRUE(painter.SavePng(PicturePath("maps-world-relief.png")));

  const Picture picture = painter.ToPicture();
  const Color tibet = PixelAt(picture, projection.Project({88, 33}));
  const Color pacific = PixelAt(picture, projection.Project({-150, 0}));
  const Color amazon = PixelAt(picture, projection.Project({-62, -4}));
  EXPECT_GT(pacific.b, pacific.r + 0.3f);
  EXPECT_GT(amazon.g, amazon.b);  // green lowland
  EXPECT_GT(tibet.r, tibet.b);    // brown or white, not green or blue
  EXPECT_LT(tibet.g, amazon.g + 0.3f);
}

TEST(MapRender, ChinaReliefThroughTheConic) {
  // Reaches 2 to 5 degrees past the conic's window on each side, because a rectangle of pixels
  // also shows places outside that window where the meridians lean. At 2160 × 1320 cells over 72 ×
  // 44 degrees, a degree has 30 cells each way.
  const LonLatBox around{68, 12, 140, 56};
  auto land = ReadSrtmHeights(test::kSrtmFolder, {.level = 3, .window = around});
  auto sea = ReadEtopo5Heights(test::kEtopo5);
  auto provinces = LoadEchartsGeoJson(test::PackageFile("echarts/map/json/china.json"));
  ASSERT_TRUE(land && sea && provinces);
  const HeightField heights = CombineEarthHeights(*land, *sea, around, 2160, 1320);

  const MapProjection conic({.kind = ProjectionOptions::Kind::Conic,
                             .window = {72, 17, 136, 54},
                             .area_width = 1600,
                             .area_height = 1200,
                             .keep_aspect = true});
  MapPainter painter(1600, 1200, conic);
  painter.Fill(Color::Hex(0x0A1630));  // beyond the heights' window
  painter.PaintRelief(heights);
  for (const Shape& province : *provinces) {
    painter.StrokeShape(province, {.width = 1, .color = Color::Hex(0x5A4A3A, 0.8f)});
  }
  ASSERT_TRUE(painter.SavePng(PicturePath("maps-china-relief.png")));
  const Picture picture = painter.ToPicture();
  const Color tibet = PixelAt(picture, conic.Project({88, 32}));
  const Color basin = PixelAt(picture, conic.Project({105, 30.3f}));
  const Color sea_off_shanghai = PixelAt(picture, conic.Project({125, 30}));
  // Relief must leave pixels without heights alone, so the fill still shows in this corner.
  EXPECT_EQ(PixelAt(picture, {1599, 0}), Color::Hex(0x0A1630));  // north-east, beyond 140° E
  EXPECT_GT(basin.g, tibet.g);  // green lowland against the plateau's browns
  EXPECT_GT(tibet.r, tibet.b);
  EXPECT_GT(sea_off_shanghai.b, sea_off_shanghai.r);

  // The same place as a grey relief and as a land mask, smaller.
  const MapProjection small({.kind = ProjectionOptions::Kind::Conic,
                             .window = {72, 17, 136, 54},
                             .area_width = 400,
                             .area_height = 300,
                             .keep_aspect = true});
  MapPainter grey(400, 300, small);
  grey.PaintRelief(heights,
                   {.mode = ReliefOptions::Mode::Grey, .low_metres = 0, .high_metres = 6000});
  ASSERT_TRUE(grey.SavePng(PicturePath("maps-china-grey.png")));
  // Black is 0 m and white 6000 m, so the plateau has to be brighter than middle grey.
  EXPECT_GT(PixelAt(grey.ToPicture(), small.Project({88, 32})).r, 0.5f);
  // The mask is painted over the grey picture on the same painter, so the grey PNG has to be saved
  // before this.
  grey.PaintRelief(heights, {.mode = ReliefOptions::Mode::LandMask});
  ASSERT_TRUE(grey.SavePng(PicturePath("maps-china-mask.png")));
  const Picture mask = grey.ToPicture();
  EXPECT_EQ(PixelAt(mask, small.Project({105, 35})), Color::White());
  EXPECT_EQ(PixelAt(mask, small.Project({125, 30})), Color::Black());
}

}  // namespace
}  // namespace geo
