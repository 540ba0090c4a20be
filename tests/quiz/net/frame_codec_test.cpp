/*
 * Checks the quiz and LAN wire formats by encoding bytes and feeding them to a FrameReader in
 * awkward pieces. Small helpers build the streams and strip the results down to bodies for
 * comparison. A reader carries unfinished bytes from one Feed to the next, so the order of the
 * Feed calls on one reader matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/net/frame_reader.h"
#include "quiz/net/socket_data.h"

namespace geo::QA {
namespace {

// The result is dereferenced unchecked, so a body must stay within 65535 bytes.
std::string Frame(std::string_view body, std::int8_t cmd = kCmdMessage) {
  SocketData data{std::string(body)};
  data.cmd = cmd;
  return *EncodeFrame(data);
}

// Goes through unsigned so that the shifts move plain bits, low byte first: -2 becomes FE FF FF
// FF. Lengths that fit no real body can be made this way.
std::string LanLength(std::int32_t length) {
  auto bits = static_cast<std::uint32_t>(length);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

// QA::Frame is spelled out because the helper function Frame hides the type of the same name.
std::vector<std::string> Bodies(const std::vector<QA::Frame>& frames) {
  std::vector<std::string> out;
  for (const auto& frame : frames) out.push_back(frame.body);
  return out;
}

TEST(FrameCodec, EncodesHeaderByteForByte) {
  EXPECT_EQ(*EncodeFrame(SocketData{}), std::string("\0\0\0", 3));
  // 0x0102 has two different bytes, so a swapped order would show: 258 goes out as 02 01 after the
  // command byte 01.
  std::string body(0x0102, 'x');
  auto frame = *EncodeFrame(SocketData{body});
  ASSERT_EQ(frame.size(), 3u + body.size());
  EXPECT_EQ(frame.substr(0, 3), std::string("\x01\x02\x01", 3));
  EXPECT_EQ(ReadUint16(frame.substr(1)), 0x0102);
  EXPECT_EQ(*EncodeLanFrame("abc"), std::string("\x03\0\0\0abc", 7));
  EXPECT_EQ(ReadInt32(LanLength(-2)), -2);
}

TEST(FrameCodec, BodyLimitIsSixtyFiveThousandFiveHundredThirtyFiveBytes) {
  // 65535 is the largest number that the two length bytes can hold.
  EXPECT_TRUE(EncodeFrame(SocketData{std::string(65535, 'a')}));
  EXPECT_FALSE(EncodeFrame(SocketData{std::string(65536, 'a')}));
}

// Three frames, one of them longer than a read buffer, cut at every pair of places.
TEST(FrameReader, EverySplitGivesTheSameFrames) {
  std::string stream = Frame("{\"act\":1}") + Frame("", kCmdHeartBeat) +
                       Frame(std::string(1500, 'z')) + Frame("pong", 0);
  const std::vector<std::string> want{"{\"act\":1}", "", std::string(1500, 'z'), "pong"};
  for (std::size_t first = 0; first <= stream.size(); first += 1) {
    // Below offset 40 the second cut moves byte by byte, which covers the first three headers at
    // 0, 12 and 15; after that a stride of 97 keeps the number of pairs down. Equal cuts give an
    // empty middle piece.
    for (std::size_t second = first; second <= stream.size(); second += (second < 40 ? 1 : 97)) {
      FrameReader reader(FrameFormat::Quiz);
      std::vector<std::string> got;
      for (auto piece : {std::string_view(stream).substr(0, first),
                         std::string_view(stream).substr(first, second - first),
                         std::string_view(stream).substr(second)}) {
        for (auto& body : Bodies(reader.Feed(piece))) got.push_back(body);
      }
      ASSERT_EQ(got, want) << "split at " << first << " and " << second;
      EXPECT_EQ(reader.pendingBytes(), 0u);
    }
  }
}

TEST(FrameReader, ByteByByteAndCommandKept) {
  std::string stream = Frame("{\"a\":2}", 0) + Frame("b");
  FrameReader reader(FrameFormat::Quiz);
  std::vector<QA::Frame> got;
  for (char byte : stream) {
    // The view points at the loop variable, so the reader has to keep its own copy of the byte.
    auto frames = reader.Feed(std::string_view(&byte, 1));
    got.insert(got.end(), frames.begin(), frames.end());
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].cmd, 0);
  EXPECT_EQ(got[0].body, "{\"a\":2}");
  EXPECT_EQ(got[1].cmd, 1);
}

TEST(FrameReader, CountsWhatAPartialFrameLacks) {
  FrameReader reader(FrameFormat::Quiz);
  auto frame = Frame("hello");
  EXPECT_TRUE(reader.Feed(frame.substr(0, 2)).empty());
  // With two of three header bytes in, the length is still unknown and only the missing header
  // byte counts. After five bytes the header and "he" are in, which leaves 3.
  EXPECT_EQ(reader.lacking(), 1u);
  EXPECT_TRUE(reader.Feed(frame.substr(2, 3)).empty());
  EXPECT_EQ(reader.lacking(), 3u);
  EXPECT_EQ(reader.Feed(frame.substr(5) + frame).size(), 2u);
  EXPECT_EQ(reader.lacking(), 0u);
}

TEST(FrameReader, LanFramesTwoAndAHalfInOneRead) {
  std::string stream = *EncodeLanFrame("one") + *EncodeLanFrame("two") + *EncodeLanFrame("three");
  FrameReader reader(FrameFormat::Lan);
  // The frames take 7 + 7 + 9 bytes; without the last 3, the third has its length and "th" only.
  EXPECT_EQ(Bodies(reader.Feed(stream.substr(0, stream.size() - 3))),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Bodies(reader.Feed(stream.substr(stream.size() - 3))),
            (std::vector<std::string>{"three"}));
  // A length that arrives in two halves.
  auto frame = *EncodeLanFrame("x");
  EXPECT_TRUE(reader.Feed(frame.substr(0, 2)).empty());
  EXPECT_EQ(Bodies(reader.Feed(frame.substr(2))), (std::vector<std::string>{"x"}));
  EXPECT_FALSE(reader.failed());
}

TEST(FrameReader, LanLengthOutOfRangeFailsForGood) {
  for (std::int32_t length : {-1, INT32_MIN, static_cast<std::int32_t>(kLanMaxPayload + 1)}) {
    FrameReader reader(FrameFormat::Lan);
    // The frame before the bad length still comes out; nothing after it ever does.
    EXPECT_EQ(Bodies(reader.Feed(*EncodeLanFrame("ok") + LanLength(length) + "zz")),
              std::vector<std::string>{"ok"});
    EXPECT_TRUE(reader.failed()) << length;
    EXPECT_TRUE(reader.Feed(*EncodeLanFrame("later")).empty());
  }
  FrameReader largest(FrameFormat::Lan);
  EXPECT_TRUE(largest.Feed(LanLength(static_cast<std::int32_t>(kLanMaxPayload))).empty());
  EXPECT_FALSE(largest.failed());
  EXPECT_EQ(largest.lacking(), static_cast<std::size_t>(kLanMaxPayload));
}

}  // namespace
}  // namespace geo::QA
