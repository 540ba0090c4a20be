#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bake/files.h"
#include "bake/run_program.h"
#include "bake/stages.h"
#include "maps/map_data.h"
#include "scratch_folder.h"
#include "topics/movies/topic_table.h"

namespace geo::bake {
namespace {

double Seconds(const std::string& video) {
  auto printed = RunProgram(
      {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", video});
  return printed ? std::stod(*printed) : 0;
}

// The picture between the title and the subtitles once a second, small and grey: 160 × 60.
constexpr size_t kThumb = 160 * 60;
std::vector<std::string> PictureEachSecond(const std::string& video) {
  auto printed =
      RunProgram({"ffmpeg", "-v", "error", "-i", video, "-vf",
                  "fps=1,crop=1280:490:0:100,scale=160:60,format=gray", "-f", "rawvideo", "-"});
  std::vector<std::string> seconds;
  for (size_t at = 0; printed && at + kThumb <= printed->size(); at += kThumb) {
    seconds.push_back(printed->substr(at, kThumb));
  }
  return seconds;
}

// How far two pictures differ: the mean difference of their grey levels, 0..255.
double Difference(const std::string& a, const std::string& b) {
  double total = 0;
  for (size_t i = 0; i < kThumb; ++i) {
    total += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]));
  }
  return total / kThumb;
}

// The videos the bake made for the content host: one for every topic the player knows, each
// running 20 s past its last stop, with a new picture at least every 40 s.
TEST(TopicVideosTest, EveryTopicHasANarratedVideoThatOutlastsItsStops) {
  const std::string site = test::SiteFile("");
  if (!std::filesystem::exists(site)) GTEST_SKIP() << "nothing is baked yet";
  for (const TopicEntry& topic : TopicTable()) {
    const std::string name(topic.stem);
    const std::string video = site + "topics/videos/" + name + ".mp4";
    ASSERT_TRUE(FileExists(video)) << video;
    const double length = Seconds(video);
    EXPECT_GE(length, topic.pauses.back().second + 20) << name;
    // Whatever second one looks from, another picture comes within 40 s.
    const auto pictures = PictureEachSecond(video);
    ASSERT_GE(pictures.size(), static_cast<size_t>(length) - 1) << name;
    for (size_t t = 0; t + 40 < pictures.size(); ++t) {
      double most = 0;
      for (size_t k = 1; k <= 40; ++k)
        most = std::max(most, Difference(pictures[t], pictures[t + k]));
      EXPECT_GT(most, 0.3) << name << ": the same picture from " << t << " s to " << t + 40 << " s";
    }
  }
}

class TopicScriptsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(test::PackageFile("pinyin-pro/package.json"))) {
      GTEST_SKIP() << "the data packages are not installed";
    }
    scratch_.Write("content/speech/pronunciation.json", "{}");
    // The map books that the charts' climate book is read with.
    std::filesystem::copy(test::ContentFile("maps"), scratch_ / "content/maps",
                          std::filesystem::copy_options::recursive);
    for (const TopicEntry& topic : TopicTable()) Script(std::string(topic.stem), "{}");
  }
  void Script(const std::string& name, const std::string& text) {
    scratch_.Write("content/topics/scripts/" + name + ".json", text);
  }
  Folders folders() const {
    return {.packages = ParentFolder(test::PackageFile("pinyin-pro")),
            .content = scratch_ / "content",
            .out = scratch_ / "out"};
  }
  // Runs the one video's task and gives its failure, or "" when it succeeds.
  std::string Bake(const std::string& name) {
    auto tasks = TopicVideosStage().plan(folders());
    if (!tasks) return tasks.error();
    for (const Task& task : *tasks) {
      if (task.name != name) continue;
      auto done = task.run();
      return done ? "" : done.error();
    }
    return "no task";
  }
  ScratchFolder scratch_;
};

// A teacher's slip in a script names the file, the scene and what is wrong; the stop at 23 s
// of the railway video must come right after an invitation that fits before it.
TEST_F(TopicScriptsTest, BadScriptsNameTheirFault) {
  struct Case {
    std::string script, names;
  };
  const Case cases[] = {
      {R"({"scenes": [{"diagram": "rotation", "lines": ["有。"]}]})", "\"title\" is missing"},
      {R"({"title": "铁路", "scenes": [{"picture": {"base": "hologram"}, "lines": ["有。"]}]})",
       "scene 0: picture: no base \"hologram\""},
      {R"({"title": "铁路", "scenes": [{"picture": {"base": "china", "places": [{"name": "北京",
        "at_place": [116]}]}, "lines": ["有。"]}]})",
       "places 0: a place must be [longitude, latitude]"},
      {R"({"title": "铁路", "scenes": [{"diagram": "rotation", "lines": ["请你试一试：描一描。"],
        "pause": 24}]})",
       "the player's: 23"},
      {R"({"title": "铁路", "scenes": [{"diagram": "rotation", "lines": ["这是铁路。"],
        "pause": 23}, {"diagram": "rotation", "lines": ["有。"]}]})",
       "too short"},
      {R"({"title": "铁路", "scenes": [{"diagram": "rotation", "lines": [
        "京广线从北京到广州，纵贯南北，是我国最繁忙的铁路之一。",
        "京沪线从北京到上海，连接华北和华东，沿线城市众多。",
        "陇海线从连云港到兰州，兰新线从兰州到乌鲁木齐，横贯东西。",
        "请你试一试：在中国地图上，描出这几条铁路干线。"], "pause": 23},
        {"diagram": "rotation", "lines": ["有。"]}]})",
       "too long"},
      // A chart names a city of the climate book and takes its figures from there alone.
      {R"({"title": "铁路", "scenes": [{"picture": {"base": "charts", "charts": [{"place": "北京"},
        {"place": "火星城"}]}, "lines": ["有。"]}]})",
       "scene 0: the climate book has no city \"火星城\""},
      {R"({"title": "铁路", "scenes": [{"picture": {"base": "charts", "charts": [{"place": "北京",
        "rain": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]}]}, "lines": ["有。"]}]})",
       "scene 0: picture: charts 0: \"rain\" is the climate book's"},
  };
  for (const Case& c : cases) {
    Script("TieLu", c.script);
    const std::string failure = Bake("TieLu");
    EXPECT_NE(failure.find("TieLu.json"), std::string::npos) << failure;
    EXPECT_NE(failure.find(c.names), std::string::npos) << c.names << "\n" << failure;
  }
}

TEST_F(TopicScriptsTest, EveryTopicNeedsItsScriptAndNoOther) {
  std::filesystem::remove(scratch_ / "content/topics/scripts/JiDiDiQu.json");
  EXPECT_NE(Bake("TieLu").find("JiDiDiQu.json: the topic's script is missing"), std::string::npos);
  Script("JiDiDiQu", "{}");
  Script("HuoXing", "{}");
  EXPECT_NE(Bake("TieLu").find("HuoXing.json: no topic is named so"), std::string::npos);
}

}  // namespace
}  // namespace geo::bake
