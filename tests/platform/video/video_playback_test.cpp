/*
 * Plays a small generated clip through VideoPlayback and checks its picture, clock and events. The
 * suite makes the clip once; every test then has its own mixer and playback, and steps them by
 * hand. An event handler records what the playback reports, and the colour at the picture's centre
 * tells which second of the clip is showing. Opening a file takes a while in real time, so the
 * tests step until a condition holds instead of counting frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/video/video_playback.h"

namespace geo {
namespace {

// A clip of 3 s at 25 frames a second, 160 × 120: red, then green, then blue, one second each,
// with a 1 kHz beep throughout. Made once by the ffmpeg program into a scratch folder.
class VideoPlaybackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = new std::string(std::filesystem::temp_directory_path() /
                              ("video-test-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*folder_);
    // A key frame every 25 frames puts one at the start of each colour. The faststart flag moves
    // the index to the front of the file, and the tests with damaged and shortened copies need it
    // there. The green is "lime" because ffmpeg's "green" is only half as bright and would miss
    // the threshold of 200 in Centre.
    std::string command =
        "ffmpeg -loglevel error -y "
        "-f lavfi -i color=red:size=160x120:rate=25:duration=1 "
        "-f lavfi -i color=lime:size=160x120:rate=25:duration=1 "
        "-f lavfi -i color=blue:size=160x120:rate=25:duration=1 "
        "-f lavfi -i sine=frequency=1000:duration=3:sample_rate=48000 "
        "-filter_complex '[0][1][2]concat=n=3[v]' -map '[v]' -map 3 "
        "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -bf 0 -c:a aac "
        "-movflags +faststart " +
        Clip();
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() {
    // The folder goes first, since its path is in the string deleted next.
    std::filesystem::remove_all(*folder_);
    delete folder_;
  }
  static std::string Clip() { return *folder_ + "/bars.mp4"; }
  static std::string Scratch(const std::string& name) { return *folder_ + "/" + name; }

  void SetUp() override {
    events_ = playback_.events.Connect([this](VideoEvent event, const std::string& why) {
      seen_.push_back(event);
      if (event == VideoEvent::Error) error_ = why;
    });
  }

  // Steps frames of 1/60 s, mixer first as in the app, until `done` or 20 s of real time.
  bool StepUntil(const std::function<bool()>& done) {
    // The time limit is real, while the clip's time advances by 1/60 s for each pause of about 0.3
    // ms. The 180 steps of a whole clip thus need far less than 20 s. When the condition already
    // holds, no step is made.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      mixer_.Advance(1.0 / 60);
      playback_.Update(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }

  // The colour at the picture's centre, as "r", "g" or "b" for whichever channel is strongest.
  std::string Centre() const {
    auto picture = playback_.picture();
    if (!picture) return "none";
    const std::uint8_t* p = picture->At(picture->width / 2, picture->height / 2);
    // The limits are wide because lossy compression and the conversion from YUV don't give back
    // exactly 255 and 0.
    if (p[0] > 200 && p[1] < 60 && p[2] < 60) return "r";
    if (p[1] > 200 && p[0] < 60 && p[2] < 60) return "g";
    if (p[2] > 200 && p[0] < 60 && p[1] < 60) return "b";
    return "?";
  }

  int Count(VideoEvent event) const { return static_cast<int>(std::ranges::count(seen_, event)); }

  static std::string* folder_;
  // The order of the members matters, as they are destroyed from last to first: the connection
  // goes before the list and string its handler writes to, and the mixer outlives the playback
  // that was given its address.
  Mixer mixer_{{.output = MixerOptions::Output::Manual}};
  VideoPlayback playback_{&mixer_};
  std::vector<VideoEvent> seen_;
  std::string error_;
  Connection events_;
};

std::string* VideoPlaybackTest::folder_ = nullptr;

TEST_F(VideoPlaybackTest, PlaysPictureAndSoundInStep) {
  // Capturing starts before the clip is opened, so the sound is recorded from its beginning.
  mixer_.StartCapture();
  playback_.Open(Clip());
  ASSERT_TRUE(StepUntil([&] { return playback_.isPlaying() && playback_.picture(); }));
  EXPECT_EQ(Count(VideoEvent::Prepared), 1);
  EXPECT_EQ(Count(VideoEvent::Started), 1);
  EXPECT_EQ(Count(VideoEvent::FrameReady), 1);
  EXPECT_NEAR(playback_.duration(), 3.0, 0.1);
  EXPECT_EQ(playback_.width(), 160);
  EXPECT_EQ(Centre(), "r");

  // 1.5 and 2.5 are the middles of the green and blue seconds, so a picture a few frames off still
  // has the right colour.
  ASSERT_TRUE(StepUntil([&] { return playback_.time() >= 1.5; }));
  EXPECT_EQ(Centre(), "g");  // the picture follows the clock
  ASSERT_TRUE(StepUntil([&] { return playback_.time() >= 2.5; }));
  EXPECT_EQ(Centre(), "b");

  // The clock is the sound's: what was heard matches the time shown, within a frame.
  auto heard = mixer_.TakeCapture();
  double loud = 0;
  for (float sample : heard->Stereo()) loud = std::max(loud, static_cast<double>(sample));
  EXPECT_GT(loud, 0.05);  // the beep, near an eighth of full scale
  // The clock may not run ahead of the sound already produced, apart from 0.05 s, a little more
  // than one frame of 0.04 s.
  EXPECT_GE(heard->length() + 0.05, playback_.time());
}

TEST_F(VideoPlaybackTest, SeekShowsItsFrameAtOnceAlsoWhilePaused) {
  playback_.Open(Clip(), /*autoplay=*/false);
  ASSERT_TRUE(StepUntil([&] { return playback_.picture() != nullptr; }));
  EXPECT_FALSE(playback_.isPlaying());
  EXPECT_EQ(Centre(), "r");

  struct Case {
    double to;
    std::string colour;
  };
  // The target 99 lies past the end: the time is held to the duration and the last picture, a blue
  // one, is shown.
  for (const Case& c : {Case{2.5, "b"}, Case{1.2, "g"}, Case{0.3, "r"}, Case{99, "b"}}) {
    // Taken before the seek, so that a new picture is noticed even when its colour is the same as
    // before, as between red frames.
    auto version = playback_.pictureVersion();
    playback_.Seek(c.to);
    ASSERT_TRUE(StepUntil([&] { return playback_.pictureVersion() != version; })) << c.to;
    EXPECT_EQ(Centre(), c.colour) << c.to;
    EXPECT_NEAR(playback_.time(), std::min(c.to, playback_.duration()), 1e-6);
    EXPECT_FALSE(playback_.isPlaying());
  }
  // One for the first picture after opening and one for each of the four seeks.
  EXPECT_EQ(Count(VideoEvent::FrameReady), 5);
}

