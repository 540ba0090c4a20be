#include "bake/videos/narrated_video.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "bake/files.h"
#include "bake/videos/diagram_kit.h"
#include "platform/video/video_decoding.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

SpokenLine Line(double seconds, char sample) {
  SpokenLine line{.rate = 1000};
  line.pcm.assign(static_cast<size_t>(seconds * 1000) * 2, sample);
  return line;
}

// The 16-bit sample at `seconds` of a WAV's sound, as its first byte.
char SampleAt(const std::string& wav, double seconds) {
  return wav[44 + static_cast<size_t>(seconds * 1000) * 2];
}

TEST(LayOutNarrationTest, PlacesEachLineAfterTheLeadInAndGapAndVoicesItThere) {
  const Narration narration =
      LayOutNarration({Line(1, 'a'), Line(2, 'b')}, {.lead_in = 0.5, .gap = 0.25, .tail = 1});
  ASSERT_EQ(narration.spans.size(), 2u);
  EXPECT_DOUBLE_EQ(narration.spans[0].first, 0.5);
  EXPECT_DOUBLE_EQ(narration.spans[0].second, 1.5);
  EXPECT_DOUBLE_EQ(narration.spans[1].first, 1.75);
  EXPECT_DOUBLE_EQ(narration.spans[1].second, 3.75);
  EXPECT_DOUBLE_EQ(narration.length, 5);
  EXPECT_EQ(narration.wav.size(), 44u + 5000 * 2);
  EXPECT_EQ(SampleAt(narration.wav, 0.2), '\0');
  EXPECT_EQ(SampleAt(narration.wav, 1.0), 'a');
  EXPECT_EQ(SampleAt(narration.wav, 1.6), '\0');
  EXPECT_EQ(SampleAt(narration.wav, 3.0), 'b');
  EXPECT_EQ(SampleAt(narration.wav, 4.5), '\0');

  // The sentence shown runs from just before its voice to the gap after it.
  for (auto [t, sentence] : {std::pair{0.2, -1}, {0.46, 0}, {1.6, 0}, {1.76, 1}, {4.5, -1}}) {
    EXPECT_EQ(SentenceAt(narration, t, 0.25), sentence) << t;
  }
}

// No sentences at all still give a track of the shortest length, not a length of no number.
TEST(LayOutNarrationTest, NoLinesGiveQuietOfTheShortestLength) {
  const Narration narration = LayOutNarration({}, {.lead_in = 0.8, .tail = 1.2, .shortest = 12});
  EXPECT_TRUE(narration.spans.empty());
  EXPECT_DOUBLE_EQ(narration.length, 12);
  EXPECT_EQ(narration.wav.compare(0, 4, "RIFF"), 0);
  EXPECT_EQ(SentenceAt(narration, 1, 0.45), -1);
}

TEST(EvenMomentsTest, RunFromNoughtToTheEndAtTheRate) {
  const std::vector<double> moments = EvenMoments(1.05, 10);
  ASSERT_EQ(moments.size(), 12u);
  EXPECT_DOUBLE_EQ(moments.front(), 0);
  EXPECT_DOUBLE_EQ(moments[5], 0.5);
  EXPECT_DOUBLE_EQ(moments.back(), 1.05);
}

// A silent video of its own size: what the plate films are.
TEST(MakeVideoTest, WithoutSoundMakesASilentVideoOfTheSizeAsked) {
  ScratchFolder scratch;
  const std::string target = scratch / "silent.mp4";
  auto paint = [](cairo_t* cr, double t) {
    diagram::Card(cr, 0, 0, 320, 180);
    diagram::Card(cr, 20 + t * 100, 40, 60, 60);  // a card that moves
  };
  auto made = MakeVideo(EvenMoments(2, 5), 2, paint, "", target, {.width = 320, .height = 180});
  ASSERT_TRUE(made) << made.error();
  EXPECT_FALSE(FileExists(target + ".frames"));
  VideoDecoding decoding(target, nullptr);
  std::optional<Result<VideoInfo>> opened;
  for (int i = 0; i < 1000 && !opened; ++i) {
    opened = decoding.TakeOpened();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(opened && *opened) << (opened ? opened->error() : "not opened");
  EXPECT_EQ((*opened)->width, 320);
  EXPECT_EQ((*opened)->height, 180);
  EXPECT_FALSE((*opened)->has_audio);
  EXPECT_NEAR((*opened)->duration, 2, 0.3);
}

}  // namespace
}  // namespace geo::bake
