#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

using testing_audio::WavBytes;

// Constant levels survive resampling, so the middle of the clip still holds them exactly.
struct WavCase {
  int channels;
  int rate;
  float left, right;
};

class WavDecoding : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecoding, KeepsLengthAndLevelsAtTheMixerRate) {
  const WavCase& c = GetParam();
  std::vector<float> samples;
  for (int i = 0; i < c.rate / 2; ++i) {  // half a second
    samples.push_back(c.left);
    if (c.channels == 2) samples.push_back(c.right);
  }
  auto clip = DecodeAudio(WavBytes(samples, c.channels, c.rate), "level");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ((*clip)->name(), "level");
  EXPECT_NEAR((*clip)->length(), 0.5, 1.0 / c.rate + 1e-6);
  std::int64_t middle = (*clip)->frames() / 2;
  EXPECT_NEAR((*clip)->Sample(middle, 0), c.left, 1e-3);
  EXPECT_NEAR((*clip)->Sample(middle, 1), c.right, 1e-3);  // mono reaches both sides in full
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavDecoding,
                         ::testing::Values(WavCase{1, 48000, 0.5f, 0.5f},
                                           WavCase{2, 44100, 0.25f, -0.75f},
                                           WavCase{1, 22050, -0.4f, -0.4f}));

TEST(DecodeAudio, RefusesWhatIsNotSound) {
  std::vector<float> samples(4800, 0.5f);
  std::string wav = WavBytes(samples, 1, 48000);
  for (std::string bytes :
       {std::string(), std::string("hello, world"), std::string(2000, '\0'),
        std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, 'x'), wav.substr(0, 20)}) {
    EXPECT_FALSE(DecodeAudio(bytes, "bad")) << bytes.size() << " bytes";
  }
}

// Every cut of a good file either decodes or fails; none may crash or hang.
TEST(DecodeAudio, SurvivesEveryTruncation) {
  std::vector<float> samples(960, 0.5f);
  std::string wav = WavBytes(samples, 2, 48000);
  for (size_t size = 0; size < wav.size(); size += size < 64 ? 1 : 97) {
    auto clip = DecodeAudio(std::string_view(wav).substr(0, size), "cut");
    if (clip) EXPECT_LE((*clip)->frames(), 480);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The lossy formats are made by the ffmpeg program, when this machine has it: one second of a
// 440 Hz tone at amplitude 0.5. Encoders pad and filter, so length and level are near, not exact.
struct EncodedCase {
  const char* extension;
  const char* codec;
};

class EncodedDecoding : public ::testing::TestWithParam<EncodedCase> {};

TEST_P(EncodedDecoding, KeepsLengthAndLevel) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ffmpeg";
  const EncodedCase& c = GetParam();
  std::string path = ::testing::TempDir() + "tone-" + std::to_string(getpid()) + c.extension;
  std::string command = std::string("ffmpeg -v error -y -f lavfi -i ") +
                        "'aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*440*t):s=44100:d=1' -c:a " +
                        c.codec + " " + path;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string bytes = ReadFile(path);
  std::remove(path.c_str());

  auto clip = DecodeAudio(bytes, "tone");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_NEAR((*clip)->length(), 1.0, 0.06);
  double sum = 0;
  std::int64_t from = (*clip)->frames() / 4, to = (*clip)->frames() * 3 / 4;
  for (std::int64_t i = from; i < to; ++i) sum += std::pow((*clip)->Sample(i, 0), 2);
  EXPECT_NEAR(std::sqrt(sum / static_cast<double>(to - from)), 0.5 / std::numbers::sqrt2, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Formats, EncodedDecoding,
                         ::testing::Values(EncodedCase{".ogg", "libvorbis"},
                                           EncodedCase{".mp3", "libmp3lame"},
                                           EncodedCase{".m4a", "aac"}),
                         [](const auto& info) { return std::string(info.param.extension + 1); });

}  // namespace
}  // namespace geo
