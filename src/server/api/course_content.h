#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"

namespace geo {

// The course quiz's content, read at start from the chapter files of the site's course folder
// (one file a chapter, in file-name order): the catalogue, and each course's questions with
// their options. Ids are given in reading order, so they stay put while the files do.
class CourseContent {
 public:
  // A folder without chapter files gives an empty catalogue; a broken file fails, naming it.
  static Result<CourseContent> Load(const std::string& folder);

  // The catalogue as the API gives it; package URLs start with `package_base`.
  Json Catalogue(std::string_view package_base) const;
  // The course's questions for a pupil's level (0 basic, 1 advanced); none for an unknown tag.
  Json Questions(std::string_view tag, int level) const;
  // Every course's questions at every level, in reading order, as Questions gives them.
  Json AllQuestions() const;
  // The course id of a tag; -1 when unknown.
  int CourseId(std::string_view tag) const;

 private:
  std::shared_ptr<Json> chapters_;   // as read, with ids set
  std::shared_ptr<Json> questions_;  // course tag → [questions with ids]
  std::map<std::string, int, std::less<>> course_ids_;
};

}  // namespace geo
