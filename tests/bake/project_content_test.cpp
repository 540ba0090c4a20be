#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/stages.h"
#include "maps/map_data.h"

namespace geo::bake {
namespace {

// The app shows these hints by tag: Home's lines 0 and 1 on a first visit, a random later
// one after that, and any line of the others.
TEST(ProjectContentTest, GuideHasHintsForEveryScreen) {
  const auto text = ReadFile(test::ContentFile("Text/GuideJson.json"));
  ASSERT_TRUE(text) << text.error();
  const auto guide = nlohmann::json::parse(*text);
  EXPECT_GE(guide["Home"].size(), 3u);
  for (const char* tag :
       {"SelectLevel", "ExploreMenu", "GameMenu", "ZhuanTi", "SolarSystem", "CourseSelcet",
        "CourseInfo", "SingelQAStart", "SingelQARight", "SingelQAWrong", "SingelQAEnd"}) {
    EXPECT_GE(guide[tag].size(), 2u) << tag;
  }
}

// Icons and pictures are picked by name from the packages, whose names change between versions.
TEST(ProjectContentTest, PackagesHoldEveryIconAndPicture) {
  const std::string lucide = test::PackageFile("lucide-static");
  if (!std::filesystem::exists(lucide)) GTEST_SKIP() << "the data packages are not installed";
  const Folders folders{.packages = ParentFolder(lucide)};
  for (const Stage& stage : {IconsStage(), TileArtStage()}) {
    const auto tasks = stage.plan(folders);
    ASSERT_TRUE(tasks) << tasks.error();
    for (const auto& task : *tasks) EXPECT_TRUE(FileExists(task.inputs[0])) << task.inputs[0];
  }
}

}  // namespace
}  // namespace geo::bake
