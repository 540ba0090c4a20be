#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <span>
#include <thread>

#include "platform/audio/limiter.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_source.h"
#include "platform/base/log.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

constexpr int kRate = AudioClip::kRate;
constexpr int kDelay = Limiter::kDelayFrames;  // the output lags the mix by this many frames

// The left sample of a rendered frame, counted from the first one that the mix made in this block.
float Heard(const std::vector<float>& stereo, int frame = 0) {
  return stereo.at(static_cast<size_t>(kDelay + frame) * 2);
}

std::shared_ptr<AudioClip> Level(float value, double seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate), value);
  return AudioClip::FromSamples(std::move(samples), 1, "level");
}

// Clips hold 16-bit samples: levels come back within two steps, one made and one summed.
constexpr float kLevelError = 2 * AudioClip::kScale;

// Each frame's value is its own number (counted round every 32768 frames, which 16 bits hold
// exactly), so a sample shows where playing had got to, to the frame.
constexpr int kClockRound = 32768;
std::shared_ptr<AudioClip> Clock(double seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(i % kClockRound) / kClockRound;
  }
  return AudioClip::FromSamples(std::move(samples), 1, "clock");
}
// The clock frame of a heard sample, and the one expected `frames` after `seconds`.
long ClockFrame(float sample) { return std::lround(sample * kClockRound); }
long ClockFrame(double seconds, int frames) {
  return (std::lround(seconds * kRate) + frames) % kClockRound;
}

// What a block holds from 10 ms on, once the limiter's lag and any fade have passed.
std::span<const float> Later(const std::vector<float>& stereo) {
  return std::span(stereo).subspan(kRate / 100 * 2);
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class ManualMixer : public ::testing::Test {
 protected:
  Mixer mixer{{.output = MixerOptions::Output::Manual}};
  MixerSource source{mixer};

  std::vector<float> Render(double seconds) {
    return mixer.Render(static_cast<int>(std::lround(seconds * kRate)));
  }
};

TEST_F(ManualMixer, APlayingSourceSoundsAndAPausedListenerHoldsIt) {
  source.SetClip(Level(0.5f, 1));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  mixer.StartCapture();
  Render(0.1);
  EXPECT_NEAR(Peak(mixer.TakeCapture()->Stereo()), 0.5f, 1e-6);

  mixer.SetPaused(true);
  mixer.StartCapture();
  Render(0.2);
  auto paused = mixer.TakeCapture();
  EXPECT_NEAR(paused->length(), 0.2, 1e-9);
  EXPECT_EQ(Peak(std::span<const float>(paused->Stereo()).subspan(kRate / 100 * 2)),
            0);  // after a short fade
  double held = source.time();
  EXPECT_NEAR(held, 0.1, 0.006);
  Render(0.2);
  EXPECT_EQ(source.time(), held);

  mixer.SetPaused(false);
  Render(0.1);
  EXPECT_NEAR(source.time(), held + 0.1, 1e-9);
}

TEST_F(ManualMixer, TwoQuickOneShotsOverlap) {
  auto click = Level(0.3f, 0.1);
  source.PlayOneShot(click);
  auto first_alone = Render(0.05);
  source.PlayOneShot(click);
  auto together = Render(0.05);
  auto second_alone = Render(0.04);
  EXPECT_NEAR(Heard(first_alone), 0.3f, kLevelError);
  EXPECT_NEAR(Heard(together), 0.6f, kLevelError);
  EXPECT_NEAR(together.back(), 0.6f, kLevelError);
  EXPECT_NEAR(Heard(second_alone), 0.3f, kLevelError);
  EXPECT_TRUE(source.IsPlaying());
  Render(0.02);
  EXPECT_FALSE(source.IsPlaying());  // both ended on their own
  EXPECT_EQ(Peak(Render(0.01)), 0);
}

TEST_F(ManualMixer, OneShotsPlayOverTheClipAtTheirOwnVolume) {
  source.SetClip(Level(0.2f, 1));
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(Level(0.4f, 0.1), 0.5f);
  EXPECT_NEAR(Heard(Render(0.01)), 0.5f * (0.2f + 0.4f * 0.5f), kLevelError);
}

TEST_F(ManualMixer, StopEndsEverySoundAndRewinds) {
  source.SetClip(Level(0.5f, 1));
  source.Play();
  source.PlayOneShot(Level(0.5f, 1));
  Render(0.3);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.time(), 0);
  EXPECT_EQ(Peak(Later(Render(0.1))), 0);
}

