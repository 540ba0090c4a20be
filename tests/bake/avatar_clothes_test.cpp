#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "globe_bake.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// How far apart two pictures of one size are: the mean difference of their colour channels,
// 0..255.
double Difference(const Picture& a, const Picture& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
  }
  return sum / (a.rgba.size() / 4 * 3);
}

// Every id the course gives out has its own clothes, and no two look alike.
TEST(AvatarClothesTest, EveryIdHasClothesOfItsOwn) {
  ScratchFolder scratch;
  const Folders folders = test::RealFolders(scratch.path());
  auto ran = test::RunTasks(AvatarClothesStage(), folders);
  ASSERT_TRUE(ran) << ran.error();
  std::vector<std::string> ids;
  for (int n = 1; n <= 39; ++n) ids.push_back("00" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) ids.push_back("10" + std::to_string(n));
  std::vector<Picture> pictures;
  for (const std::string& id : ids) {
    auto picture = ReadPicture(folders.Resource("Textures/Avatar/" + id + ".png"));
    ASSERT_TRUE(picture) << id << ": " << picture.error();
    pictures.push_back(std::move(*picture));
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_GT(Difference(pictures[i], pictures[j]), 12) << ids[i] << " and " << ids[j];
    }
  }
}

}  // namespace
}  // namespace geo::bake
