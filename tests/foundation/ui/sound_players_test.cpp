/*
 * Plays clicks, one-shots and music in a small world and judges them by the peak of the mixer's
 * captured output. A test calls Listen, triggers sounds, then calls Heard, which steps more frames
 * and takes the capture. Sounds from before Listen that still run are captured too, so tests let
 * them end first. The sound settings are static and shared by the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/core/global.h"
#include "foundation/ui/audio_manager.h"
#include "foundation/ui/audio_play_one_shot.h"
#include "foundation/ui/click_sounds.h"
#include "foundation/ui/globe_audio.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/scratch_folders.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

// Each sound has its own steady level, so the loudest sample tells what played, and how many.
constexpr float kClick1 = 0.2f, kClick2 = 0.15f, kRight = 0.3f, kTheme = 0.1f;

class SoundPlayers : public ::testing::Test {
 protected:
  // The clips are written before the scene loads, because BuildButtons loads one of them. Both
  // scenes get the same buttons, so Tap works after a scene change.
  SoundPlayers() {
    Put("Audios/Sounds/BtnClick1", kClick1, 0.3);
    Put("Audios/Sounds/BtnClick2", kClick2, 0.3);
    Put("Audios/Sounds/Right", kRight, 0.3);
    Put("Audios/Musics/Theme", kTheme, 2);
    world.SetScreenSize({960, 540});
    world.RegisterScene("Home", [this](Scene& scene) { BuildButtons(scene); });
    world.RegisterScene("Globe", [this](Scene& scene) { BuildButtons(scene); });
    world.LoadScene("Home");
    Frame();
  }
  // The settings outlive the fixture, so a test that ends with one off would silence the next.
  ~SoundPlayers() override {
    Global::IsOpenAudio = true;
    Global::IsOpenBGAudio = true;
  }

  void Put(const std::string& path, float level, double seconds) {
    scratch.Put("assets/Resources/" + path + ".wav", testing_audio::LevelWav(level, seconds));
  }

  // Two buttons side by side: one sounds on pointer down, the other on its click.
  void BuildButtons(Scene& scene) {
    Object& canvas = scene.Create("Canvas");
    canvas.Add<Canvas>();
    Object& press = Control(scene, canvas, "press", -300);
    press.Add<UIClickAudio>().sound = BtnSound::BtnClick1;
    Object& click = Control(scene, canvas, "click", 300);
    click.Add<ButtonAudioPlay>().audioClip = LoadAudioClip("Audios/Sounds/Right");
  }
  Object& Control(Scene& scene, Object& canvas, std::string name, float x) {
    Object& object = scene.Create(std::move(name), &canvas);
    object.MakeRect().Place({0.5f, 0.5f}, {200, 100}, {x, 0});
    object.Add<Image>();
    object.Add<Button>();
    return object;
  }

  void Frame() { world.Step(1 / 60.f); }
  // A press and a release, a frame each, at a control's centre in drawable pixels.
  void Tap(float x) {
    // Controls are placed in canvas units from the centre, and at 960 x 540 a unit is half a
    // pixel: x = -300 is pixel 330, x = 300 is pixel 630.
    const Vec2 at{480 + x / 2, 270};
    world.input().Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    world.input().Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    Frame();
    world.input().Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    Frame();
  }
  // Long enough for every click to end.
  void Quiet() {
    // 30 frames are 0.5 s, and the click clips last 0.3 s.
    for (int i = 0; i < 30; ++i) Frame();
  }
  Mixer& mixer() { return world.Service<AudioSystem>().mixer(); }
  void Listen() { mixer().StartCapture(); }
  // The loudest sample since Listen, after some frames more.
  float Heard(int more_frames = 6) {
    // The default 6 frames are 0.1 s, so a 0.3 s clip just started is still sounding when this
    // returns.
    for (int i = 0; i < more_frames; ++i) Frame();
    auto heard = mixer().TakeCapture();
    float peak = 0;
    for (float sample : heard->Stereo()) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // Declared before the world, so the files are there until the world is gone.
  testing::ScratchFolders scratch;
  World world;
};

TEST_F(SoundPlayers, TheClickSoundsObeyTheSettingAndADirectPlayDoesNot) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "sounds on" : "sounds off");
    Global::IsOpenAudio = open;
    Listen();
    Tap(-300);
    // With the tap's own frames, 20 more outlast the 0.3 s clip, so it cannot leak into the next
    // capture.
    EXPECT_NEAR(Heard(20), open ? kClick1 : 0, 1e-3);
    Listen();
    Tap(300);
    EXPECT_NEAR(Heard(20), open ? kRight : 0, 1e-3);
  }
  Listen();
  // The loop left IsOpenAudio false, so hearing this shows that a direct play ignores the setting.
  AudioPlayOneShot::Instance().Play(LoadAudioClip("Audios/Sounds/Right"));
  EXPECT_NEAR(Heard(), kRight, 1e-3);

  // Nor does a control that cannot be pressed make its click.
  Global::IsOpenAudio = true;
  world.FindObject("press")->Get<Button>()->SetInteractable(false);
  // The direct play has sounded for only 0.1 s of its 0.3 s; it must end before silence can be
  // expected.
  Quiet();
  Listen();
  Tap(-300);
  EXPECT_EQ(Heard(), 0);
}

TEST_F(SoundPlayers, TwoQuickClicksOverlap) {
  Listen();
  Tap(-300);
  Tap(-300);  // 33 ms later, well within the first click's 0.3 s
  // Overlapping levels add up to 0.4; had the second click cut off the first, the peak would be
  // 0.2.
  EXPECT_NEAR(Heard(), 2 * kClick1, 1e-3);

  Quiet();
  Listen();
  AudioManager::Instance().PlaySound("BtnClick2");
  AudioManager::Instance().PlaySound("BtnClick2");
  EXPECT_NEAR(Heard(), 2 * kClick2, 1e-3);
}

TEST_F(SoundPlayers, MusicPlaysFromTheStartAndPausesOnItsOwnSource) {
  AudioManager& manager = AudioManager::Instance();
  Object& globe = world.activeScene().Create("globe");
  Object& quiet = world.activeScene().Create("quiet");

  Listen();
  manager.PlayMusic(globe, "Theme");
  EXPECT_NEAR(Heard(30), kTheme, 1e-3);
  // The test added no source to globe: PlayMusic did.
  AudioSource* music = globe.Get<AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->time(), 0.5, 0.02);

  manager.PauseMusic(globe);
  const double held = music->time();
  Listen();
  Frame();  // a 5 ms fade
  // Takes and drops the capture that holds the fade, so the next one can be compared with exactly
  // 0. The 0.006 s margin on the time below leaves room for the 5 ms fade.
  Heard(0);
  Listen();
  EXPECT_EQ(Heard(), 0);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_NEAR(music->time(), held, 0.006);

  // Pausing or stopping an object that never played must not give it a source.
  manager.PauseMusic(quiet);
  manager.StopMusic(quiet);
  EXPECT_EQ(quiet.Get<AudioSource>(), nullptr);

  manager.PlayMusic(globe, "Theme");  // again from the start
  EXPECT_NEAR(music->time(), 0, 1e-9);
  manager.StopMusic(globe);
  Frame();  // its fade ends
  Listen();
  manager.PlayMusicBG("Theme");  // on the player's own source
  // With globe's music stopped, one source gives 0.1; both together would give 0.2.
  EXPECT_NEAR(Heard(), kTheme, 1e-3);
  EXPECT_EQ(manager.audioSource.get(), manager.object().Get<AudioSource>());
}

TEST_F(SoundPlayers, AMissingClipPlaysNothingAndStaysMissing) {
  AudioManager& manager = AudioManager::Instance();
  Listen();
  manager.PlaySound("BtnClick3");
  Object& globe = world.activeScene().Create("globe");
  manager.PlayMusic(globe, "Gone");
  EXPECT_EQ(Heard(), 0);
  // Checked before the lookup below, because operator[] would itself insert a null entry for an
  // absent key.
  ASSERT_TRUE(manager.list_Sound.contains("Audios/Sounds/BtnClick3"));
  EXPECT_EQ(manager.list_Sound["Audios/Sounds/BtnClick3"], nullptr);
  EXPECT_EQ(manager.list_Music["Audios/Musics/Gone"], nullptr);

  Put("Audios/Sounds/BtnClick3", 0.5f, 0.3);  // arrives too late: the miss is kept
  Listen();
  manager.PlaySound("BtnClick3");
  EXPECT_EQ(Heard(), 0);
}

TEST_F(SoundPlayers, AfterASceneChangeTheOneShotPlayerIsNewAndTheManagerTheSame) {
  // Handles rather than pointers, so the test can ask whether each player still exists after the
  // scene change.
  Handle<AudioPlayOneShot> first = &AudioPlayOneShot::Instance();
  Handle<AudioManager> manager = &AudioManager::Instance();
  EXPECT_EQ(first->object().name, "AudioMain");
  EXPECT_EQ(&AudioPlayOneShot::Instance(), first.get());

  world.LoadScene("Globe");
  Frame();
  EXPECT_FALSE(first);
  AudioPlayOneShot& second = AudioPlayOneShot::Instance();
  EXPECT_EQ(&second.object().scene(), &world.activeScene());
  ASSERT_TRUE(manager);
  EXPECT_EQ(&AudioManager::Instance(), manager.get());
  EXPECT_EQ(&manager->object().scene(), &world.keptScene());
  EXPECT_EQ(manager->object().name, "AudioManager");

  Listen();
  second.Play(LoadAudioClip("Audios/Sounds/Right"));
  EXPECT_NEAR(Heard(), kRight, 1e-3);
  Quiet();
  Listen();
  Tap(-300);
  EXPECT_NEAR(Heard(), kClick1, 1e-3);
}

TEST_F(SoundPlayers, TheBackgroundSoundFollowsTheSettingAtTheSceneStart) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "background on" : "background off");
    Global::IsOpenBGAudio = open;
    Object& globe = world.activeScene().Create("globe");
    auto& source = globe.Add<AudioSource>();
    source.clip = LoadAudioClip("Audios/Musics/Theme");
    source.loop = true;
    globe.Add<GlobeAudio>();
    Frame();
    // The frame above let GlobeAudio read the setting; flipping it now must change nothing. The
    // pass that began with it on still hears 0.1, the other still hears 0.
    Global::IsOpenBGAudio = !open;  // heard from the next scene on
    Listen();
    EXPECT_NEAR(Heard(), open ? kTheme : 0, 1e-3);
    // The source loops, so if left alive it would sound through the second pass, which expects
    // silence.
    world.Destroy(globe);
    Frame();
  }
}

}  // namespace
}  // namespace geo
