#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace geo::bake {
namespace {

// The project's own content folder, found upward from the test program.
std::string ContentFolder() {
  auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (; !folder.empty() && folder != folder.root_path(); folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / "content/Text/GuideJson.json")) return folder / "content";
  }
  return {};
}

// The app shows these hints by tag: Home's lines 0 and 1 on a first visit, a random later
// one after that, and any line of the others.
TEST(ProjectContentTest, GuideHasHintsForEveryScreen) {
  const std::string folder = ContentFolder();
  ASSERT_FALSE(folder.empty());
  const auto guide = nlohmann::json::parse(*ReadFile(folder + "/Text/GuideJson.json"));
  EXPECT_GE(guide["Home"].size(), 3u);
  for (const char* tag :
       {"SelectLevel", "ExploreMenu", "GameMenu", "ZhuanTi", "SolarSystem", "CourseSelcet",
        "CourseInfo", "SingelQAStart", "SingelQARight", "SingelQAWrong", "SingelQAEnd"}) {
    EXPECT_GE(guide[tag].size(), 2u) << tag;
  }
}

}  // namespace
}  // namespace geo::bake
