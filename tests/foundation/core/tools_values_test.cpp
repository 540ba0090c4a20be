/*
 * Checks the helpers of Tools that turn one value into another: colours, versions, file sizes,
 * angles, file names, error texts and course links. Most tests run a table of inputs chosen at the
 * edges of a rule. The link tests go through GetUriInfo, which splits any link, and
 * GetCourseUriInfo, which picks out the course ids. The last test feeds random links to both.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/core/tools.h"

namespace geo {
namespace {

TEST(Tools, HtmlColours) {
  EXPECT_EQ(Tools::ColorToHtmlString({1, 0, 0, 1}), "#FF0000FF");
  // The digits stand in the order red, green, blue, alpha, and 0.5 * 255 = 127.5 is rounded up to
  // 128, hex 80.
  EXPECT_EQ(Tools::ColorToHtmlString({0.5f, 1, 0, 0}), "#80FF0000");
  // Text that cannot be read as a colour gives white instead of an error.
  EXPECT_EQ(Tools::HtmlStringToColor("FF0000"), Color::White());  // no "#"
  EXPECT_EQ(Tools::HtmlStringToColor("#FF0000"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Tools::HtmlStringToColor("#f00"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Tools::HtmlStringToColor("#zz0000"), Color::White());
  const Color face = Tools::HtmlStringToColor(Tools::ColorToHtmlString(Color::Hex(0xF2C29B)));
  // Eight-bit colours survive the way to text and back exactly, so plain equality is enough here.
  EXPECT_EQ(face, Color::Hex(0xF2C29B));
}

TEST(Tools, AppVersionCompare) {
  struct Case {
    const char *version, *other;
    bool lower;
  } cases[] = {
      {"1.0.0", "1.0.1", true},    {"1.0.1", "1.0.0", false}, {"1.2.3", "1.2.3", false},
      {"1.9.0", "1.10.0", true},  // numbers, not text
      {"2.0.0", "1.99.99", false}, {"1.2", "1.2.1", true},    {"1.2.0", "1.2", false},
      {"1.x.0", "1.2.0", false},   {"", "1.0.0", false},      {"1..0", "1.0.1", false},
      {"1.0.0", "-1.0.0", false},
  };
  // The answer is true only for a version that is strictly lower. If the shared parts are equal, a
  // further part decides, so 1.2 is below 1.2.1. A part that is empty or not a number gives false:
  // 1..0 does not count as lower than 1.0.1.
  for (const Case& c : cases) {
    EXPECT_EQ(Tools::AppVersionCompare(c.version, c.other), c.lower)
        << c.version << " < " << c.other;
  }
}

TEST(Tools, GetFileSize) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0.00KB"},
      {1'536, "1.50KB"},
      {1'048'576, "1024.00KB"},  // the units change only above a whole one
      {1'048'577, "1.00MB"},
      {1'073'741'824, "1024.00MB"},
      {1'610'612'736, "1.50GB"},
      {5'000'000'000'000, "4656.61GB"},
  };
  // The last row shows that GB is the largest unit: 5'000'000'000'000 / 1'073'741'824 = 4656.61.
  for (const Case& c : cases) EXPECT_EQ(Tools::GetFileSize(c.bytes), c.text) << c.bytes;
}

TEST(Tools, SmallHelpers) {
  struct Rotation {
    Vec3 in, out;
  } rotations[] = {
      {{-150, 230, -370}, {210, -130, -10}},
      {{400, -500, 725}, {40, -140, 5}},  // -140 is not below -140
      {{-141, 221, 359}, {219, -139, 359}},
      {{720, -720, -720}, {0, 0, 0}},
  };
  // Whole turns drop out and the sign stays, so -370 becomes -10 and 725 becomes 5. The x and y
  // angles may move by one more turn: x turns -150 into 210 and y turns 230 into -130. The z angle
  // does not, so 359 stays.
  for (const Rotation& r : rotations) {
    const Vec3 got = Tools::GetBaseRotate(r.in.x, r.in.y, r.in.z);
    EXPECT_NEAR(got.x, r.out.x, 1e-4) << r.in.x;
    EXPECT_NEAR(got.y, r.out.y, 1e-4) << r.in.y;
    EXPECT_NEAR(got.z, r.out.z, 1e-4) << r.in.z;
  }

  EXPECT_EQ(Tools::GetFloat_F2(3.14159f), 3.14f);
  // The value is rounded, not cut: cutting -0.006 after two places would give 0.
  EXPECT_EQ(Tools::GetFloat_F2(-0.006f), -0.01f);
  EXPECT_EQ(Tools::GetVector3_F2({1.004f, 2.996f, 7}), Vec3(1.0f, 3.0f, 7));

  // A name with an extension is returned as it is, and others get the platform folder in front. A
  // dot in a folder name or at the very end does not count as an extension.
  EXPECT_EQ(Tools::GetFileNameWithPlatform("earth"), "Android/earth");
  EXPECT_EQ(Tools::GetFileNameWithPlatform("earth.ab"), "earth.ab");
  EXPECT_EQ(Tools::GetFileNameWithPlatform("v1.2/earth"), "Android/v1.2/earth");
  EXPECT_EQ(Tools::GetFileNameWithPlatform("earth."), "Android/earth.");

  EXPECT_EQ(Tools::Msg_WebError("Request timeout"), "网络连接超时");
  EXPECT_EQ(Tools::Msg_WebError("HTTP/1.1 416 Range Not Satisfiable"), "文件下载错误");
  EXPECT_EQ(Tools::Msg_WebError("Cannot resolve destination host"), "网络连接失败");
}

TEST(Tools, CourseLinks) {
  const Tools::CourseUri course = Tools::GetCourseUriInfo("tuvamo://course?courseId=12&eventId=7");
  EXPECT_EQ(course.CourseType, Tools::CourseType::course);
  EXPECT_EQ(course.CourseId, "12");
  EXPECT_EQ(course.EventId, "7");

  // Backslashes count as slashes; the host is not case-sensitive.
  EXPECT_EQ(Tools::GetCourseUriInfo("tuvamo:\\\\Course\\?eventId=3").EventId, "3");
  // An unknown host, a text that is no link and a link without a scheme all give empty ids, so a
  // caller can test the ids alone.
  for (const char* other : {"tuvamo://example?courseId=1", "not a link", "://course?courseId=1"}) {
    const Tools::CourseUri empty = Tools::GetCourseUriInfo(other);
    EXPECT_TRUE(empty.CourseId.empty() && empty.EventId.empty()) << other;
  }

  // The user name and port are left out of the host, which is put in lower case. In the query the
  // first x wins, the empty piece between the two "&" is skipped, "y=" and "z" both give an empty
  // value, and %E4%B8%AD is decoded to one character.
  const Result<Tools::UriInfo> info =
      Tools::GetUriInfo("https://pupil@Host.Example:8443/a/b?x=1&&y=&z&x=2&s=%E4%B8%AD#top");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->host, "host.example");
  const std::map<std::string, std::string> query = {{"x", "1"}, {"y", ""}, {"z", ""}, {"s", "中"}};
  EXPECT_EQ(info->query, query);
  EXPECT_FALSE(Tools::GetUriInfo("no scheme here"));

  EXPECT_EQ(Tools::CreateCourseUri(Tools::CourseType::mindmap, "12", "7"),
            "tuvamo://mindmap?courseId=12&eventId=7");
  // An id that holds the query's own marks survives the round trip.
  const std::string made = Tools::CreateCourseUri(Tools::CourseType::course, "a&b=c", "中 1");
  EXPECT_EQ(Tools::GetCourseUriInfo(made).CourseId, "a&b=c");
  EXPECT_EQ(Tools::GetCourseUriInfo(made).EventId, "中 1");
}

// Random links made of the characters that steer the parse: no crash, and a host never holds
// the marks that end or split it.
TEST(Tools, AnyLinkParsesSafely) {
  // The fixed seed produces the same links on every run, so a failure can be repeated.
  std::mt19937 random(3);
  static constexpr std::string_view kPicks = "a:/\\?#@[]&=%C1";
  int parsed = 0;
  for (int round = 0; round < 20'000; ++round) {
    // About half the links get a scheme in front, so that enough of them pass the first check and
    // reach the host and query.
    std::string link = random() % 2 ? "s://" : "";
    for (size_t n = random() % 14; n > 0; --n) link += kPicks[random() % kPicks.size()];
    const Result<Tools::UriInfo> info = Tools::GetUriInfo(link);
    if (!info) continue;
    ++parsed;
    // The capital C stands for the lower-case rule: a host that still holds it was not converted.
    EXPECT_EQ(info->host.find_first_of("/\\?#@C"), std::string::npos) << link;
    // The result does not matter here; the call just has to return for odd input.
    Tools::GetCourseUriInfo(link);
  }
  // Without this the test would pass even if every link were refused.
  EXPECT_GT(parsed, 1000);
}

}  // namespace
}  // namespace geo
