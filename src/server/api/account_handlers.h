#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/api/announcements.h"
#include "server/api/api_service.h"
#include "server/api/course_content.h"
#include "server/store/account_store.h"

// The API's requests, apart from HTTP: each takes the request's fields and gives the reply's
// envelope as JSON text.
namespace geo {

// The reply codes; every one but kOk carries a message meant for the pupil.
enum ReplyCode {
  kOk = 0,
  kNotSignedIn = 1,    // no token, or one the server does not know (the app then logs out)
  kBadInput = 2,       // a field is missing or out of range
  kBadCode = 3,        // the SMS code is wrong, used up or expired
  kTooSoon = 4,        // a new SMS code was asked for too soon
  kServerTrouble = 5,  // the store failed; the change was not made
};

struct ApiCall {
  std::map<std::string, std::string, std::less<>> fields;  // form or query; the first of a name
  std::optional<std::string> icon;                         // the file part "icon"
  std::string base;  // scheme and host that the caller reached, as "http://127.0.0.1:8080"
};

class AccountHandlers {
 public:
  AccountHandlers(const ApiSettings& settings, AccountStore& store,
                  std::vector<Announcement> announcements);

  std::string SmsCode(const ApiCall& call);
  std::string Login(const ApiCall& call);
  std::string SilentLogin(const ApiCall& call);
  std::string Edit(const ApiCall& call);
  std::string SelectLevel(const ApiCall& call);
  std::string SaveTrainingRecord(const ApiCall& call);
  std::string Score(const ApiCall& call);
  std::string DeviceReport(const ApiCall& call);
  std::string Announcements(const ApiCall& call);
  // The course quiz: the catalogue, a course's questions at the pupil's level ("tag"), and the
  // pupil's training record at a level ("level").
  void SetCourses(CourseContent courses) { courses_ = std::move(courses); }
  std::string ChapterList(const ApiCall& call);
  std::string Questions(const ApiCall& call);
  std::string TrainingRecords(const ApiCall& call);

 private:
  std::int64_t Now() const;
  // The signed-in account of the call's api_token, or the reply that refuses the call.
  struct Caller;
  Caller Authorise(const ApiCall& call);

  const ApiSettings& settings_;
  AccountStore& store_;
  std::vector<Announcement> announcements_;
  std::string icon_folder_;
  CourseContent courses_;
};

}  // namespace geo