TEST_F(VideoPlaybackTest, ReachesTheEndOnceThenPlaysAgainFromTheStart) {
  playback_.Open(Clip());
  playback_.Seek(2.5);  // before it is prepared: ignored
  ASSERT_TRUE(StepUntil([&] { return Count(VideoEvent::ReachedEnd) > 0; }));
  EXPECT_FALSE(playback_.isPlaying());
  EXPECT_NEAR(playback_.time(), playback_.duration(), 1e-6);
  EXPECT_EQ(Centre(), "b");
  // Half a second of further updates at the end must not report it again.
  for (int i = 0; i < 30; ++i) playback_.Update(1.0 / 60);
  EXPECT_EQ(Count(VideoEvent::ReachedEnd), 1);

  // Playing from the end starts over. The blue picture may stay until the first red one is
  // decoded, hence the wait.
  playback_.Play();
  ASSERT_TRUE(StepUntil([&] { return Centre() == "r"; }));
  EXPECT_LT(playback_.time(), 1);
  EXPECT_TRUE(playback_.isPlaying());
}

TEST_F(VideoPlaybackTest, LoopsFromTheEndToTheStart) {
  playback_.SetLoop(true);
  playback_.Open(Clip());
  // A seek before this point would be ignored. From 2.8 only about 0.2 s is left to play before
  // the loop.
  ASSERT_TRUE(StepUntil([&] { return playback_.isPrepared(); }));
  playback_.Seek(2.8);
  ASSERT_TRUE(StepUntil([&] { return Count(VideoEvent::ReachedEnd) > 0; }));
  // With looping on, the end is still reported but playback doesn't stop.
  EXPECT_TRUE(playback_.isPlaying());
  ASSERT_TRUE(StepUntil([&] { return Centre() == "r"; }));
  EXPECT_LT(playback_.time(), 1);
}

