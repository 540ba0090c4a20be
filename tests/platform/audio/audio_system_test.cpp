/*
 * Steps a World at 60 frames a second and judges the sound by the peak of what its mixer captured.
 * Clips are WAV files of constant level, so an expected peak is plain arithmetic: clip level times
 * the volumes, summed over the sounds playing together. Clips are loaded by resource path, set on
 * an AudioSource, and heard once frames have run.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "support/scratch_folders.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

constexpr int kRate = AudioClip::kRate;

// The path has no extension and is relative to the resources folder, the same form LoadAudioClip
// takes.
void PutLevel(const testing::ScratchFolders& scratch, const std::string& path, float level,
              double seconds) {
  scratch.Put("assets/Resources/" + path + ".wav", testing_audio::LevelWav(level, seconds));
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() { PutLevel(scratch, "Audios/Musics/Hum", 0.25f, 2); }

  Mixer& mixer() { return world.Service<AudioSystem>().mixer(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1 / 60.f);
  }
  // The loudest sample of the next frames, after the first 10 ms, which a fade may take.
  float PeakOver(int frames) {
    mixer().StartCapture();
    Frames(frames);
    auto heard = mixer().TakeCapture();
    const std::vector<float> samples = heard->Stereo();
    // The samples are interleaved stereo, so kRate / 50 of them are kRate / 100 frames, or 10 ms.
    // The min keeps subspan in range when the capture is shorter than that.
    return Peak(
        std::span<const float>(samples).subspan(std::min<size_t>(samples.size(), kRate / 50)));
  }
  // A new source wakes later, in WakePending or during a frame, so the fields set after Add are in
  // place by then. Tests that pass false start it themselves.
  AudioSource& Source(bool play_on_awake = true) {
    Object& object = world.activeScene().Create("speaker");
    auto& source = object.Add<AudioSource>();
    source.clip = LoadAudioClip("Audios/Musics/Hum");
    source.loop = true;
    source.playOnAwake = play_on_awake;
    return source;
  }

  // Declared before the world, so the folders are made first and outlive it.
  testing::ScratchFolders scratch;
  World world;
};

TEST_F(AudioSystemTest, ClipsLoadOnceAndTheMissingOrDamagedComeBackAsNone) {
  scratch.Put("assets/Resources/Audios/Sounds/Broken.wav", "RIFF but not a sound");
  auto first = LoadAudioClip("Audios/Musics/Hum");
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->length(), 2, 1e-6);
  EXPECT_EQ(LoadAudioClip("Audios/Musics/Hum"), first);
  EXPECT_FALSE(LoadAudioClip("Audios/Sounds/Missing"));
  EXPECT_FALSE(LoadAudioClip("Audios/Sounds/Broken"));
  EXPECT_FALSE(LoadAudioClip("../outside"));

  // A scene change forgets only the clips that nobody holds.
  LoadAudioClip("Audios/Musics/Hum");
  PutLevel(scratch, "Audios/Musics/Other", 0.1f, 0.1);
  // The returned clip is dropped at once, while "first" still holds Hum, so the scene change below
  // brings the count down to 1.
  LoadAudioClip("Audios/Musics/Other");
  world.RegisterScene("next", [](Scene&) {});
  world.LoadScene("next");
  EXPECT_EQ(world.Service<AudioSystem>().loadedClipCount(), 1u);
  EXPECT_EQ(LoadAudioClip("Audios/Musics/Hum"), first);
}

TEST_F(AudioSystemTest, ASourcePlaysOnAwakeAndFollowsItsFieldsWithinAFrame) {
  AudioSource& source = Source();
  Frames(1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(PeakOver(6), 0.25f, 1e-3);

  source.volume = 0.5f;
  Frames(1);
  EXPECT_NEAR(PeakOver(6), 0.125f, 1e-3);
  source.mute = true;
  // Mute brings the level to zero but does not stop playback.
  EXPECT_EQ(PeakOver(6), 0);
  EXPECT_TRUE(source.IsPlaying());

  source.mute = false;
  source.PlayOneShot(LoadAudioClip("Audios/Musics/Hum"), 0.5f);
  // The source's volume scales the one-shot as well: the loop gives 0.5 * 0.25 = 0.125, the
  // one-shot 0.5 * 0.25 * 0.5 = 0.0625, together 0.1875.
  EXPECT_NEAR(PeakOver(3), 0.5f * (0.25f + 0.125f), 1e-3);
}

TEST_F(AudioSystemTest, SoundKeepsTheFramesUnscaledTime) {
  AudioSource& source = Source(false);
  world.WakePending();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  world.clock().SetScale(0);  // a paused lesson stops scaled time, not the sound's
  // 30 frames of 1/60 s make the 0.5 s expected below, although scaled time stands still.
  Frames(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
}

TEST_F(AudioSystemTest, TheListenersPauseSilencesEverySourceAndResumesWhereItWas) {
  AudioSource& source = Source();
  Frames(12);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  const double held = source.time();
  EXPECT_EQ(PeakOver(12), 0);
  source.PlayOneShot(LoadAudioClip("Audios/Musics/Hum"));  // waits for the listener too
  EXPECT_EQ(PeakOver(6), 0);
  EXPECT_NEAR(source.time(), held, 0.006);  // held after a 5 ms fade

  AudioListener::SetPause(false);
  // The loop and the one-shot that waited sound together, 0.25 each.
  EXPECT_NEAR(PeakOver(6), 0.5f, 1e-3);
  // Six frames last 0.1 s; the bound leaves 10 ms of slack.
  EXPECT_GT(source.time(), held + 0.09);

  AudioListener::SetVolume(0.5f);
  EXPECT_EQ(AudioListener::volume(), 0.5f);
  // Both sounds are still running, so the listener's volume halves their sum of 0.5.
  EXPECT_NEAR(PeakOver(6), 0.25f, 1e-3);
}

TEST_F(AudioSystemTest, DestroyingOrHidingTheObjectStopsItsSource) {
  AudioSource& kept = Source();
  AudioSource& gone = Source();
  kept.volume = 0.5f;
  Frames(1);
  // The kept source gives 0.125 at half volume and the other 0.25, so losing one shows in the
  // peak.
  EXPECT_NEAR(PeakOver(3), 0.25f * 1.5f, 1e-3);

  world.Destroy(gone.object());
  EXPECT_NEAR(PeakOver(6), 0.125f, 1e-3);
  kept.object().SetActive(false);
  EXPECT_EQ(PeakOver(6), 0);
  kept.object().SetActive(true);  // plays on awake again, from the start
  EXPECT_NEAR(PeakOver(6), 0.125f, 1e-3);
}

}  // namespace
}  // namespace geo
