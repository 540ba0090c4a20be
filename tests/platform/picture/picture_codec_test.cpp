/*
 * These tests encode small pictures, decode them again and compare the pixels, then feed the
 * decoder files that are cut short, damaged or claim false sizes. The pictures come from a
 * formula, and the false headers are made by patching bytes of freshly encoded files. WebP input
 * is a fixed byte string, as no WebP encoder is used here. The decoder has to refuse bad input
 * through its result, and must give the same pixels when several threads use it at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture/picture.h"

namespace geo {
namespace {

using namespace std::string_literals;

// 3 × 2, lossless, with alpha; the last pixel is clear.
const std::string kWebp =
    "\x52\x49\x46\x46\x3a\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x2d\x00\x00\x00\x2f\x02\x40"
    "\x00\x10\x2f\x20\x10\x48\xf1\x38\x59\x2d\x10\x48\xf6\xa7\x18\x2b\x9c\x21\x13\x08\x24\x43\xe4"
    "\xaf\xb0\x62\x94\xfe\x00\x00\x20\x10\xa0\x8c\x15\x0f\x7c\x12\xd1\xff\x78\x07\x00"s;

// Alpha steps through 0, 85, 170 and 255 along the diagonals, so clear pixels that still have
// colour are included. Both sides must be at least 2, since the colours divide by the side less
// one.
Picture Gradient(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.Set(x, y, Color{x / (width - 1.f), y / (height - 1.f), 0.5f, (x + y) % 4 / 3.f});
  return picture;
}

// The CRC-32 that PNG uses, worked out a bit at a time. The subtraction gives a mask of all ones
// when the low bit is set and zero otherwise, so the polynomial is applied only then.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Overwrites bytes in place, highest first: 0x1234 with a count of 2 writes 0x12, then 0x34. The
// string must already reach past the last one.
void PutBigEndian(std::string& bytes, size_t at, std::uint32_t value, int count = 4) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

// A PNG that claims another size, with its header's checksum made right again.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = EncodePng(Picture(4, 4, Color::White()));
  // A PNG starts with an 8-byte signature and a 4-byte chunk length, so the header's type is at
  // 12, its width at 16 and its height at 20. The checksum at 29 covers the type and 13 data
  // bytes, 17 in all. Without a correct one the file would be refused for the checksum and the
  // size check never reached.
  PutBigEndian(png, 16, width);
  PutBigEndian(png, 20, height);
  PutBigEndian(png, 29, Crc32(std::string_view(png).substr(12, 17)));
  return png;
}

// A JPEG whose frame header claims another size.
std::string JpegClaiming(std::uint16_t width, std::uint16_t height) {
  std::string jpeg = EncodeJpeg(Picture(8, 8, Color::White()));
  // After the two marker bytes come a 2-byte length and a 1-byte sample depth, which puts the
  // height at 5 and the width at 7.
  const size_t frame = jpeg.find("\xff\xc0"s);
  PutBigEndian(jpeg, frame + 5, height, 2);
  PutBigEndian(jpeg, frame + 7, width, 2);
  return jpeg;
}

TEST(PictureCodec, PngKeepsEveryPixel) {
  const Picture picture = Gradient(37, 19);
  const Result<Picture> decoded = DecodePicture(EncodePng(picture));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->width, 37);
  EXPECT_EQ(decoded->height, 19);
  EXPECT_TRUE(decoded->rgba == picture.rgba);
}

TEST(PictureCodec, JpegComesBackCloseAndOpaque) {
  Picture picture = Gradient(64, 48);
  // JPEG stores no alpha, so the source is made opaque and all four channels can be compared.
  for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  const Result<Picture> decoded = DecodePicture(EncodeJpeg(picture, 95));
  ASSERT_TRUE(decoded) << decoded.error();
  ASSERT_EQ(decoded->rgba.size(), picture.rgba.size());
  int worst = 0;
  for (size_t i = 0; i < picture.rgba.size(); ++i)
    worst = std::max(worst, std::abs(decoded->rgba[i] - picture.rgba[i]));
  EXPECT_LE(worst, 12);
  EXPECT_EQ(decoded->At(10, 10)[3], 255);
}

TEST(PictureCodec, ReadsWebpWithAlpha) {
  const Result<Picture> decoded = DecodePicture(kWebp);
  ASSERT_TRUE(decoded) << decoded.error();
  ASSERT_EQ(decoded->width, 3);
  ASSERT_EQ(decoded->height, 2);
  // Pixels run row by row, so index 4 is column 1 of row 1 and holds red 160, green 95 and alpha
  // 175.
  for (int i = 0; i < 5; ++i) {
    const std::uint8_t* pixel = decoded->At(i % 3, i / 3);
    EXPECT_EQ(pixel[0], i * 40) << i;
    EXPECT_EQ(pixel[1], 255 - i * 40) << i;
    EXPECT_EQ(pixel[3], 255 - i * 20) << i;
  }
  EXPECT_EQ(decoded->At(2, 1)[3], 0);
}

TEST(PictureCodec, RefusesBrokenAndOversizedPictures) {
  const std::string png = EncodePng(Gradient(8, 8));
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The oversized cases hit different limits: one side just over the maximum, or both sides
  // allowed but too many bytes together. A JPEG of 65000 by 65000 would need about 16.9 GB as
  // RGBA.
  const Case cases[] = {
      {"nothing", ""},
      {"wrong magic", "GIF89a" + png.substr(6)},
      {"the PNG signature alone", png.substr(0, 8)},
      {"a PNG of no width", PngClaiming(0, 4)},
      {"a PNG wider than the limit", PngClaiming(kMaxPictureSide + 1, 1)},
      {"a PNG of too many bytes", PngClaiming(kMaxPictureSide, kMaxPictureSide)},
      {"a broken PNG header checksum", png.substr(0, 29) + "\0\0\0\0"s + png.substr(33)},
      {"a JPEG of no height", JpegClaiming(8, 0)},
      {"a JPEG of too many bytes", JpegClaiming(65000, 65000)},
      {"a JPEG marker alone", "\xff\xd8\xff"},
      {"RIFF but not WebP", "RIFF\x3a\0\0\0WAVEfmt "s},
      {"a WebP of its header only", kWebp.substr(0, 20)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodePicture(c.bytes)) << c.name;
}

// Every prefix of a good file is broken, until only the closing chunk or marker is missing:
// the pixels are whole by then.
TEST(PictureCodec, RefusesEveryTruncation) {
  struct File {
    const char* name;
    std::string bytes;
    // How much may be missing from the end with the pixels still complete: PNG's closing chunk is
    // 12 bytes (length, type and checksum, no data) and JPEG's end marker is 2. Prefixes that lack
    // more than this must be refused.
    size_t closing;  // bytes
  };
  const File files[] = {
      {"PNG", EncodePng(Gradient(16, 16)), 12},
      {"JPEG", EncodeJpeg(Gradient(16, 16)), 2},
      {"WebP", kWebp, 0},
  };
  for (const File& file : files) {
    ASSERT_TRUE(DecodePicture(file.bytes)) << file.name;
    for (size_t length = 0; length + file.closing < file.bytes.size(); ++length)
      EXPECT_FALSE(DecodePicture(std::string_view(file.bytes).substr(0, length)))
          << file.name << " " << length;
  }
}

// Damaged files must never crash or read out of bounds, whatever they decode to.
TEST(PictureCodec, SurvivesDamagedBytes) {
  const std::string files[] = {EncodePng(Gradient(16, 16)), EncodeJpeg(Gradient(16, 16)), kWebp};
  // A fixed seed makes a failing round repeat exactly.
  std::mt19937 random(7);
  for (const std::string& file : files) {
    for (int round = 0; round < 300; ++round) {
      std::string damaged = file;
      // One to four bytes are overwritten, depending on the round.
      for (int flips = 1 + round % 4; flips > 0; --flips)
        damaged[random() % damaged.size()] = static_cast<char>(random());
      const Result<Picture> decoded = DecodePicture(damaged);
      if (decoded) EXPECT_EQ(decoded->rgba.size(), size_t(decoded->width) * decoded->height * 4);
    }
  }
}

TEST(PictureCodec, DecodesOnManyThreadsAtOnce) {
  const std::string files[] = {EncodePng(Gradient(64, 64)), EncodeJpeg(Gradient(64, 64)), kWebp};
  std::vector<std::vector<std::uint8_t>> expected;
  // Decoded on one thread first, as the reference for the others.
  for (const std::string& file : files) expected.push_back(DecodePicture(file)->rgba);
  std::vector<std::thread> threads;
  std::vector<int> mismatches(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 30; ++round) {
        // Threads start on different files, so different formats are decoded side by side.
        const int which = (t + round) % 3;
        const Result<Picture> decoded = DecodePicture(files[which]);
        // Each thread counts in its own slot, so no lock is needed; the slots are read only after
        // the joins.
        if (!decoded || decoded->rgba != expected[which]) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4));
}

}  // namespace
}  // namespace geo
