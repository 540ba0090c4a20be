/*
 * Writes small pictures to a scratch folder and reads them back, to hold each format to what it
 * can keep. A gradient must return byte for byte from PNG, while from JPEG its size, one pixel's
 * colour and an opaque alpha are checked. Files cut short and stray bytes then feed the failure
 * cases.
 */
#include <gtest/gtest.h>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

Picture Gradient(int width, int height) {
  Picture picture = BlankPicture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      // Both sides must be at least 2, or this divides by zero. The columns are stretched over 0
      // to 255: at x = 32 of 64, 32 * 255 / 63 gives 129.
      p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
      p[2] = 128;
      // Alpha differs from column to column, so a PNG round trip that lost it would fail. At x =
      // 32 it is 223, yet the JPEG must read back 255 there.
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  }
  return picture;
}

TEST(PictureFilesTest, PngKeepsEveryPixelAndJpegIsClose) {
  ScratchFolder scratch;
  const Picture picture = Gradient(64, 32);
  ASSERT_TRUE(WritePng(scratch / "a.png", picture));
  auto png = ReadPicture(scratch / "a.png");
  ASSERT_TRUE(png) << png.error();
  EXPECT_EQ(png->rgba, picture.rgba);

  ASSERT_TRUE(WriteJpeg(scratch / "a.jpg", picture, 95));
  auto jpeg = ReadPicture(scratch / "a.jpg");
  ASSERT_TRUE(jpeg) << jpeg.error();
  ASSERT_EQ(jpeg->width, 64);
  ASSERT_EQ(jpeg->height, 32);
  const std::uint8_t* p = jpeg->At(32, 16);
  EXPECT_NEAR(p[0], picture.At(32, 16)[0], 6);
  EXPECT_EQ(p[3], 255);  // JPEG has no alpha
}

// Broken and unknown files are failures that name the file, never a crash.
TEST(PictureFilesTest, BadFilesAreNamed) {
  ScratchFolder scratch;
  ASSERT_TRUE(WritePng(scratch / "good.png", Gradient(64, 32)));
  ASSERT_TRUE(WriteJpeg(scratch / "good.jpg", Gradient(64, 32)));
  const std::string png = *ReadFile(scratch / "good.png"), jpeg = *ReadFile(scratch / "good.jpg");
  const std::pair<const char*, std::string> cases[] = {
      {"cut.png", png.substr(0, png.size() / 2)},
      {"header.png", png.substr(0, 20)},
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 2)},
      {"header.jpg", jpeg.substr(0, 40)},
      {"fake.webp", "RIFF\x10\0\0\0WEBPVP8 nonsense"},
      {"text.png", "not a picture"},
      {"empty.png", ""},
  };
  for (const auto& [name, bytes] : cases) {
    scratch.Write(name, bytes);
    const auto picture = ReadPicture(scratch / name);
    ASSERT_FALSE(picture) << name;
    EXPECT_NE(picture.error().find(name), std::string::npos) << picture.error();
  }
  EXPECT_FALSE(ReadPicture(scratch / "missing.png"));
}

}  // namespace
}  // namespace geo::bake