TEST_F(ManualMixer, AClipEndsOrLoops) {
  source.SetClip(Clock(0.1));
  source.Play();
  Render(0.15);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.time(), 0);

  source.SetLoop(true);
  source.Play();
  Render(0.25);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.time(), 0.05, 1e-9);
  EXPECT_EQ(ClockFrame(Heard(Render(0.01))), ClockFrame(0.05, 0));  // back to the start twice
}

TEST_F(ManualMixer, SettingTheTimeMovesThePlayingPosition) {
  source.SetClip(Clock(1));
  source.Play();
  Render(0.1);
  source.SetTime(0.7);
  EXPECT_NEAR(source.time(), 0.7, 1e-9);
  EXPECT_EQ(ClockFrame(Heard(Render(0.02), 300)), ClockFrame(0.7, 300));

  source.SetTime(5);  // past the end: the clip ends at once
  EXPECT_NEAR(source.time(), 1.0, 1e-9);
  Render(0.01);
  EXPECT_FALSE(source.IsPlaying());
  source.SetTime(-1);
  EXPECT_EQ(source.time(), 0);
}

TEST_F(ManualMixer, PausingASourceResumesWhereItWas) {
  source.SetClip(Clock(1));
  source.Play();
  Render(0.2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Peak(Later(Render(0.3))), 0);
  EXPECT_NEAR(source.time(), 0.2, 1e-9);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(ClockFrame(Heard(Render(0.02), 300)), ClockFrame(0.2, 300));
  source.Play();  // from the start again
  EXPECT_EQ(source.time(), 0);
}

// Changes of volume ramp over a few milliseconds, so levels are read once the ramp is over.
TEST_F(ManualMixer, VolumeMuteAndTheListenerScaleTheOutput) {
  source.SetClip(Level(0.8f, 2));
  source.SetLoop(true);
  source.Play();
  auto settled = [&] { return Render(0.02).back(); };

  source.SetVolume(0.5f);
  EXPECT_NEAR(settled(), 0.4f, kLevelError);
  mixer.SetVolume(0.5f);
  EXPECT_NEAR(settled(), 0.2f, kLevelError);
  source.SetVolume(7);
  EXPECT_EQ(source.volume(), 1);
  EXPECT_NEAR(settled(), 0.4f, kLevelError);

  source.SetMute(true);
  double before = source.time();
  EXPECT_EQ(settled(), 0);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(source.time(), before);  // a muted source keeps its place in time
}

// Whatever stops, resumes or jumps, the output eases over a few milliseconds: a step of a
// whole level would click. The clip is 0.7 for its first half and -0.7 after.
struct Change {
  const char* name;
  void (*apply)(MixerSource&, Mixer&, std::vector<float>& heard);
};

class ChangesDoNotClick : public ::testing::TestWithParam<Change> {};

TEST_P(ChangesDoNotClick, TheOutputMovesInSmallSteps) {
  Mixer mixer({.output = MixerOptions::Output::Manual});
  MixerSource source(mixer);
  std::vector<float> halves(kRate, 0.7f);
  std::fill(halves.begin() + kRate / 2, halves.end(), -0.7f);
  source.SetClip(AudioClip::FromSamples(halves, 1, "halves"));
  source.Play();
  source.PlayOneShot(Level(0.1f, 1));
  std::vector<float> stereo = mixer.Render(kRate / 10);
  GetParam().apply(source, mixer, stereo);
  std::vector<float> after = mixer.Render(kRate / 50);
  stereo.insert(stereo.end(), after.begin(), after.end());
  size_t largest_at = 0;
  float largest_step = 0;
  for (size_t i = kRate / 20 * 2; i < stereo.size(); i += 2) {  // from well after the start
    float step = std::abs(stereo[i] - stereo[i - 2]);
    if (step > largest_step) largest_step = step, largest_at = i / 2;
  }
  EXPECT_LT(largest_step, 0.01f) << "at frame " << largest_at;
}

