/*
 * Checks the readers that turn JSON video lists into lookups, and the text helpers of the download
 * panel. ReadSpecialMovieList fills one map for each grade, while ReadMiaoJiMovieList fills one
 * map of chapters and a list of names for each grade. Both drop what the containers held before,
 * and both return false at the first fault. The lists are written inline, so no file or server is
 * needed.
 */
#include "topics/movies/movie_list.h"

#include <gtest/gtest.h>

#include "topics/movies/load_video_manager.h"
#include "topics/movies/topic_table.h"

namespace geo {
namespace {

// An entry's "name" becomes its key in the map, and "writeTime" comes back as Version(). The url
// is kept as written, so a path without a host stays one; joining it to a host is MovieUrl's work.
TEST(MovieList, ReadsBothGradesAsText) {
  MovieInfoMap world, china;
  ASSERT_TRUE(ReadSpecialMovieList(R"({
      "World": [{"name": "JingWeiWang", "cname": "经纬网", "url": "/topics/videos/JingWeiWang.mp4",
                 "size": "6.2MB", "writeTime": "20261230"}],
      "China": [{"name": "TieLu", "cname": "中国的铁路", "url": "http://host/TieLu.mp4",
                 "size": "4.0MB", "writeTime": 20261231},
                {"name": "JiangYu", "url": "http://host/JiangYu.mp4"}]})",
                                   world, china));
  ASSERT_EQ(world.size(), 1u);
  const SpecialMovieInfo& net = world.at("JingWeiWang");
  EXPECT_EQ(net.CName(), "经纬网");
  EXPECT_EQ(net.Url(), "/topics/videos/JingWeiWang.mp4");
  EXPECT_EQ(net.Size(), "6.2MB");
  EXPECT_EQ(net.Version(), "20261230");
  ASSERT_EQ(china.size(), 2u);
  EXPECT_EQ(china.at("TieLu").Version(), "20261231");  // a number reads as its text
  EXPECT_EQ(china.at("JiangYu").Size(), "");           // a missing key reads as empty
}

// A fault ends the reading, keeping what came before it.
TEST(MovieList, FaultsKeepWhatWasReadBefore) {
  // World is read before China, so without a World list nothing is kept, while World's A stays
  // when China is missing. A repeated name is a fault: A, B, A leaves 2. The 7 is no object, so C
  // before it stays.
  const struct {
    const char* text;
    size_t world, china;
  } cases[] = {
      {"not json", 0, 0},
      {"[1, 2]", 0, 0},
      {R"({"China": []})", 0, 0},
      {R"({"World": [{"name": "A"}]})", 1, 0},
      {R"({"World": [{"name": "A"}, {"name": "B"}, {"name": "A"}], "China": []})", 2, 0},
      {R"({"World": [{"name": "A"}], "China": [{"name": "C"}, 7]})", 1, 1},
  };
  for (const auto& test : cases) {
    // Both maps start with an old entry, so a count of 0 also proves that they are emptied when
    // the text cannot be read at all.
    MovieInfoMap world{{"old", {}}}, china{{"old", {}}};
    EXPECT_FALSE(ReadSpecialMovieList(test.text, world, china)) << test.text;
    EXPECT_EQ(world.size(), test.world) << test.text;
    EXPECT_EQ(china.size(), test.china) << test.text;
  }
}

// A name that could lead out of the cache folder is skipped; the rest of the list stands.
TEST(MovieList, SkipsNamesThatLeaveTheFolder) {
  MovieInfoMap world, china;
  // One name of six is left, yet the reading succeeds: unlike a repeated name, an unsafe one is no
  // fault.
  ASSERT_TRUE(ReadSpecialMovieList(R"({"World": [{"name": "../../prefs"}, {"name": "a/b"},
      {"name": "a\\b"}, {"name": ""}, {"name": ".."}, {"name": "DongNanYa"}], "China": []})",
                                   world, china));
  ASSERT_EQ(world.size(), 1u);
  EXPECT_TRUE(world.contains("DongNanYa"));
  // Two dots are refused even in the middle of a name, as in "a..b", and so are a colon and a line
  // break.
  for (const char* name : {"..", ".", "", "x/y", "x\\y", "a..b", "C:x", "a\nb"}) {
    EXPECT_FALSE(IsSafeVideoName(name)) << name;
  }
  // The other side of the rule: a topic whose stem failed here would have its entry dropped from
  // the list.
  for (const auto& topic : TopicTable()) EXPECT_TRUE(IsSafeVideoName(topic.stem));
}

