/*
 * Builds the quiz catalogue and the question lists in one pass, in Load, and then answers from
 * them. Load numbers chapters, courses, points and questions as it reads, and keeps the questions
 * apart from the catalogue, joined to it by the course's tag. The queries are const and build
 * fresh JSON for each caller, so a reply may be changed without touching what is kept. Copies of a
 * loaded object share that data through the shared pointers.
 */
#include "server/api/course_content.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/storage/files.h"
#include "server/api/secrets.h"

namespace geo {
namespace {

// Questions keep their options in the file's order: the right one's place is the author's.
Json ReadQuestions(const Json& course, int course_id, int& next_id) {
  // `next_id` belongs to Load and runs on from course to course, so question ids are unique across
  // the whole folder.
  Json list = Json::array();
  for (const Json& question : ArrayAt(course, "questions")) {
    const int id = next_id++;
    Json options = Json::array();
    // `answer` is the zero-based place of the right option; when it is missing, -1 matches no
    // place and every option gets is_correct 0.
    const int answer = IntAt(question, "answer", -1);
    int k = 0;
    for (const Json& option : ArrayAt(question, "options")) {
      // An option's id is built from its question's: the third option of question 7 is 7 * 10 + 2
      // = 72. The ids stay distinct as long as a question has at most ten options.
      options.push_back({{"id", id * 10 + k},
                         {"question_id", id},
                         {"content", option.is_string() ? option.get<std::string>() : ""},
                         {"is_correct", k == answer ? 1 : 0}});
      ++k;
    }
    list.push_back({{"id", id},
                    {"course_id", course_id},
                    {"content", StringAt(question, "content")},
                    {"content_image", ""},
                    {"analysis", StringAt(question, "analysis")},
                    {"source", StringAt(question, "source")},
                    {"level", IntAt(question, "level", 1)},
                    {"question_option", std::move(options)}});
  }
  return list;
}

}  // namespace

Result<CourseContent> CourseContent::Load(const std::string& folder) {
  CourseContent content;
  content.chapters_ = std::make_shared<Json>(Json::array());
  content.questions_ = std::make_shared<Json>(Json::object());
  // A missing folder is no failure: the content stays empty but usable, as both JSON values are
  // already set.
  if (!FolderExists(folder)) return content;
  auto entries = ListFolder(folder);
  if (!entries) return Failure{entries.error()};
  // The first three are raised before use and question_id after it, so every kind of id starts at
  // 1. None is reset for a new chapter.
  int chapter_id = 0, course_id = 0, point_id = 0, question_id = 1;
  for (const auto& entry : *entries) {  // sorted by name
    const std::string& name = entry.name;
    // Skipped entries take no chapter id, so other files may lie in the folder without moving the
    // numbers.
    if (entry.is_folder || !name.ends_with(".json")) continue;
    auto text = ReadFile(folder + "/" + name);
    if (!text) return Failure{text.error()};
    auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
      return Failure{folder + "/" + name + ": " + (json ? "not an object" : json.error())};
    }
    ++chapter_id;
    Json chapter{{"id", chapter_id},
                 {"tag", StringAt(*json, "tag")},
                 {"name", StringAt(*json, "name")},
                 {"course", Json::array()}};
    for (const Json& course : ArrayAt(*json, "courses")) {
      ++course_id;
      const std::string tag = StringAt(course, "tag");
      Json points = Json::array();
      for (const Json& point : ArrayAt(course, "points")) {
        points.push_back({{"id", ++point_id},
                          {"tag", StringAt(point, "tag")},
                          {"name", StringAt(point, "name")},
                          {"chapter_id", chapter_id},
                          {"section_id", course_id},
                          {"level", IntAt(point, "level", 1)}});
      }
      // The package changes when its narrations do.
      const std::string version = Sha256Hex(ToText(ArrayAt(course, "points"))).substr(0, 12);
      // The version hashes the points as the file holds them, not the shorter copies built above,
      // so a field that the catalogue leaves out still changes it. An edit to the questions alone
      // does not.
      chapter["course"].push_back({{"id", course_id},
                                   {"tag", tag},
                                   {"name", StringAt(course, "name")},
                                   {"chapter_id", chapter_id},
                                   {"version", version},
                                   {"point", std::move(points)}});
      content.course_ids_[tag] = course_id;
      (*content.questions_)[tag] = ReadQuestions(course, course_id, question_id);
    }
    content.chapters_->push_back(std::move(chapter));
  }
  return content;
}

Json CourseContent::Catalogue(std::string_view package_base) const {
  Json list = Json::array();
  if (!chapters_) return list;
  // Each chapter is copied on purpose: urlPrefix depends on the request and must not be written
  // into the shared chapters.
  for (Json chapter : *chapters_) {
    for (Json& course : chapter["course"]) course["urlPrefix"] = std::string(package_base);
    list.push_back(std::move(chapter));
  }
  return list;
}

Json CourseContent::Questions(std::string_view tag, int level) const {
  Json list = Json::array();
  if (!questions_) return list;
  // Pupils' levels count from 0 and the files' from 1: level 1 asks for questions marked 2, while
  // 0 or -1 asks for those marked 1.
  const int wanted = level >= 1 ? 2 : 1;  // basic pupils (and those who chose none) get level 1
  for (const Json& question : ArrayAt(*questions_, tag)) {
    if (IntAt(question, "level") == wanted) list.push_back(question);
  }
  return list;
}

Json CourseContent::AllQuestions() const {
  Json list = Json::array();
  if (!chapters_ || !questions_) return list;
  // Walks the catalogue rather than questions_, whose keys would not give the reading order.
  for (const Json& chapter : *chapters_) {
    for (const Json& course : ArrayAt(chapter, "course")) {
      for (const Json& question : ArrayAt(*questions_, StringAt(course, "tag"))) {
        list.push_back(question);
      }
    }
  }
  return list;
}

int CourseContent::CourseId(std::string_view tag) const {
  auto found = course_ids_.find(tag);
  return found == course_ids_.end() ? -1 : found->second;
}

}  // namespace geo
