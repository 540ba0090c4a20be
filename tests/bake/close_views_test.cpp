#include <gtest/gtest.h>

#include "bake/files.h"
#include "bake/globe/plate_regions.h"
#include "bake/globe/world_countries.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

int AccentPixels(const Picture& picture) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      count += p[0] == 0xFF && p[1] == 0xC4 && p[2] == 0x3D;
    }
  }
  return count;
}

// Every continent, ocean and plate pages through at least two pictures: its place on the world
// map, then the earth seen from above it with its edge in the accent colour.
TEST(CloseViewsTest, EveryBroadItemHasTwoPictures) {
  if (!test::PackagesInstalled()) GTEST_SKIP() << "the data packages are not installed";
  ScratchFolder scratch;
  const Folders folders = test::RealFolders(scratch.path());
  std::vector<std::string> items;
  for (const Continent& continent : Continents()) items.emplace_back(continent.item);
  auto book = LoadPlateBook(folders.Content("maps/plates.json"));
  ASSERT_TRUE(book) << book.error();
  for (const Plate& plate : book->plates) items.push_back(plate.name);
  for (const Ocean& ocean : book->oceans) items.push_back(ocean.name);
  ASSERT_EQ(items.size(), 17u);  // seven continents, six plates, four oceans

  auto located = test::RunTasks(LocatorMapsStage(), folders, items);
  ASSERT_TRUE(located) << located.error();
  auto viewed = test::RunTasks(CloseViewsStage(), folders);
  ASSERT_TRUE(viewed) << viewed.error();
  for (const std::string& item : items) {
    const std::string folder = folders.Part("Info/Globe/" + item + "/");
    EXPECT_TRUE(FileExists(folder + "1.png")) << item;
    auto view = ReadPicture(folder + "2.png");
    ASSERT_TRUE(view) << view.error();
    EXPECT_EQ(view->width, 800);
    EXPECT_EQ(view->height, 450);
    // The edge runs hundreds of pixels, whatever the item's size.
    EXPECT_GT(AccentPixels(*view), 800) << item;
  }
}

}  // namespace
}  // namespace geo::bake
