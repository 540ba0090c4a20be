// The content host's topic movie list, site/text/gavo-kuzo/movieInfo/ZhuanTi.txt: every
// topic video baked under site/topics/videos/, by grade, with its size and a version that
// changes only when the file does (the first digits of its MD5).
#include <cstdio>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/stages.h"
#include "platform/base/digest.h"
#include "topics/movies/topic_table.h"

namespace geo::bake {
namespace {

constexpr const char* kListPath = "text/gavo-kuzo/movieInfo/ZhuanTi.txt";
constexpr const char* kVideoFolder = "topics/videos/";

std::string VideoFile(const Folders& folders, const TopicEntry& topic) {
  return folders.Site(kVideoFolder + std::string(topic.stem) + ".mp4");
}

// "6.2MB": megabytes of 2^20 bytes, one decimal.
std::string SizeText(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fMB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

Result<> WriteList(const Folders& folders, const std::string& target) {
  nlohmann::ordered_json list = {{"World", nlohmann::json::array()},
                                 {"China", nlohmann::json::array()}};
  for (const TopicEntry& topic : TopicTable()) {
    const std::string file = VideoFile(folders, topic);
    if (!FileExists(file)) continue;
    auto bytes = ReadFile(file);
    if (!bytes) return Failure{bytes.error()};
    // The URL is the host's own path: the app puts its content host in front.
    list[std::string(GradeName(topic.grade))].push_back({
        {"name", std::string(topic.stem)},
        {"cname", std::string(topic.cname)},
        {"url", "/" + std::string(kVideoFolder) + std::string(topic.stem) + ".mp4"},
        {"size", SizeText(bytes->size())},
        {"writeTime", Md5Hex(*bytes).substr(0, 16)},
    });
  }
  MakeFolders(ParentFolder(target));
  return WriteFile(target, list.dump(2) + "\n");
}

}  // namespace

Stage MovieListStage() {
  return {
      .name = "topic movie list",
      .version = 1,
      .phase = 3,  // after the topic videos it lists
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<std::string> inputs;
        for (const TopicEntry& topic : TopicTable()) {
          if (FileExists(VideoFile(folders, topic))) inputs.push_back(VideoFile(folders, topic));
        }
        const std::string target = folders.Site(kListPath);
        return std::vector<Task>{{
            .name = "ZhuanTi.txt",
            .inputs = inputs,
            .outputs = {target},
            .run = [folders, target] { return WriteList(folders, target); },
        }};
      },
  };
}

}  // namespace geo::bake
