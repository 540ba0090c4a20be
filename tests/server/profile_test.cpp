/*
 * Tests profile edits from the request to what is stored: a form, with or without a picture, goes
 * to the edit route, a silent login reads the account back, and the icon route serves the picture.
 * Each test has a fresh server and a new pupil, so an empty nickname or an empty icon folder
 * afterwards means that nothing was saved. Refused edits are checked for their reply as well as
 * for leaving no trace.
 */
#include <gtest/gtest.h>

#include "api_fixture.h"
#include "platform/picture/picture.h"
#include "platform/storage/files.h"

namespace geo::testing {
namespace {

class Profile : public ::testing::Test {
 protected:
  void SetUp() override { token_ = api_.SignIn("13800000000")["api_token"]; }

  // The default face and clothes are valid, so a test can vary one field and know which one a
  // refusal is about.
  Fields Edit(std::string nickname, std::string gender, std::string face = "#FF0000FF",
              std::string clothes = "0012") const {
    return {{"api_token", token_},
            {"nickname", nickname},
            {"gender", gender},
            {"avatar_face", face},
            {"avatar_clothes", clothes}};
  }
  // The account as the server now holds it.
  Json Stored() { return api_.Post("/api/silentLogin", {{"api_token", token_}})["data"]; }
  // The path part of a URL on the test server.
  std::string PathOf(const std::string& url) const { return url.substr(api_.base().size()); }