TEST_F(VideoPlaybackTest, WithoutSoundTheClockFollowsTheFrameTime) {
  VideoPlayback silent(nullptr);
  silent.Open(Clip());
  // Updates of zero length let the file get ready without moving the clock, so the 60 steps that
  // follow add up to exactly one second.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!silent.isPlaying() && std::chrono::steady_clock::now() < give_up) silent.Update(0);
  ASSERT_TRUE(silent.isPlaying());
  for (int i = 0; i < 60; ++i) silent.Update(1.0 / 60);
  EXPECT_NEAR(silent.time(), 1.0, 1e-6);
}

// A missing, foreign or damaged file raises Error, shows no picture and can be closed.
TEST_F(VideoPlaybackTest, BadFilesGiveAnErrorAndNoPicture) {
  std::ifstream in(Clip(), std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), {});
  auto put = [](const std::string& name, const std::string& bytes) {
    std::ofstream(Scratch(name), std::ios::binary) << bytes;
    return Scratch(name);
  };
  std::string damaged = whole;  // the pictures' data overwritten, the header intact
  for (size_t i = damaged.size() / 8; i < damaged.size(); ++i)
    damaged[i] = static_cast<char>(i * 7);
  for (const std::string& path : {Scratch("missing.mp4"), put("text.mp4", "not a video at all\n"),
                                  put("header.mp4", whole.substr(0, 600)), put("empty.mp4", ""),
                                  put("damaged.mp4", damaged)}) {
    // Cleared for each file, as the same playback is used for all of them and the error is counted
    // per file.
    seen_.clear();
    playback_.Open(path);
    ASSERT_TRUE(StepUntil([&] { return playback_.failed() || Count(VideoEvent::ReachedEnd); }))
        << path;
    // Overwritten picture data may be decoded without an error and reach the end, so for this file
    // both outcomes are accepted.
    if (path.ends_with("damaged.mp4") && !playback_.failed()) continue;  // decoded as noise
    EXPECT_TRUE(playback_.failed()) << path;
    EXPECT_EQ(Count(VideoEvent::Error), 1) << path;
    EXPECT_FALSE(error_.empty());
    EXPECT_EQ(playback_.picture(), nullptr);
    playback_.Play();  // nothing to play, and no crash
    playback_.Seek(1);
    playback_.Close();
    EXPECT_FALSE(playback_.isOpen());
  }
}

// A file cut short plays what it holds and ends.
TEST_F(VideoPlaybackTest, ATruncatedFilePlaysWhatItHoldsAndEnds) {
  std::ifstream in(Clip(), std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), {});
  // The index at the front survives the cut and still describes the whole clip, so the file opens
  // normally and the data runs out partway.
  std::ofstream(Scratch("cut.mp4"), std::ios::binary) << whole.substr(0, whole.size() / 2);
  playback_.Open(Scratch("cut.mp4"));
  ASSERT_TRUE(StepUntil([&] { return playback_.failed() || Count(VideoEvent::ReachedEnd); }));
  EXPECT_FALSE(playback_.failed()) << error_;
  EXPECT_NE(playback_.picture(), nullptr);
}

}  // namespace
}  // namespace geo
