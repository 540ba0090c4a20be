/*
 * These tests check resizing, cropping and pixel access on pictures of a few pixels, with expected
 * values that can be worked out by hand. The resizing tests build pictures one pixel high, so most
 * results can be read as a short list of channel bytes.
 */
#include "platform/picture/picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace geo {
namespace {

Picture Row(const std::vector<Color>& colours) {
  Picture picture(static_cast<int>(colours.size()), 1);
  for (size_t x = 0; x < colours.size(); ++x) picture.Set(static_cast<int>(x), 0, colours[x]);
  return picture;
}

std::vector<int> Channel(const Picture& picture, int channel) {
  std::vector<int> values;
  for (int x = 0; x < picture.width; ++x) values.push_back(picture.At(x, 0)[channel]);
  return values;
}

TEST(Picture, ResizesByBoxWhenShrinkingAndBilinearWhenGrowing) {
  const Color black = Color::Black(), white = Color::White();
  struct Case {
    const char* name;
    std::vector<Color> source;
    int width;
    std::vector<int> red;
  };
  // Growing mixes neighbours: a quarter of the way from black to white is 63.75, stored as 64.
  // Shrinking by two averages 0 and 255 to 127.5, stored as 128. In the fractional case one whole
  // black pixel and half a white one give 255 × 0.5 / 1.5 = 85.
  const Case cases[] = {
      // Centres line up: result pixels sit at source -0.25, 0.25, 0.75 and 1.25.
      {"grows", {black, white}, 4, {0, 64, 191, 255}},
      {"shrinks by a whole factor", {black, white, white, white}, 2, {128, 255}},
      // Each result pixel covers one and a half source pixels.
      {"shrinks by a fraction", {black, white, black}, 2, {85, 85}},
      {"keeps its size", {black, white, black}, 3, {0, 255, 0}},
  };
  for (const Case& c : cases) {
    const Picture resized = Resized(Row(c.source), c.width, 1);
    ASSERT_EQ(resized.width, c.width) << c.name;
    EXPECT_EQ(Channel(resized, 0), c.red) << c.name;
  }
}

TEST(Picture, ResizingWeighsColourByAlpha) {
  // A clear black pixel must not darken the red beside it, on either path.
  const Picture source = Row({Color::Hex(0xFF0000), Color::Clear()});
  // The average alpha is one half, stored as 128, while the colour is divided by the summed alpha
  // and stays full red.
  const Picture shrunk = Resized(source, 1, 1);
  EXPECT_EQ(Channel(shrunk, 0), std::vector<int>{255});
  EXPECT_EQ(Channel(shrunk, 3), std::vector<int>{128});
  const Picture grown = Resized(source, 4, 3);
  // The first three columns still take some weight from the red pixel; the last lies wholly on the
  // clear one.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(grown.At(x, 1)[0], x < 3 ? 255 : 0) << x;
  EXPECT_EQ(grown.At(3, 1)[3], 0);
  const Color sampled = source.Sample(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(sampled.r, 1);
  EXPECT_FLOAT_EQ(sampled.a, 0.5f);
}

TEST(Picture, EdgesClampOnReadingAndIgnoreWriting) {
  Picture picture(2, 2, Color::Black());
  picture.Set(1, 1, Color::White());
  picture.Set(-1, 0, Color::White());
  picture.Set(2, 0, Color::White());
  // Reads outside use the nearest edge pixel, here (1, 1).
  EXPECT_EQ(picture.Get(5, 9), Color::White());
  EXPECT_EQ(picture.Get(-3, 0), Color::Black());
  EXPECT_EQ(picture.Get(1, 0), Color::Black());  // the writes outside changed nothing
  EXPECT_EQ(picture.Sample(0, 0), Color::Black());
  EXPECT_EQ(picture.Sample(1, 1), Color::White());
  // The centre mixes all four pixels equally, and one of them is white.
  EXPECT_NEAR(picture.Sample(0.5f, 0.5f).r, 0.25f, 1e-6);
  // An empty picture has no edge pixel to fall back on.
  EXPECT_EQ(Picture().Get(0, 0), Color::Clear());
}

TEST(Picture, CropsToTheAskedSizeWithClearOutside) {
  Picture source(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.Set(x, y, Color{x / 2.f, y / 1.f, 0, 1});
  // The crop starts at column 1, one row above the source, so crop pixel (x, y) is source pixel (x
  // + 1, y - 1). Crop (2, 1) would be source column 3, which is past the last one.
  const Picture crop = Cropped(source, 1, -1, 4, 2);
  ASSERT_EQ(crop.width, 4);
  ASSERT_EQ(crop.height, 2);
  EXPECT_EQ(crop.Get(0, 0), Color::Clear());  // above the source
  EXPECT_EQ(crop.Get(0, 1), source.Get(1, 0));
  EXPECT_EQ(crop.Get(1, 1), source.Get(2, 0));
  EXPECT_EQ(crop.At(2, 1)[3], 0);  // right of the source
  EXPECT_TRUE(Cropped(source, 5, 5, 2, 2).rgba == Picture(2, 2).rgba);
  // A side of zero gives an empty picture.
  EXPECT_TRUE(Cropped(source, 0, 0, 0, 2).empty());
}

}  // namespace
}  // namespace geo
