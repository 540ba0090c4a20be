#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"

// The API's records in one SQLite file: accounts, sessions, SMS codes, training records and
// device reports. Every statement binds its values; every change is committed before the call
// returns, so a reply sent after it survives a kill. Safe from any thread: calls take turns.
namespace geo {

struct UserRecord {
  std::int64_t id = 0;
  std::string phone;
  std::string nickname;        // empty for a new account
  int gender = 0;              // 1 male, 2 female, 0 none chosen
  std::string icon;            // file name of the profile picture under the icon folder, or ""
  std::string avatar_face;     // a colour "#RRGGBB", a picture URL, "icon" or ""
  std::string avatar_clothes;  // clothes id, as "101"
  int score = 0;
  int level = -1;               // -1 none chosen, 0 basic, 1 advanced
  std::string last_login_time;  // "YYYY-MM-DD HH:MM:SS", Beijing time
  std::string create_time;
};

// What the app says about itself at a login.
struct ClientInfo {
  std::string device_id, device_model, store_channel, app_version;
};

struct ProfileChange {
  std::string nickname;
  int gender = 0;
  std::string avatar_face;
  std::string avatar_clothes;
  std::optional<std::string> icon;  // a new picture's file name; none keeps the old one
};

enum class CodeCheck { Right, Wrong, Expired, NoneSent, NoTriesLeft };

struct TrainingEntry {
  std::string tag;  // the course's
  int best_stars = 0;
  int last_time = 0;  // seconds
};

struct ScoreChange {
  int score = 0;  // after the save
  int incr = 0;   // how much it grew
};

class AccountStore {
 public:
  // Makes the file and its tables when they are missing.
  static Result<std::unique_ptr<AccountStore>> Open(const std::string& path);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // SMS codes, one live code a phone; times are Unix seconds.
  Result<std::optional<std::int64_t>> CodeSentAt(const std::string& phone);
  Result<void> PutCode(const std::string& phone, const std::string& code_hash, std::int64_t sent_at,
                       std::int64_t expires_at, int tries);
  // A right code is used up; a wrong one costs a try, and the last try ends the code.
  Result<CodeCheck> CheckCode(const std::string& phone, const std::string& code_hash,
                              std::int64_t now);

  // Finds the account of the phone or opens a new one, and records this login.
  Result<UserRecord> LogIn(const std::string& phone, const ClientInfo& client,
                           const std::string& time_text);
  // Also ends every session left unused for longer than `max_idle` seconds.
  Result<void> AddSession(const std::string& token_hash, std::int64_t user_id, std::int64_t now,
                          std::int64_t max_idle);
  // The account of a session used within `max_idle` seconds; using it keeps it alive.
  Result<std::optional<UserRecord>> UserOfSession(const std::string& token_hash, std::int64_t now,
                                                  std::int64_t max_idle);
  Result<std::optional<UserRecord>> FindUser(std::int64_t id);
  // Also records the login time and the client, as a silent login is a login.
  Result<void> TouchLogin(std::int64_t id, const ClientInfo& client, const std::string& time_text);

  // Gives the file name of the picture that a new one replaced, or "" when none was.
  Result<std::string> UpdateProfile(std::int64_t id, const ProfileChange& change);
  Result<void> SetLevel(std::int64_t id, int level);
  // Keeps the best stars of each course and level and the last run's time; the score is ten
  // points for each best star, so replaying a course never inflates it.
  Result<ScoreChange> SaveTrainingRecord(std::int64_t id, int level, const std::string& tag,
                                         int stars, int seconds, std::int64_t now);
  // Adds a quiz show's points (0 or more) to the account's score, for good: a later training
  // save keeps them.
  Result<ScoreChange> AddQuizScore(std::int64_t id, int points);
  // The account's record at one level, by course tag.
  Result<std::vector<TrainingEntry>> TrainingRecords(std::int64_t id, int level);
  Result<void> SaveDevice(const std::string& device_id, const std::string& adid,
                          const std::string& platform, const std::string& store_channel,
                          std::int64_t now);

  struct Impl;

 private:
  explicit AccountStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
