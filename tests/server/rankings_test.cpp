/*
 * Plays puzzle games and saves training records through the API fixture, then checks the ranking
 * lists that come back. A test first signs pupils in with Pupil, whose token goes with their later
 * requests; Save and Rank wrap the two puzzle paths, while the teaching test posts through lambdas
 * of its own. The reply's code tells the outcomes apart: 0 for success, 1 for a token that isn't
 * accepted, 2 for a bad value. GoogleTest builds a new Rankings for each test, so each has its own
 * api_.
 */
#include <gtest/gtest.h>

#include <string>

#include "api_fixture.h"
#include "platform/base/json.h"

namespace geo::testing {
namespace {

class Rankings : public ::testing::Test {
 protected:
  // A signed-in pupil with a nickname; gives the token.
  std::string Pupil(const std::string& phone, const std::string& nickname) {
    const std::string token = api_.SignIn(phone)["api_token"];
    const Json edit = api_.Post("/api/edit", {{"api_token", token},
                                              {"nickname", nickname},
                                              {"gender", "1"},
                                              {"avatar_face", "#FF0000FF"},
                                              {"avatar_clothes", "0012"}});
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // gives a string can't do.
    EXPECT_EQ(edit["code"], 0) << edit.dump();
    return token;
  }
  // The numbers go as text, so that a test can also send malformed ones, such as "3,5" or "1x".
  Json Save(const std::string& token, const char* tag, const char* score, const char* time,
            const char* combo = "34") {
    return api_.Post("/api/puzzle/save", {{"api_token", token},
                                          {"tag", tag},
                                          {"score", score},
                                          {"time", time},
                                          {"maxCombo", combo}});
  }
  Json Rank(const std::string& token, const char* tag) {
    return api_.Post("/api/puzzle/rank", {{"api_token", token}, {"tag", tag}});
  }