// The two letters of the unit go, and a text no longer than the unit leaves nothing, so "M" must
// not be cut to a negative length.
TEST(MovieList, ShowsSizesWithoutTheirUnit) {
  EXPECT_EQ(SizeWithoutUnit("123.4MB"), "123.4");
  EXPECT_EQ(SizeWithoutUnit("5MB"), "5");
  for (const char* short_text : {"", "M", "MB"}) EXPECT_EQ(SizeWithoutUnit(short_text), "");
  // OfferText puts the unit back itself, so it takes "123.4" and not "123.4MB"; without a size the
  // brackets go too.
  EXPECT_EQ(LoadVideoManager::OfferText("123.4", false), "下载当前篇所有视频内容(123.4MB)");
  EXPECT_EQ(LoadVideoManager::OfferText("6.2", true), "更新当前篇所有视频内容(6.2MB)");
  EXPECT_EQ(LoadVideoManager::OfferText("", false), "下载当前篇所有视频内容");
}

TEST(MovieList, PanelCountsFilesAndPercent) {
  // The first argument counts files from 0, so 2 of 3 reads as 3/3. A single file shows no count.
  EXPECT_EQ(LoadVideoManager::StatusText(0, 1), "正在下载...");
  EXPECT_EQ(LoadVideoManager::StatusText(0, 3), "正在下载：1/3");
  EXPECT_EQ(LoadVideoManager::StatusText(2, 3), "正在下载：3/3");
  EXPECT_EQ(LoadVideoManager::PercentText(0.5f), "50.00%");
  EXPECT_EQ(LoadVideoManager::PercentText(1), "100.00%");
  EXPECT_EQ(MovieUrl("/topics/videos/TieLu.mp4", "http://127.0.0.1:9"),
            "http://127.0.0.1:9/topics/videos/TieLu.mp4");
  EXPECT_EQ(MovieUrl("https://cdn/TieLu.mp4", "http://127.0.0.1:9"), "https://cdn/TieLu.mp4");
}

TEST(MovieList, ReadsTheExamPointChapters) {
  // Twelve chapters, because the grades are split by position: the first ten go to World and the
  // rest, c10 and c11, to China.
  std::string text = R"({"urls": [)";
  for (int i = 0; i < 12; ++i) {
    if (i) text += ",";
    text += R"({"name": "c)" + std::to_string(i) + R"(", "movieSize": "9MB", "chapterName": "第)" +
            std::to_string(i + 1) + R"(章", "movieUrl": "http://host/m/", "infos": [
               {"name": "s1", "sectionName": "第一节", "writeTime": "t1", "size": "3MB"},
               {"name": "s2", "sectionName": "第二节", "writeTime": "t2", "size": "6MB"}]})";
  }
  text += "]}";
  std::map<std::string, MiaoJiMovieInfo, std::less<>> chapters;
  std::vector<std::string> world{"stale"}, china;
  ASSERT_TRUE(ReadMiaoJiMovieList(text, chapters, world, china));
  EXPECT_EQ(world.size(), 10u);
  EXPECT_EQ(china, (std::vector<std::string>{"c10", "c11"}));
  const MiaoJiMovieInfo& first = chapters.at("c0");
  EXPECT_EQ(first.ChapterName(), "第1章");
  EXPECT_EQ(first.Size(), "9MB");
  // Each address is movieUrl, the section's name and ".mp4", in the order of "infos".
  EXPECT_EQ(first.Urls, (std::vector<std::string>{"http://host/m/s1.mp4", "http://host/m/s2.mp4"}));
  EXPECT_EQ(first.sectionNameList.back(), "第二节");
  EXPECT_EQ(first.chapterVersionInfoDic.at("s2"), "t2");
  EXPECT_EQ(first.chapterMovieSizeDic.at("s1"), "3MB");
  // The 3 ends the reading with a already stored; the twelve chapters from before are gone, which
  // leaves 1.
  EXPECT_FALSE(ReadMiaoJiMovieList(R"({"urls": [{"name": "a"}, 3]})", chapters, world, china));
  EXPECT_EQ(chapters.size(), 1u);
}

}  // namespace
}  // namespace geo
