#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/files.h"
#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_painters.h"
#include "maps/map_data.h"

namespace geo::bake {
namespace {

struct Point {
  std::string tag, title;
  std::vector<std::string> narration;
};

std::string ContentFolder() {
  return ParentFolder(ParentFolder(test::ContentFile("videos/point_diagrams.json")));
}

// Every knowledge point of the course's own content, with its narration cut into sentences
// roughly as the video stage cuts it.
std::vector<Point> CoursePoints() {
  std::vector<Point> points;
  for (const auto& name : ListFiles(ContentFolder() + "/course")) {
    if (!name.ends_with(".json") || name.find('/') != std::string::npos) continue;
    auto text = ReadFile(ContentFolder() + "/course/" + name);
    if (!text) continue;
    auto chapter = nlohmann::json::parse(*text);
    for (const auto& course : chapter["courses"]) {
      for (const auto& point : course["points"]) {
        Point p{point["tag"], point["name"], {}};
        std::string all = point["narration"];
        for (size_t at = 0; (at = all.find("。")) != std::string::npos; all.erase(0, at + 3)) {
          p.narration.push_back(all.substr(0, at + 3));
        }
        points.push_back(std::move(p));
      }
    }
  }
  return points;
}

long Difference(const Picture& a, const Picture& b) {
  long changed = 0;
  for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); i += 4) {
    changed += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1];
  }
  return changed;
}

// No point falls back to the plain relief map: each names a diagram of its own idea, and no
// two points share one.
TEST(PointDiagrams, EveryPointHasADiagramOfItsOwn) {
  auto table_text = ReadFile(test::ContentFile("videos/point_diagrams.json"));
  ASSERT_TRUE(table_text);
  auto table = nlohmann::json::parse(*table_text);
  const auto points = CoursePoints();
  ASSERT_GE(points.size(), 36u);
  std::set<std::string> used;
  for (const Point& point : points) {
    ASSERT_TRUE(table.contains(point.tag)) << point.tag << " has no diagram";
    const std::string kind = table[point.tag];
    EXPECT_TRUE(DiagramKnown(kind)) << point.tag << ": " << kind;
    EXPECT_NE(kind, "china_map") << point.tag;
    EXPECT_NE(kind, "world_map") << point.tag;
    EXPECT_TRUE(used.insert(kind).second) << kind << " serves two points";
  }
}

// Each diagram on the real data builds up as its narration goes: the last sentence's picture
// shows more than the first moment's, and something new comes with every sentence.
TEST(PointDiagrams, EachBuildsUpWithItsNarration) {
  if (!FileExists(test::PackageFile("echarts/package.json")) || !FileExists(test::kRivers)) {
    GTEST_SKIP() << "the map data is not installed";
  }
  const Folders folders{.packages = ParentFolder(test::PackageFile("echarts")),
                        .content = ContentFolder()};
  auto data = diagram::LoadDiagramData(folders);
  ASSERT_TRUE(data) << data.error();
  auto table = nlohmann::json::parse(*ReadFile(test::ContentFile("videos/point_diagrams.json")));
  for (const Point& point : CoursePoints()) {
    const std::string kind = table.value(point.tag, "");
    if (!diagram::FindPainter(kind)) continue;
    SCOPED_TRACE(point.tag);
    const int sentences = static_cast<int>(point.narration.size());
    auto at = [&](double beat) {
      return FramePicture({.title = point.title,
                           .diagram = kind,
                           .beat = beat,
                           .sentences = sentences,
                           .narration = &point.narration,
                           .data = *data});
    };
    Picture previous = at(0);
    for (int s = 0; s < sentences; ++s) {
      Picture next = at(s + 0.999);
      EXPECT_GT(Difference(previous, next), 2000) << "nothing new by the end of sentence " << s;
      previous = std::move(next);
    }
  }
}

}  // namespace
}  // namespace geo::bake
