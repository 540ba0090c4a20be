/*
 * Turns the course chapters into a site copy of each and two app files that map a course's tag to
 * its description and to its icon. Planning only lists the chapter files; the single task then
 * reads, checks and writes them in turn. The first bad chapter ends the task with a message,
 * before the two shared files are written.
 */
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

using Ordered = nlohmann::ordered_json;

// A chapter file's problems, named by course and question, so that a teacher can mend them.
Result<> CheckChapter(const std::string& path, const Ordered& chapter) {
  // The object test comes first because value() throws on anything else. A missing list falls back
  // to null, which is no array, and so fails here too.
  if (!chapter.is_object() || !chapter.value("courses", Ordered()).is_array()) {
    return Failure{path + ": must be an object with a list \"courses\""};
  }
  for (const auto& course : chapter["courses"]) {
    const std::string tag = course.value("tag", "");
    if (tag.empty()) return Failure{path + ": a course has no \"tag\""};
    const auto& questions = course.value("questions", Ordered::array());
    for (size_t i = 0; i < questions.size(); ++i) {
      const auto& question = questions[i];
      const auto& options = question.value("options", Ordered::array());
      // A missing answer becomes -1 and fails the range test below. A course without questions
      // passes, as the loop has nothing to check.
      const int answer = question.value("answer", -1);
      if (options.size() != 4 || answer < 0 || answer >= 4) {
        return Failure{path + ": course \"" + tag + "\" question " + std::to_string(i) +
                       ": needs four options and an answer from 0 to 3"};
      }
    }
  }
  return {};
}

Result<Ordered> ReadChapter(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) return Failure{text.error()};
  // The check runs inside the try as well, since value() throws when a field has the wrong type,
  // as with "answer": "2". That too becomes a Failure with the path in front.
  try {
    Ordered chapter = Ordered::parse(*text);
    if (auto checked = CheckChapter(path, chapter); !checked) return Failure{checked.error()};
    return chapter;
  } catch (const nlohmann::json::exception& error) {
    return Failure{path + ": " + error.what()};
  }
}

}  // namespace

// The course quiz's chapters: the server reads them from the site, the app reads the courses'
// descriptions from "Text/CourseInfo" and the names of their
// tile art from "Text/CourseIcons".
Stage CourseTextsStage() {
  return {
      .name = "course texts",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        std::vector<std::string> sources, copies;
        for (const auto& relative : ListFiles(folders.content)) {
          if (!relative.starts_with("course/") || !relative.ends_with(".json")) continue;
          sources.push_back(folders.Content(relative));
          copies.push_back(folders.Site(relative));
        }
        std::vector<std::string> outputs = copies;
        const std::string descriptions = folders.Resource("Text/CourseInfo.json");
        const std::string icons = folders.Resource("Text/CourseIcons.json");
        outputs.push_back(descriptions);
        outputs.push_back(icons);
        // One task for all chapters, because the two shared files gather from every one of them: a
        // change to one chapter bakes them all again. Without chapters it still runs and writes
        // two empty objects.
        tasks.push_back({
            .name = "Text/CourseInfo.json",
            .inputs = sources,
            .outputs = outputs,
            .run = [sources, copies, descriptions, icons]() -> Result<> {
              Ordered texts = Ordered::object(), pictures = Ordered::object();
              // sources and copies were filled in step, so one index names a chapter and its copy.
              for (size_t i = 0; i < sources.size(); ++i) {
                auto chapter = ReadChapter(sources[i]);
                if (!chapter) return Failure{chapter.error()};
                for (const auto& course : (*chapter)["courses"]) {
                  // Tags should be unique across all chapters, as a repeated one overwrites the
                  // earlier text and icon. A missing description or icon is stored as an empty
                  // string.
                  texts[course.value("tag", "")] = course.value("description", "");
                  pictures[course.value("tag", "")] = course.value("icon", "");
                }
                // The copy is the parsed chapter written anew with an indent of one space; the
                // ordered type keeps its keys in the order of the source.
                if (auto written = WriteFile(copies[i], chapter->dump(1)); !written) {
                  return written;
                }
              }
              if (auto written = WriteFile(icons, pictures.dump(1)); !written) return written;
              return WriteFile(descriptions, texts.dump(1));
            },
        });
        return tasks;
      },
  };
}

}  // namespace geo::bake
