#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"
#include "platform/scene/signal.h"
#include "quiz/single/kuzo_gavo.h"
#include "quiz/single/question_info.h"

namespace geo {

struct PointInfo {
  std::int32_t id = 0;
  std::string tag;  // names the point's video and picture
  std::string name;
  std::int32_t chapter_id = 0;
  std::int32_t section_id = 0;
  std::int32_t level = 1;  // 1, 2 or 3; level 3 is for pupils above the basic level
};

struct CourseInfo {
  std::int32_t id = 0;
  std::string tag;  // names the course's questions, package and pictures
  std::string name;
  std::int32_t chapter_id = 0;
  std::string urlPrefix;  // base URL of the course's package
  std::string version;    // the package's version
  std::vector<PointInfo> points;
};

struct ChapterInfo {
  std::int32_t id = 0;
  std::string tag;
  std::string name;
  std::vector<CourseInfo> courses;
};

// The course catalogue of the API, fetched once per process and kept; lookups by course id or
// tag. The scene that holds it fetches it at start while it is not loaded.
class ChapterInfoManager : public AbstractGameController {
 public:
  // By chapter tag, in the reply's order.
  static inline std::vector<std::pair<std::string, ChapterInfo>> dic_ChapterInfo;
  static inline bool isLoad = false;

  // An envelope with a non-zero code toasts its msg and changes nothing; a success replaces
  // the catalogue. A chapter whose tag repeats replaces the earlier one in place.
  static void ReadJsonFile(std::string_view json);
  static const CourseInfo* GetCourseInfo(std::int32_t course_id);
  static std::int32_t GetCourseID(std::string_view tag);  // -1 when unknown
  static std::optional<std::string> GetCourseUrl(std::string_view tag);
  static std::optional<std::string> GetCourseUrlVersion(std::string_view tag);
  static const CourseInfo* FindCourse(std::string_view tag);

  // Raised when a catalogue has been read, so that a menu that opened first can build.
  static inline Signal<> loaded;

 protected:
  void OnCreate() override;
};

// The pupil's training record at the current level: best stars and last time per course id,
// and the course descriptions of the text resource "Text/CourseInfo".
class CourseAchievement : public AbstractGameController {
 public:
  static inline std::map<std::int32_t, std::int32_t> dic_stars;
  static inline std::map<std::int32_t, std::int32_t> dic_times;  // whole seconds
  static inline bool isload = false;                             // cleared when the level changes

  static void ReadJsonFile(std::string_view json);
  // The course's description; empty when the resource has none.
  static std::string CourseInfo(std::string_view tag);
  // The name of the course's tile art, from "Text/CourseIcons"; "Books" when it names none.
  static std::string CourseIcon(std::string_view tag);
  static int Stars(std::int32_t course_id);
  static int Time(std::int32_t course_id);
  // Keeps the best stars and the last time of a finished run.
  static void Record(std::int32_t course_id, int stars, int seconds);

 protected:
  void OnCreate() override;
};

// The question list of a course from the API's reply.
Result<std::vector<QuestionInfo>> ReadQuestions(const Json& data);

// The API's base URL and the pupil's token; none without a pupil.
std::optional<std::string> ApiUrl(std::string_view route);

}  // namespace geo
