#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Accent pixels within `reach` pixels of the picture's middle, allowing for smoothed edges.
int AccentNearMiddle(const Picture& picture, int reach) {
  int count = 0;
  for (int y = picture.height / 2 - reach; y < picture.height / 2 + reach; ++y) {
    for (int x = picture.width / 2 - reach; x < picture.width / 2 + reach; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      count += std::abs(p[0] - 0xFF) < 8 && std::abs(p[1] - 0xC4) < 8 && std::abs(p[2] - 0x3D) < 8;
    }
  }
  return count;
}

// A crest line and a river each run through the middle of their picture: the window is
// centred on them, and the line is drawn over the relief in the accent colour.
TEST(TopicPicturesTest, DrawsTheTopicAcrossTheMiddle) {
  if (!test::PackagesInstalled() || !FileExists("/usr/share/ferret-vis/data/etopo5.cdf")) {
    GTEST_SKIP() << "the data packages are not installed";
  }
  ScratchFolder scratch;
  const Folders folders = test::RealFolders(scratch.path());
  const std::vector<std::string> topics = {"ChineseMap/Qinling", "WorldMap/Nile",
                                           "ChineseMap/TerraceOne"};
  auto ran = test::RunTasks(TopicPicturesStage(), folders, topics);
  ASSERT_TRUE(ran) << ran.error();
  for (const std::string& topic : topics) {
    auto picture = ReadPicture(folders.Part("Info/" + topic + "/1.png"));
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 800);
    EXPECT_EQ(picture->height, 450);
    // A region's outline lies round its middle, not through it: look wider.
    const int reach = topic.ends_with("TerraceOne") ? 200 : 60;
    EXPECT_GT(AccentNearMiddle(*picture, reach), 100) << topic;
  }
}

}  // namespace
}  // namespace geo::bake
