#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

bool IsText(const std::string& path) {
  for (const char* extension : {".json", ".txt", ".html"}) {
    const std::string_view end(extension);
    if (path.size() > end.size() && path.ends_with(end)) return true;
  }
  return false;
}

// The hints file is read line by line by the app: each tag must hold a list of strings.
Result<> CheckGuide(const std::string& path, const nlohmann::ordered_json& guide) {
  if (!guide.is_object()) return Failure{path + ": must be an object of tag → list of hints"};
  for (const auto& [tag, lines] : guide.items()) {
    if (!lines.is_array() || lines.empty()) {
      return Failure{path + ": entry \"" + tag + "\": must be a non-empty list of hints"};
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].is_string() || lines[i].get<std::string>().empty()) {
        return Failure{path + ": entry \"" + tag + "\" line " + std::to_string(i) +
                       ": must be a non-empty string"};
      }
    }
  }
  return {};
}

Result<> CopyText(const std::string& source, const std::string& relative,
                  const std::string& target) {
  auto text = ReadFile(source);
  if (!text) return Failure{text.error()};
  if (relative.ends_with(".json")) {
    // Our own content: the parser's message, with its line and column, is the most helpful.
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
      return Failure{source + ": " + error.what()};
    }
    if (relative == "Text/GuideJson.json") {
      if (auto checked = CheckGuide(source, json); !checked) return checked;
    }
  }
  return WriteFile(target, *text);
}

}  // namespace

Stage ContentTextsStage() {
  return {
      .name = "content texts",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& relative : ListFiles(folders.content)) {
          // Speech lines are read, checked and written by the speech stage, the site's pages by
          // the site stage, the lessons' scripts by the narration stage; the announcements are the
          // server's, and go to the site with their pictures; the course chapters go to the site
          // and Text/CourseInfo.
          if (!IsText(relative) || relative.starts_with("speech/") ||
              relative.starts_with("lessons/") || relative.starts_with("site/") ||
              relative.starts_with("notices/") || relative.starts_with("course/") ||
              relative.starts_with("topics/scripts/")) {  // the topic videos' scripts
            continue;
          }
          const std::string source = folders.Content(relative);
          const std::string target = folders.Resource(relative);
          tasks.push_back({
              .name = relative,
              .inputs = {source},
              .outputs = {target},
              .run = [source, relative, target] { return CopyText(source, relative, target); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
