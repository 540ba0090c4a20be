/*
 * Plays a baked clip through the real decoder inside the running app and checks what reaches the
 * image. One player on a card over the login scene goes through the whole run: play, pause and
 * seek, then a damaged file. Each wait steps the app and polls a condition until a wall-clock
 * deadline. The image's version number tells a new picture from the one already shown.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "journey.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

// A baked course video on a raw image in a small card, in the real app: it plays with its
// picture in step, seeks while paused, and a damaged file leaves the image empty.
class VideoJourney : public Journey {
 protected:
  static std::string BakedVideo() {
    std::error_code error;
    // Starting from the running binary makes the path independent of the working directory. If the
    // link can't be read, the result is a relative path and nothing is thrown.
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "videos/earth_motion/earth_motion_rotation.mp4").string();
  }

  VideoPlayer& MakeVideoCard() {
    Scene& scene = app->world().activeScene();
    Object& canvas = ui::MakeCanvas(scene, "VideoCanvas", {.sortingOrder = 10});
    ui::MakeBackdrop(canvas);
    ui::MakePanel(canvas, "card");
    Object& card = *canvas.Find("card");
    ui::Fill(card, 160, 60, 160, 60);
    ui::MakeLabel(card, "title", "地球的自转", {.size = theme::kTitleSize, .bold = true});
    ui::Place(*card.Find("title"), ui::Anchor::TopLeft, {900, 90},
              {theme::kMargin, -theme::kMargin});
    Object& screen = ui::Child(card, "MoviePlane");
    // 1408 by 792 is 16:9, so a picture of that shape fills it without stretching.
    ui::Place(screen, ui::Anchor::Center, {1408, 792}, {0, -50});
    auto& image = screen.Add<RawImage>();
    auto& player = screen.Add<VideoPlayer>();
    player.targetImage = &image;
    player.targetMaterial = Material::Make(MaterialKind::Unlit);
    return player;
  }

  // The decoder works in real time beside the driver's quick frames.
  bool Until(const std::function<bool()>& done) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping the app.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Do("wait 0.05");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST_F(VideoJourney, ABakedVideoPlaysOnAnImageSeeksAndADamagedOneShowsNothing) {
  if (!std::filesystem::exists(BakedVideo())) GTEST_SKIP() << "the course videos are not baked";
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until scene Login");
  VideoPlayer& player = MakeVideoCard();
  std::vector<VideoEvent> seen;
  // Added before Open so that events raised while opening are recorded too. It writes to a local,
  // so it must not run after the test body returns.
  player.events.Add(
      [&](VideoPlayer&, VideoEvent event, const std::string&) { seen.push_back(event); });
  player.Open(BakedVideo());
  ASSERT_TRUE(Until([&] { return player.positionMs() > 9000; }));
  EXPECT_TRUE(player.isPlaying());
  // The seek below goes to 20000 ms, so the clip must be at least that long.
  EXPECT_GE(player.lengthMs(), 20000);
  auto* image = player.object().Get<RawImage>();
  ASSERT_TRUE(image->source.picture);
  EXPECT_EQ(image->source.picture->width, 1280);
  // A material shows the same picture, and uploads again with each new one.
  EXPECT_EQ(player.targetMaterial->texture().picture, image->source.picture);
  EXPECT_EQ(player.targetMaterial->texture().version, image->source.version);
  Shot("video-on-image");

  player.Pause();
  player.SeekTo(20000);
  // Read after the seek call, so the wait ends only when a later picture replaces this one.
  auto version = image->source.version;
  ASSERT_TRUE(Until([&] { return image->source.version != version; }));
  EXPECT_EQ(player.positionMs(), 20000);
  EXPECT_FALSE(player.isPlaying());
  Shot("video-seeked-paused");

  std::string damaged = scratch->Path("damaged.mp4");
  std::ofstream(damaged, std::ios::binary) << "no video here";
  player.Open(damaged);
  ASSERT_TRUE(Until([&] { return player.failed(); }));
  EXPECT_FALSE(image->source.picture);
  EXPECT_EQ(image->color.a, 0);
  // The list is never cleared, so a count of one covers both files: the good clip raised no error
  // and the damaged one raised exactly one.
  EXPECT_EQ(std::ranges::count(seen, VideoEvent::Error), 1);
  Shot("video-damaged");
  player.Close();
}

}  // namespace
}  // namespace geo