using Block = std::vector<float>;

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangesDoNotClick,
    ::testing::Values(
        Change{"Volume", [](MixerSource& s, Mixer&, Block&) { s.SetVolume(0); }},
        Change{"Mute", [](MixerSource& s, Mixer&, Block&) { s.SetMute(true); }},
        Change{"ListenerVolume", [](MixerSource&, Mixer& m, Block&) { m.SetVolume(0); }},
        Change{"Stop", [](MixerSource& s, Mixer&, Block&) { s.Stop(); }},
        Change{"Pause", [](MixerSource& s, Mixer&, Block&) { s.Pause(); }},
        Change{"UnPause",
               [](MixerSource& s, Mixer& m, Block& heard) {
                 s.Pause();
                 Block paused = m.Render(kRate / 10);
                 heard.insert(heard.end(), paused.begin(), paused.end());
                 s.UnPause();
               }},
        Change{"SetTime", [](MixerSource& s, Mixer&, Block&) { s.SetTime(0.7); }},
        Change{"SetClip", [](MixerSource& s, Mixer&, Block&) { s.SetClip(Level(0.5f, 1)); }},
        Change{"ListenerPause", [](MixerSource&, Mixer& m, Block&) { m.SetPaused(true); }},
        Change{"ListenerResume",
               [](MixerSource&, Mixer& m, Block& heard) {
                 m.SetPaused(true);
                 Block paused = m.Render(kRate / 10);
                 heard.insert(heard.end(), paused.begin(), paused.end());
                 m.SetPaused(false);
               }},
        Change{"Destroy", [](MixerSource& s, Mixer&, Block&) { s = MixerSource(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManualMixer, ManyLoudSoundsStayBelowFullScale) {
  std::vector<float> tone(kRate / 4);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate));
  }
  auto clip = AudioClip::FromSamples(tone, 1, "tone");
  for (int i = 0; i < 8; ++i) source.PlayOneShot(clip);
  auto loud = Render(0.2);
  EXPECT_LE(Peak(loud), Limiter::kThreshold + 1e-6f);
  EXPECT_GT(Peak(loud), 0.85f);  // limited, not silenced

  MixerSource quiet(mixer);
  Render(1);  // the limiter lets go
  quiet.PlayOneShot(clip);
  EXPECT_NEAR(Peak(Render(0.1)), 0.5f, 1e-3);  // a single tone passes untouched
}

TEST_F(ManualMixer, DestroyingASourceStopsItsSounds) {
  {
    MixerSource doomed(mixer);
    doomed.SetClip(Level(0.5f, 1));
    doomed.Play();
    doomed.PlayOneShot(Level(0.5f, 1));
    EXPECT_GT(Peak(Render(0.01)), 0);
  }
  EXPECT_EQ(Peak(Later(Render(0.01))), 0);
}

TEST_F(ManualMixer, AMovedSourceKeepsPlayingAndAnEmptyOneIsHarmless) {
  source.SetClip(Level(0.5f, 1));
  source.Play();
  MixerSource moved = std::move(source);
  EXPECT_TRUE(moved.IsPlaying());
  EXPECT_NEAR(Heard(Render(0.01)), 0.5f, 1e-6);

  MixerSource empty;
  empty.SetClip(Level(0.5f, 1));
  empty.Play();
  empty.PlayOneShot(Level(0.5f, 1));
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_FALSE(source.IsPlaying());  // moved from
}

TEST(MixerSource, OutlivingItsMixerIsHarmless) {
  auto mixer = std::make_unique<Mixer>(MixerOptions{.output = MixerOptions::Output::Manual});
  MixerSource source(*mixer);
  source.SetClip(Level(0.5f, 1));
  source.Play();
  mixer.reset();
  source.PlayOneShot(Level(0.5f, 1));
  source.SetTime(0.5);
  EXPECT_TRUE(source.IsPlaying());  // nothing mixes it any more, but it is still in order
  source.Stop();
}