  ApiFixture api_;
  std::string token_;
};

TEST_F(Profile, EditWithoutPictureSavesTheFields) {
  const Json reply = api_.Post("/api/edit", Edit("小明", "1"));
  ASSERT_EQ(reply["code"], 0) << reply.dump();
  EXPECT_EQ(reply["data"]["api_token"], token_);
  const Json user = Stored();
  EXPECT_EQ(user["nickname"], "小明");
  EXPECT_EQ(user["gender"], 1);
  EXPECT_EQ(user["avatar_face"], "#FF0000FF");
  EXPECT_EQ(user["avatar_clothes"], "0012");
  EXPECT_EQ(user["icon"], "");
}

TEST_F(Profile, PictureIsServedBackAndItsFaceFollowsANewOne) {
  const Json first = api_.PostWithIcon("/api/edit", Edit("小红", "2", "icon"), TestPng(300, 200));
  ASSERT_EQ(first["code"], 0) << first.dump();
  const std::string icon = first["data"]["icon"];
  ASSERT_TRUE(icon.starts_with(api_.base() + "/icons/")) << icon;
  EXPECT_EQ(first["data"]["avatar_face"], icon);  // "icon" names the uploaded picture
  const auto [status, bytes] = api_.Fetch(PathOf(icon));
  ASSERT_EQ(status, 200);
  const auto picture = DecodePicture(bytes);
  ASSERT_TRUE(picture) << picture.error();
  EXPECT_EQ(picture->width, 300);

  // The app's avatar screen saves the face as the picture's URL: it stays the pupil's picture.
  ASSERT_EQ(api_.Post("/api/edit", Edit("小红", "2", icon))["code"], 0);
  // The face sent here is the old picture's URL while a new picture arrives. The server has to
  // move the face to the new URL, or it would point at a file that is gone.
  const Json second = api_.PostWithIcon("/api/edit", Edit("小红", "2", icon), TestPng(64, 64));
  ASSERT_EQ(second["code"], 0) << second.dump();
  const std::string new_icon = second["data"]["icon"];
  EXPECT_NE(new_icon, icon);
  EXPECT_EQ(second["data"]["avatar_face"], new_icon);
  EXPECT_EQ(api_.Fetch(PathOf(icon)).first, 404);  // the old picture is gone
  EXPECT_EQ(api_.Fetch(PathOf(new_icon)).first, 200);
  // A later edit without a picture keeps it.
  ASSERT_EQ(api_.Post("/api/edit", Edit("小红", "2"))["code"], 0);
  // That edit set the face back to a colour; the picture is a field of its own and stays.
  EXPECT_EQ(Stored()["icon"], new_icon);
}

TEST_F(Profile, LargePicturesAreScaledDown) {
  const Json reply = api_.PostWithIcon("/api/edit", Edit("小红", "2"), TestPng(2000, 1000));
  ASSERT_EQ(reply["code"], 0) << reply.dump();
  const auto picture = DecodePicture(api_.Fetch(PathOf(reply["data"]["icon"])).second);
  ASSERT_TRUE(picture);
  // The longer side is brought to 512 and the other follows in proportion: 1000 × 512 / 2000 =
  // 256.
  EXPECT_EQ(picture->width, 512);
  EXPECT_EQ(picture->height, 256);
}

TEST_F(Profile, RefusesUploadsThatAreNotSmallPictures) {
  std::string huge = TestPng(8, 8);
  // (2 << 20) + 1 is 2097153 bytes, one more than the limit allows.
  huge.resize((2 << 20) + 1, '\0');  // a valid picture with padding beyond the limit
  std::string giant_header = TestPng(8, 8);
  // In a PNG the width is at bytes 16–19 and the height at 20–23, high byte first. The upper two
  // bytes of each are already 0 for a side of 8, so setting the lower two is enough. Decoding at
  // the declared size would mean room for 400 million pixels.
  giant_header[18] = 0x4E;  // declares 20000 × 20000 (0x4E20) without the pixels
  giant_header[19] = 0x20;
  giant_header[22] = 0x4E;
  giant_header[23] = 0x20;
  const struct {
    const char* what;
    std::string bytes;
    const char* msg;
  } cases[] = {
      {"text", "hello, not a picture", "头像需为 PNG 或 JPEG 图片"},
      {"truncated", TestPng(64, 64).substr(0, 60), "头像需为 PNG 或 JPEG 图片"},
      {"gif", "GIF89a\x01\x00\x01\x00", "头像需为 PNG 或 JPEG 图片"},
      {"giant sides", giant_header, "头像需为 PNG 或 JPEG 图片"},
      {"over 2 MB", huge, "头像图片不能超过 2 MB"},
  };
  for (const auto& upload : cases) {
    // The other fields are valid, so the picture alone can cause the refusal, and the message
    // tells which check it met.
    const Json reply = api_.PostWithIcon("/api/edit", Edit("改名", "1"), upload.bytes);
    EXPECT_EQ(reply["code"], 2) << upload.what;
    EXPECT_EQ(reply["msg"], upload.msg) << upload.what;
  }
  EXPECT_EQ(Stored()["nickname"], "");  // nothing of a refused edit is kept
  // The listing must succeed and be empty: the folder exists, but no refused upload has left a
  // file in it.
  const auto icons = ListFolder(api_.folders().Path("api-data/icons"));
  ASSERT_TRUE(icons);
  EXPECT_TRUE(icons->empty());
}

// A body far beyond any picture is refused before it is read whole.
TEST_F(Profile, HugeBodiesAreRefusedUnread) {
  // 9 << 20 is 9437184 bytes. The refusal is a plain HTTP status, not a 200 with an envelope,
  // hence PostStatus.
  EXPECT_EQ(api_.PostStatus("/api/edit", std::string(9 << 20, 'x')), 413);
  EXPECT_EQ(api_.Post("/api/edit", Edit("小明", "1"))["code"], 0);  // and the server goes on
}

TEST_F(Profile, RefusesFieldsOutOfRange) {
  // Each row breaks one field and leaves the rest valid. The nickname limit counts characters, not
  // bytes: the sixteen accepted at the end take 48 bytes in UTF-8. "\xE4\xB8" is a three-byte
  // character cut short, and the face "icon" is refused because no picture comes with it.
  const struct {
    const char* what;
    Fields fields;
  } cases[] = {
      {"no nickname", Edit("", "1")},
      {"blank nickname", Edit("   ", "1")},
      {"17 characters", Edit("一二三四五六七八九十一二三四五六七", "1")},
      {"control character", Edit("a\nb", "1")},
      {"broken UTF-8", Edit("\xE4\xB8", "1")},
      {"no gender", Edit("小明", "")},
      {"gender 3", Edit("小明", "3")},
      {"script face", Edit("小明", "1", "javascript:alert(1)")},
      {"bad colour", Edit("小明", "1", "#12345")},
      {"face is a missing picture", Edit("小明", "1", "icon")},
      {"clothes", Edit("小明", "1", "#FFF", "../../x")},
  };
  for (const auto& edit : cases) {
    EXPECT_EQ(api_.Post("/api/edit", edit.fields)["code"], 2) << edit.what;
  }
  EXPECT_EQ(Stored()["nickname"], "");
  // Sixteen characters are fine.
  EXPECT_EQ(api_.Post("/api/edit", Edit("一二三四五六七八九十一二三四五六", "2"))["code"], 0);
}

TEST_F(Profile, IconRouteServesOnlyUploadedNames) {
  // A real file in the data folder, one level above the icons, so the route has something it must
  // not give out.
  api_.folders().Put("api-data/secret.txt", "x");
  // The names try an encoded step upwards, files asked for by plain name, and an extension for a
  // picture type that uploads do not accept.
  for (const char* path : {"/icons/..%2Fapi.db", "/icons/secret.txt", "/icons/api.db",
                           "/icons/0123456789abcdef0123456789abcdef.gif"}) {
    EXPECT_EQ(api_.Fetch(path).first, 404) << path;
  }
}

}  // namespace
}  // namespace geo::testing
