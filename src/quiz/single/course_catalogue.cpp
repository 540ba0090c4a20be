/*
 * Fetches the course catalogue and the training record from the API, keeps them in static tables
 * and answers lookups on them. Each controller's OnCreate gets a URL from ApiUrl, Fetch waits for
 * the reply in a routine, and ReadJsonFile passes the body through SuccessData, so that a refused
 * reply leaves the tables as they were. Course descriptions and icon names come from text
 * resources instead and sit in two file-wide JSON objects.
 */
#include "quiz/single/course_catalogue.h"

#include <algorithm>

#include "account/api/api_exchange.h"
#include "account/api/api_reply.h"
#include "account/api/user.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"
#include "quiz/single/download_assets.h"

namespace geo {
namespace {

// Null means not read yet, here and in course_icons; OnCreate and CourseIcon test for it.
Json course_json;   // "Text/CourseInfo": course tag → description
Json course_icons;  // "Text/CourseIcons": course tag → tile art

// A missing or malformed text gives an empty object, not null, so a failed read counts as read in
// the is_null() tests below.
Json ReadObjectResource(const char* path) {
  if (auto text = LoadResourceText(path)) {
    auto parsed = ParseJson(*text);
    if (parsed && parsed->is_object()) return std::move(*parsed);
    Log::Warning("{}: not an object", path);
  }
  return Json::object();
}

// A point without a level counts as level 1.
PointInfo ReadPoint(const Json& json) {
  return {.id = IntAt(json, "id"),
          .tag = StringAt(json, "tag"),
          .name = StringAt(json, "name"),
          .chapter_id = IntAt(json, "chapter_id"),
          .section_id = IntAt(json, "section_id"),
          .level = IntAt(json, "level", 1)};
}

CourseInfo ReadCourse(const Json& json) {
  CourseInfo course{.id = IntAt(json, "id"),
                    .tag = StringAt(json, "tag"),
                    .name = StringAt(json, "name"),
                    .chapter_id = IntAt(json, "chapter_id"),
                    .urlPrefix = StringAt(json, "urlPrefix"),
                    .version = StringAt(json, "version")};
  for (const Json& point : ArrayAt(json, "point")) {
    if (point.is_object()) course.points.push_back(ReadPoint(point));
  }
  return course;
}

// The reply's envelope; a refusal is toasted and logged, text that is no envelope only logged.
std::optional<Json> SuccessData(std::string_view json, std::string_view what) {
  auto reply = ParseApiReply(json);
  if (!reply) {
    Log::Warning("{}: not a reply: {}", what, reply.error());
    return std::nullopt;
  }
  if (!reply->success()) {
    Messages::Show(reply->msg);
    Log::Warning("{}: code {} {}", what, reply->code, reply->msg);
    return std::nullopt;
  }
  // The data may be of any JSON type; both callers test for an array before they walk it.
  return std::move(reply->data);
}

// GETs the URL (which holds the token and is not logged) and hands the body on.
Routine Fetch(std::string url, std::function<void(const std::string&)> done) {
  // URL and callback are taken by value because the coroutine's frame outlives the call;
  // references could dangle after the wait.
  std::shared_ptr<ApiExchange> exchange = SendApiRequest({.url = std::move(url)});
  co_await WaitUntil([exchange] { return exchange->isDone(); });
  const HttpResponse& response = exchange->response();
  // Status 0 is a failure even without an error text. Other statuses, 404 or 500 say, pass on to
  // the callback, where the envelope check judges the body.
  if (!response.error.empty() || response.status == 0) {
    Log::Warning("quiz: request failed: {}", response.error);
    co_return;
  }
  done(response.body);
}

}  // namespace

std::optional<std::string> ApiUrl(std::string_view route) {
  User::Instance();
  const auto& user = User::CurrentUser();
  if (!user || user->Api_token.empty()) return std::nullopt;
  // The route must not hold a query of its own, since "?" is added here. The token is encoded so
  // that a "&" or "+" in it cannot alter the query.
  return User::url_api + std::string(route) + "?api_token=" + UrlEncode(user->Api_token);
}

void ChapterInfoManager::ReadJsonFile(std::string_view json) {
  auto data = SuccessData(json, "catalogue");
  if (!data) return;
  std::vector<std::pair<std::string, ChapterInfo>> chapters;
  // Data that is no array leaves the list empty, and the catalogue still counts as loaded.
  if (data->is_array()) {
    for (const Json& entry : *data) {
      if (!entry.is_object()) continue;
      ChapterInfo chapter{
          .id = IntAt(entry, "id"), .tag = StringAt(entry, "tag"), .name = StringAt(entry, "name")};
      for (const Json& course : ArrayAt(entry, "course")) {
        if (course.is_object()) chapter.courses.push_back(ReadCourse(course));
      }
      // Chapters tagged A, B, A end as A, B, with the second A's content in first place.
      auto same = std::ranges::find(chapters, chapter.tag, &decltype(chapters)::value_type::first);
      if (same != chapters.end()) {
        same->second = std::move(chapter);
      } else {
        // The pair copies the tag into its first member before it moves the chapter into its
        // second, so the tag is still intact when it is read.
        chapters.emplace_back(chapter.tag, std::move(chapter));
      }
    }
  }
  // This destroys the old chapters: CourseInfo pointers handed out earlier by GetCourseInfo or
  // FindCourse dangle from here on, so callers must not keep them across a reload.
  dic_ChapterInfo = std::move(chapters);
  isLoad = true;
  // Comes last, so that listeners already see the new list and the flag.
  loaded.Emit();
}

const CourseInfo* ChapterInfoManager::GetCourseInfo(std::int32_t course_id) {
  for (const auto& [tag, chapter] : dic_ChapterInfo) {
    for (const auto& course : chapter.courses) {
      if (course.id == course_id) return &course;
    }
  }
  return nullptr;
}

// Searches all chapters in the reply's order; if two courses share a tag, the first one wins.
const CourseInfo* ChapterInfoManager::FindCourse(std::string_view tag) {
  for (const auto& [chapter_tag, chapter] : dic_ChapterInfo) {
    for (const auto& course : chapter.courses) {
      if (course.tag == tag) return &course;
    }
  }
  return nullptr;
}

std::int32_t ChapterInfoManager::GetCourseID(std::string_view tag) {
  const CourseInfo* course = FindCourse(tag);
  return course ? course->id : -1;
}

std::optional<std::string> ChapterInfoManager::GetCourseUrl(std::string_view tag) {
  const CourseInfo* course = FindCourse(tag);
  // nullopt means an unknown course; a known one may still give an empty string.
  if (!course) return std::nullopt;
  return course->urlPrefix;
}

std::optional<std::string> ChapterInfoManager::GetCourseUrlVersion(std::string_view tag) {
  const CourseInfo* course = FindCourse(tag);
  if (!course) return std::nullopt;
  return course->version;
}

void ChapterInfoManager::OnCreate() {
  // Without a pupil, or after a failed fetch, isLoad stays false, so the next controller created
  // tries again.
  if (isLoad) return;
  auto url = ApiUrl("/api/chapter/list");
  if (!url) {
    Log::Warning("catalogue: nobody is logged in");
    return;
  }
  StartRoutine(Fetch(*url, [](const std::string& body) { ReadJsonFile(body); }));
}

void CourseAchievement::ReadJsonFile(std::string_view json) {
  Log::Info("!!!!!{}", json);
  auto data = SuccessData(json, "training record");
  if (!data) return;
  // Cleared only after a success, and replaced rather than merged: what Record stored is lost
  // unless the reply holds it too.
  dic_stars.clear();
  dic_times.clear();
  if (data->is_array()) {
    for (const Json& entry : *data) {
      // An entry without an integer id has no key to be filed under. Of two entries with one id,
      // the later wins.
      if (!entry.is_object() || !Member(entry, "course_id").is_number_integer()) continue;
      const int id = IntAt(entry, "course_id");
      dic_stars[id] = IntAt(entry, "star_count");
      dic_times[id] = IntAt(entry, "time");
    }
  }
  isload = true;
}

std::string CourseAchievement::CourseInfo(std::string_view tag) {
  return StringAt(course_json, tag);
}

std::string CourseAchievement::CourseIcon(std::string_view tag) {
  // Read on demand, so icons work before any OnCreate has run.
  if (course_icons.is_null()) course_icons = ReadObjectResource("Text/CourseIcons");
  std::string icon = StringAt(course_icons, tag, "Books");
  return DownLoadAssets::IsSafeTag(icon) ? icon : "Books";
}

int CourseAchievement::Stars(std::int32_t course_id) {
  // Zero stands both for no record and for a run without stars.
  auto found = dic_stars.find(course_id);
  return found == dic_stars.end() ? 0 : found->second;
}

int CourseAchievement::Time(std::int32_t course_id) {
  auto found = dic_times.find(course_id);
  return found == dic_times.end() ? 0 : found->second;
}

void CourseAchievement::Record(std::int32_t course_id, int stars, int seconds) {
  // With 2 stars stored, a run with 3 stores 3 and a run with 1 leaves 2; the time is overwritten
  // in both cases. A first run with 0 stars still makes an entry.
  if (auto found = dic_stars.find(course_id); found == dic_stars.end() || found->second < stars) {
    dic_stars[course_id] = stars;
  }
  dic_times[course_id] = seconds;
}

void CourseAchievement::OnCreate() {
  // A new level has a record and texts of its own: read them again at the next start.
  static Connection level_changes = User::levelChanged.Connect([](int) { isload = false; });
  User::Instance();
  const auto& user = User::CurrentUser();
  const int level = user ? std::max(0, user->Level) : 0;
  // Requested at each start, whatever isload says; that flag only governs the texts below.
  if (auto url = ApiUrl("/api/trainingRecord/" + std::to_string(level))) {
    StartRoutine(Fetch(*url, [](const std::string& body) { ReadJsonFile(body); }));
  }
  // The null test covers a record that was loaded before the texts were ever read.
  if (!isload || course_json.is_null()) {
    course_json = ReadObjectResource("Text/CourseInfo");
    course_icons = ReadObjectResource("Text/CourseIcons");
  }
}

Result<std::vector<QuestionInfo>> ReadQuestions(const Json& data) {
  // An empty list is a success with no questions; only another JSON type fails.
  if (!data.is_array()) return Failure{"the question list is not a list"};
  std::vector<QuestionInfo> questions;
  for (const Json& entry : data) {
    if (!entry.is_object()) continue;
    QuestionInfo question{.Id = IntAt(entry, "id"),
                          .Question = StringAt(entry, "content"),
                          .QuestionImg = StringAt(entry, "content_image"),
                          .Analysis = StringAt(entry, "analysis"),
                          .Source = StringAt(entry, "source"),
                          .Level = IntAt(entry, "level")};
    for (const Json& option : ArrayAt(entry, "question_option")) {
      if (!option.is_object()) continue;
      // An option is right only when is_correct reads as 1. Nothing is counted here, so a question
      // may come out with no options or several right ones.
      question.Options.push_back({.Id = IntAt(option, "id"),
                                  .Option = StringAt(option, "content"),
                                  .IsCorrect = IntAt(option, "is_correct") == 1,
                                  .QuestionId = IntAt(option, "question_id")});
    }
    questions.push_back(std::move(question));
  }
  return questions;
}

}  // namespace geo
