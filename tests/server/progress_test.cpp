/*
 * Drives a running API server over HTTP and checks what it keeps and reports about a pupil's
 * level, training score, device and announcements. Tests that need the server build their own
 * ApiFixture, and those acting for a pupil sign in first and pass the returned api_token with
 * later requests. A reply's "code" is 0 when the request is accepted and 2 when its fields are
 * refused; results come under "data". The last test skips HTTP and calls LoadAnnouncements
 * directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "api_fixture.h"
#include "platform/base/json.h"
#include "server/api/announcements.h"

namespace geo::testing {
namespace {

TEST(Progress, LevelChoiceIsKept) {
  ApiFixture api;
  const std::string token = api.SignIn("13800000000")["api_token"];
  const Json reply =
      api.Post("/api/trainingCamp/selectLevel", {{"api_token", token}, {"level", "1"}});
  EXPECT_EQ(reply["code"], 0);
  // The level goes out as the text "1" and comes back from a separate request as the number 1,
  // which shows it was stored and not just acknowledged.
  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", token}})["data"]["level"], 1);
  // Too high, negative, empty, trailing letter, fraction: the whole text has to be a valid level,
  // so "1x" must not pass as 1 nor "0.5" as 0.
  for (const char* level : {"2", "-1", "", "1x", "0.5"}) {
    EXPECT_EQ(
        api.Post("/api/trainingCamp/selectLevel", {{"api_token", token}, {"level", level}})["code"],
        2)
        << level;
  }
  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", token}})["data"]["level"], 1);
}

// Ten points for each best star of a course: replaying a course only counts what it betters.
TEST(Progress, TrainingScoreCountsBestStars) {
  ApiFixture api;
  const std::string token = api.SignIn("13800000000")["api_token"];
  const auto save = [&](const char* tag, const char* stars) {
    return api.Post("/api/trainingRecord/save", {{"api_token", token},
                                                 {"level", "0"},
                                                 {"tag", tag},
                                                 {"star_count", stars},
                                                 {"time", "42"}});
  };
  // score is the running total after a run and incr what that run added, so the rows depend on
  // their order. The third lifts the best of earth_1 from 3 stars to 5 and adds (5 - 3) * 10 = 20.
  const struct {
    const char* tag;
    const char* stars;
    int score, incr;
  } runs[] = {{"earth_1", "3", 30, 30},
              {"earth_1", "2", 30, 0},
              {"earth_1", "5", 50, 20},
              {"china_2", "1", 60, 10}};
  for (const auto& run : runs) {
    const Json reply = save(run.tag, run.stars);
    ASSERT_EQ(reply["code"], 0) << reply.dump();
    EXPECT_EQ(reply["data"]["score"], run.score);
    EXPECT_EQ(reply["data"]["incr"], run.incr);
  }
  EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["data"], 60);
  EXPECT_EQ(api.Post("/api/silentLogin", {{"api_token", token}})["data"]["score"], 60);
  // A malformed tag and a negative star count are both refused, and the total read afterwards must
  // still be 60.
  EXPECT_EQ(save("bad tag!", "3")["code"], 2);
  EXPECT_EQ(save("earth_1", "-1")["code"], 2);
  EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["data"], 60);
}

// Requests run on the server's worker threads at once; each one's change is kept.
TEST(Progress, PupilsSavingAtOnceAllCount) {
  ApiFixture api;
  constexpr int kPupils = 8, kRuns = 10;
  std::vector<std::string> tokens;
  for (int i = 0; i < kPupils; ++i) {
    // The loop index supplies the eleventh digit of the phone number, so kPupils above 10 would
    // make some numbers longer.
    tokens.push_back(api.SignIn("1370000000" + std::to_string(i))["api_token"]);
  }
  const int port = std::stoi(api.base().substr(api.base().rfind(':') + 1));
  std::atomic<int> saved = 0;
  std::vector<std::thread> pupils;
  for (int i = 0; i < kPupils; ++i) {
    // i is captured by value because the loop goes on changing it while the threads run. tokens is
    // only read from here on, so sharing it by reference needs no lock.
    pupils.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      for (int run = 0; run < kRuns; ++run) {
        const httplib::Params fields = {{"api_token", tokens[i]},
                                        {"level", "0"},
                                        {"tag", "course_" + std::to_string(run)},
                                        {"star_count", "1"},
                                        {"time", "30"}};
        auto result = client.Post("/api/trainingRecord/save", fields);
        // result is empty when the request itself failed. The match is on raw text, so "code" must
        // be the first key, with no spaces.
        if (result && result->body.starts_with(R"({"code":0)")) ++saved;
      }
    });
  }
  for (auto& pupil : pupils) pupil.join();
  EXPECT_EQ(saved, kPupils * kRuns);
  for (const std::string& token : tokens) {
    // Ten different tags with one star each make 10 * 10 = 100 points per pupil; an update lost
    // between threads would leave less.
    EXPECT_EQ(api.Get("/api/score", {{"api_token", token}})["data"], 10 * kRuns);
  }
}

TEST(Progress, DeviceReportNeedsAnId) {
  ApiFixture api;
  const Fields report = {{"deviceId", "abc"},
                         {"adid", "abc"},
                         {"platform", "Android"},
                         {"storeChannel", "AndroidStore"}};
  EXPECT_EQ(api.Post("/api/device/adid", report)["code"], 0);
  EXPECT_EQ(api.Post("/api/device/adid", report)["code"], 0);  // a repeat is fine
  EXPECT_EQ(api.Post("/api/device/adid", {{"adid", "abc"}})["code"], 2);
}

constexpr const char* kNotices = R"({"announcements": [
  {"id": 1, "title": "世界地球日", "content": "4月22日", "image": "notices/earth_day.png",
   "click_url": "http://example.org/"},
  {"id": 2, "title": "新课上线", "content": "", "image": "https://example.org/a.png",
   "click_url": ""}]})";

TEST(Progress, AnnouncementsInOrderWithPicturesOnThisServer) {
  ScratchFolders notices;
  notices.Put("notices.json", kNotices);
  // The notices file is written first, since the fixture takes its path on construction.
  ApiFixture api({.announcements = notices.Path("notices.json")});
  const std::string token = api.SignIn("13800000000")["api_token"];
  const Json reply = api.Get("/api/announcement", {{"api_token", token}});
  ASSERT_EQ(reply["code"], 0);
  const Json& list = reply["data"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["id"], 1);
  EXPECT_EQ(list[0]["title"], "世界地球日");
  // A relative image path gets this server's base URL in front; the second entry's full URL comes
  // through unchanged.
  EXPECT_EQ(list[0]["image"], api.base() + "/notices/earth_day.png");
  EXPECT_EQ(list[0]["click_url"], "http://example.org/");
  EXPECT_EQ(list[1]["image"], "https://example.org/a.png");
  EXPECT_EQ(list[1]["content"], "");
}

TEST(Progress, DamagedAnnouncementsNameTheEntry) {
  ScratchFolders files;
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"not json", "notices.json"},
      {R"({"list": []})", "no list"},
      {R"({"announcements": [{"id": 1, "title": "a", "content": "", "image": "x.png"}]})",
       "announcement 1: no text \"click_url\""},
      {R"({"announcements": [{"id": 1, "title": "a", "content": "", "image": "../db",
          "click_url": ""}]})",
       "announcement 1: an image"},
  };
  for (const auto& damaged : cases) {
    files.Put("notices.json", damaged.text);
    const auto loaded = LoadAnnouncements(files.Path("notices.json"));
    // Stops here if the load succeeded, because error() may only be read from a failed result.
    ASSERT_FALSE(loaded) << damaged.text;
    EXPECT_NE(loaded.error().find(damaged.says), std::string::npos) << loaded.error();
  }
}

}  // namespace
}  // namespace geo::testing
