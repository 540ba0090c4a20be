/*
 * Calls the field validators directly, without a server: whole numbers within a range, avatar face
 * texts, and picture sizes read from the file header.
 */
#include "server/api/field_checks.h"

#include <gtest/gtest.h>

#include "platform/picture/picture.h"
#include "server/api/icon_upload.h"

namespace geo {
namespace {

TEST(FieldChecks, WholeNumbersOnlyWithinRange) {
  EXPECT_EQ(ParseWhole("1", 0, 1), 1);
  EXPECT_EQ(ParseWhole("-1", -1, 1), -1);
  // "2" is a number but lies past the range, and "99999999999" does not fit 32 bits, so it must be
  // refused rather than wrapped.
  for (const char* text : {"", " 1", "1 ", "+1", "01x", "2", "99999999999", "1.0"}) {
    EXPECT_FALSE(ParseWhole(text, 0, 1)) << text;
  }
}

TEST(FieldChecks, FaceTexts) {
  for (const char* face :
       {"", "icon", "#FFF", "#FF0000", "#FF0000FF", "http://127.0.0.1:8080/icons/a.jpg"}) {
    EXPECT_TRUE(IsFaceText(face)) << face;
  }
  // "#FFFF" fails on its length: colours of 3, 6 and 8 digits pass above, 4 do not.
  for (const char* face :
       {"FF0000", "#GGGGGG", "#FFFF", "javascript:x", "http://a b", "http://x/\"><script>"}) {
    EXPECT_FALSE(IsFaceText(face)) << face;
  }
}

// The JPEG reader walks the segments to the frame header, whatever comes before it.
TEST(FieldChecks, PictureSizeFromTheHeader) {
  // The sides differ, so width and height read in the wrong order would show.
  const std::string jpeg = EncodeJpeg(Picture(37, 21, Color::Hex(0x22406F)));
  const auto size = SniffPictureSize(jpeg);
  ASSERT_TRUE(size) << size.error();
  EXPECT_EQ(size->width, 37);
  EXPECT_EQ(size->height, 21);
  const auto png = SniffPictureSize(EncodePng(Picture(5, 9)));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->height, 9);
  EXPECT_FALSE(SniffPictureSize(jpeg.substr(0, 20)));
  EXPECT_FALSE(SniffPictureSize("\xFF\xD8\xFF\x00"));
  EXPECT_FALSE(SniffPictureSize("RIFF....WEBP"));
}

}  // namespace
}  // namespace geo