TEST_F(ManualMixer, AdvanceKeepsTheFrameLoopsTime) {
  source.SetClip(Level(0.5f, 10));
  source.Play();
  for (int i = 0; i < 60; ++i) mixer.Advance(1.0 / 60);
  EXPECT_NEAR(source.time(), 1.0, 1.0 / kRate);  // fractions of a frame are carried over
}

// Not a sound card at all: the mixer says so once, and the frame loop still moves time on.
TEST(SilentMixer, EveryOperationStillWorks) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  int lines = 0;
  Log::Subscription count([&](Log::Level, std::string_view) { ++lines; });
  Mixer mixer;
  EXPECT_FALSE(mixer.has_device());
  EXPECT_EQ(lines, 1);

  MixerSource source(mixer);
  source.SetClip(Level(0.5f, 2));
  source.Play();
  source.PlayOneShot(Level(0.5f, 0.2));
  mixer.StartCapture();
  for (int i = 0; i < 30; ++i) mixer.Advance(1.0 / 60);
  EXPECT_NEAR(source.time(), 0.5, 1e-3);
  EXPECT_NEAR(mixer.TakeCapture()->length(), 0.5, 1e-3);
  source.Stop();
  source.PlayOneShot(Level(0.5f, 0.2));
  mixer.Advance(0.3);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(lines, 1);
}

// The device's thread mixes while the main thread keeps changing things; run under the thread
// sanitizer, this is where a missing lock shows.
TEST(DeviceMixer, PlaysThroughTheDummyDriverWhileTheMainThreadWorks) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer({.device_frames = 256});
  ASSERT_TRUE(mixer.has_device());
  MixerSource source(mixer);
  source.SetClip(Level(0.5f, 5));
  source.Play();
  mixer.StartCapture();
  mixer.Advance(1);  // the device keeps time, not the frame loop
  // Each change is left alone for a while, so that the device's reads land between it and the
  // next locked call.
  auto click = Level(0.1f, 0.01);
  MixerSource brief(mixer);
  std::function<void(int)> changes[] = {
      [&](int) { brief = MixerSource(mixer); },
      [&](int) { brief.PlayOneShot(click); },
      [&](int i) { source.SetVolume(i % 2 ? 1.f : 0.9f); },
      [&](int i) { source.SetMute(i % 7 == 0); },
      [&](int i) { mixer.SetVolume(i % 3 ? 1.f : 0.9f); },
      [&](int) { (void)source.time(); },
      [&](int i) { source.SetLoop(i % 2 == 0); },
  };
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
    for (auto& change : changes) {
      change(i);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  auto capture = mixer.TakeCapture();
  EXPECT_GT(capture->length(), 0.05);
  EXPECT_GT(Peak(capture->Stereo()), 0.4f);
  EXPECT_GT(source.time(), 0.05);
  EXPECT_LT(source.time(), 1);
}

// A short generated click, captured through the mixer and written out as a WAV file for people
// and tools to check.
TEST(ClickCapture, IsASoundAndIsWritten) {
  std::vector<float> click(kRate / 50);  // 20 ms of a 2 kHz tone that dies away
  for (size_t i = 0; i < click.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    click[i] =
        static_cast<float>(0.8 * std::exp(-t / 0.004) * std::sin(2 * std::numbers::pi * 2000 * t));
  }
  Mixer mixer({.output = MixerOptions::Output::Manual});
  MixerSource source(mixer);
  mixer.StartCapture();
  mixer.Render(kRate / 20);
  source.PlayOneShot(AudioClip::FromSamples(click, 1, "click"));
  mixer.Render(kRate / 5);
  auto capture = mixer.TakeCapture();
  EXPECT_NEAR(capture->length(), 0.25, 1e-9);
  const std::vector<float> heard = capture->Stereo();
  EXPECT_GT(Peak(heard), 0.5f);
  EXPECT_EQ(Peak(std::span<const float>(heard).subspan(0, kRate / 20 * 2)),
            0);  // the pad before it

  std::ofstream(::testing::TempDir() + "audio-click.wav", std::ios::binary)
      << testing_audio::WavBytes(heard, 2, kRate);
}

}  // namespace
}  // namespace geo
