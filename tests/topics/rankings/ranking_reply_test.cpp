/*
 * Checks the readers of ranking replies and the texts made from their values. Both readers give
 * either a reply or an error text, so each result is tested before its rows are read. A refusal by
 * the server counts as a reply, not as an error.
 */
#include "topics/rankings/ranking_reply.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(RankingReply, ReadsRowsWithTimesAsNumbersOrText) {
  const auto reply = ReadPuzzleRanking(R"({"code":0,"msg":"成功","data":{"myRank":5,"rank":[
      {"nickname":"<b>小明</b>😀","img":"","score":129200,"time":"45.5","maxCombo":34},
      {"nickname":"小红","img":"http://127.0.0.1/icons/a.png","score":90000,"time":61.25,
       "maxCombo":12}]}})");
  ASSERT_TRUE(reply) << reply.error();
  EXPECT_EQ(reply->myRank, 5);
  ASSERT_EQ(reply->rows.size(), 2u);
  EXPECT_EQ(reply->rows[0].userName, "<b>小明</b>😀");
  EXPECT_FLOAT_EQ(reply->rows[0].time, 45.5f);
  EXPECT_EQ(reply->rows[0].maxCombo, 34);
  EXPECT_EQ(reply->rows[1].userIcon, "http://127.0.0.1/icons/a.png");
  EXPECT_FLOAT_EQ(reply->rows[1].time, 61.25f);
}

TEST(RankingReply, ACodeComesBackWithItsMessageAndBrokenRepliesFail) {
  // With a code other than 0 the reply may lack "data" altogether; the caller gets the code and
  // the message, and no rows.
  const auto refused = ReadPuzzleRanking(R"({"code":1,"msg":"登录已失效，请重新登录"})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, 1);
  EXPECT_EQ(refused->msg, "登录已失效，请重新登录");
  EXPECT_TRUE(refused->rows.empty());
  // With code 0 a "rank" list is required and each row must be an object. A time given as text
  // must be a finite number with a decimal point, so "45,5" and "nan" fail.
  for (const char* broken :
       {"", "<html>", "[1]", R"({"msg":"x"})", R"({"code":0,"data":{"myRank":1}})",
        R"({"code":0,"data":{"rank":[{"time":"45,5"}]}})",
        R"({"code":0,"data":{"rank":[{"time":"nan"}]}})", R"({"code":0,"data":{"rank":[7]}})"}) {
    EXPECT_FALSE(ReadPuzzleRanking(broken)) << broken;
  }
}

TEST(RankingReply, TeachingRowsKeepTheirFields) {
  const auto reply = ReadTeachingRanking(R"({"code":0,"msg":"","data":{"myRank":0,"rank":[
      {"nickname":"小明","img":"","score":50,"rank":1,"uid":"7","address":"北京"}]}})");
  ASSERT_TRUE(reply) << reply.error();
  ASSERT_EQ(reply->rows.size(), 1u);
  EXPECT_EQ(reply->rows[0].Uid, "7");
  EXPECT_EQ(reply->rows[0].Address, "北京");
  EXPECT_EQ(reply->rows[0].Rank, 1);
  // An empty list is a proper ranking.
  const auto empty = ReadTeachingRanking(R"({"code":0,"data":{"myRank":0,"rank":[]}})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->rows.empty());
}

// Below 0 only the label is shown, 0 reads as 无, and a place above 0 is written as its number.
TEST(RankingReply, MyRankAndRowTimeTexts) {
  EXPECT_EQ(MyRankText(-1), "我的排名：");
  EXPECT_EQ(MyRankText(0), "我的排名： <color=#FF5213FF><size=29>无</size></color>");
  EXPECT_EQ(MyRankText(5), "我的排名： <color=#FF5213FF><size=29>5</size></color>");
  EXPECT_EQ(RowTimeText(45.5f), "45.50 秒");
  EXPECT_EQ(RowTimeText(0), "0.00 秒");
}

}  // namespace
}  // namespace geo
