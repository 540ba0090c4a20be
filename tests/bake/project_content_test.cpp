#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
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

}  // namespace
}  // namespace geo::bake