  ApiFixture api_;
};

// Each pupil keeps one best game per tag: a worse game, or an equal score in more time, leaves
// it; the list orders by score, then by time, and gives each caller its own place.
TEST_F(Rankings, PuzzleListKeepsEachPupilsBestPerTag) {
  const std::string ming = Pupil("13800000001", "小明😀");
  const std::string hong = Pupil("13800000002", "<b>小红</b>");
  // The game of 100000 in 45.5 stays the best: 90000 loses on score though it took only 30, and
  // 100000 in 50 loses on time.
  ASSERT_EQ(Save(ming, "pk_china_0", "100000", "45.5")["data"]["best"], true);
  EXPECT_EQ(Save(ming, "pk_china_0", "90000", "30")["data"]["best"], false);
  EXPECT_EQ(Save(ming, "pk_china_0", "100000", "50")["data"]["best"], false);
  // Equal on score, ahead on time: 40.25 against 45.5 puts this pupil first.
  ASSERT_EQ(Save(hong, "pk_china_0", "100000", "40.25", "20")["data"]["best"], true);
  ASSERT_EQ(Save(hong, "pk_china_1", "1", "99")["code"], 0);

  const Json reply = Rank(ming, "pk_china_0");
  ASSERT_EQ(reply["code"], 0) << reply.dump();
  const Json& rows = reply["data"]["rank"];
  ASSERT_EQ(rows.size(), 2u);
  // The markup in the nickname comes back as it was sent, neither escaped nor stripped.
  EXPECT_EQ(rows[0]["nickname"], "<b>小红</b>");
  EXPECT_DOUBLE_EQ(rows[0]["time"].get<double>(), 40.25);
  EXPECT_EQ(rows[0]["maxCombo"], 20);
  EXPECT_EQ(rows[0]["img"], "");
  EXPECT_EQ(rows[1]["nickname"], "小明😀");
  EXPECT_EQ(rows[1]["score"], 100000);
  EXPECT_DOUBLE_EQ(rows[1]["time"].get<double>(), 45.5);
  EXPECT_EQ(reply["data"]["myRank"], 2);
  EXPECT_EQ(Rank(hong, "pk_china_0")["data"]["myRank"], 1);

  const Json other = Rank(ming, "pk_china_1");
  // Place 0 means the caller has no game under this tag, though the list still shows the other
  // pupil's.
  EXPECT_EQ(other["data"]["myRank"], 0);
  EXPECT_EQ(other["data"]["rank"].size(), 1u);
  EXPECT_EQ(Rank(ming, "pk_neighbor_0")["data"]["rank"].size(), 0u);
}

TEST_F(Rankings, RefusesBadGamesAndStrangers) {
  const std::string ming = Pupil("13800000001", "小明");
  // Each row spoils one field and keeps the rest good: among them a tag with a space, a negative
  // score or time, a time that is not a number, overflows a double or has a decimal comma, and a
  // score with a trailing letter.
  const struct {
    const char *tag, *score, *time, *combo;
  } bad[] = {{"pk china", "1", "1", "1"},     {"pk_china_0", "-1", "1", "1"},
             {"pk_china_0", "1", "nan", "1"}, {"pk_china_0", "1", "1e400", "1"},
             {"pk_china_0", "1", "-2", "1"},  {"pk_china_0", "1", "3,5", "1"},
             {"pk_china_0", "1x", "3", "1"},  {"pk_china_0", "1", "3", ""}};
  for (const auto& game : bad) {
    EXPECT_EQ(Save(ming, game.tag, game.score, game.time, game.combo)["code"], 2)
        << game.tag << " " << game.score << " " << game.time << " " << game.combo;
  }
  // An empty list here shows that none of the refused games was stored.
  const Json empty = Rank(ming, "pk_china_0");
  ASSERT_EQ(empty["code"], 0);
  EXPECT_EQ(empty["data"]["rank"].size(), 0u);
  EXPECT_EQ(Save("", "pk_china_0", "1", "1")["code"], 1);
  // As long as a real token but never issued, so the right length alone doesn't get it in.
  EXPECT_EQ(Save(std::string(64, 'a'), "pk_china_0", "1", "1")["code"], 1);
  EXPECT_EQ(Rank(std::string(64, 'a'), "pk_china_0")["code"], 1);
  // A tag with SQL in it is only a bad tag.
  EXPECT_EQ(Rank(ming, "x' OR '1'='1")["code"], 2);
}

// The teaching lists count the training records of a block: points (ten a best star), courses
// with stars, and stars; the caller's place comes with each.
TEST_F(Rankings, TeachingListsCountTheBlock) {
  const std::string ming = Pupil("13800000001", "小明");
  const std::string hong = Pupil("13800000002", "小红");
  const auto train = [&](const std::string& token, const char* tag, const char* stars) {
    const Json reply = api_.Post("/api/trainingRecord/save", {{"api_token", token},
                                                              {"level", "0"},
                                                              {"tag", tag},
                                                              {"star_count", stars},
                                                              {"time", "30"}});
    ASSERT_EQ(reply["code"], 0) << reply.dump();
  };
  train(ming, "earth_1", "3");
  train(ming, "earth_2", "1");
  train(hong, "earth_1", "5");
  train(hong, "china_1", "4");
  // These paths take the token as sessionToken, and the filter's field differs by path: block or
  // tag.
  const auto list = [&](const std::string& token, const char* path, const char* field,
                        const char* value) {
    return api_.Post(path, {{"sessionToken", token}, {field, value}});
  };
  // Worked from the records above: pointRank gives hong 5 * 10 = 50 against 40, topicRank gives
  // ming 2 courses against 1, and achievementRank gives hong 5 + 4 = 9 stars across both blocks
  // against 4. In myChapterRank ming has no china record and so gets place 0.
  const struct {
    const char *path, *field, *value;
    const char* first;
    int first_score, ming_place;
    size_t rows;
  } cases[] = {
      {"/teaching/pointRank", "block", "earth", "小红", 50, 2, 2},
      {"/teaching/topicRank", "block", "earth", "小明", 2, 1, 2},
      {"/teaching/achievementRank", "block", "", "小红", 9, 2, 2},
      {"/teaching/myTopicRank", "tag", "earth_2", "小明", 1, 1, 1},
      {"/teaching/myChapterRank", "tag", "china", "小红", 40, 0, 1},
  };
  for (const auto& c : cases) {
    const Json reply = list(ming, c.path, c.field, c.value);
    ASSERT_EQ(reply["code"], 0) << c.path << reply.dump();
    const Json& rows = reply["data"]["rank"];
    ASSERT_EQ(rows.size(), c.rows) << c.path;
    EXPECT_EQ(rows[0]["nickname"], c.first) << c.path;
    EXPECT_EQ(rows[0]["score"], c.first_score) << c.path;
    EXPECT_EQ(rows[0]["rank"], 1) << c.path;
    EXPECT_TRUE(rows[0]["uid"].is_string()) << c.path;
    EXPECT_TRUE(rows[0]["address"].is_string()) << c.path;
    EXPECT_EQ(reply["data"]["myRank"], c.ming_place) << c.path;
  }
  EXPECT_EQ(list("", "/teaching/pointRank", "block", "earth")["code"], 1);
  EXPECT_EQ(list(ming, "/teaching/pointRank", "block", "a b")["code"], 2);
}

}  // namespace
}  // namespace geo::testing
