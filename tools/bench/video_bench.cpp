/*
 * Plays a video in a small scene of its own and measures what it costs the frames, then how long
 * seeks take to show. TimeVideo loads the scene, opens the file and steps the caller's `frame`
 * throughout. Both halves rely on the `version` of the raw image's source: when it changes across
 * a frame, a new picture has arrived.
 */
#include "bench/video_bench.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Takes a copy, so the caller's order is kept. With an even count it gives the upper of the middle
// two: of six seeks, the fourth shortest.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void BuildVideoScene(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  ui::MakeBackdrop(canvas);
  Object& screen = ui::Child(canvas, "MoviePlane");
  ui::Fill(screen);
  auto& image = screen.Add<RawImage>();
  screen.Add<VideoPlayer>().targetImage = &image;
}

}  // namespace

// If playback has not begun within ten real seconds, the result comes back with all its values 0.
VideoTimes TimeVideo(World& world, const std::function<double()>& frame, const std::string& path,
                     double seconds) {
  world.RegisterScene("BenchVideo", BuildVideoScene);
  world.LoadScene("BenchVideo");
  frame();
  VideoPlayer* player = world.FindObject("MoviePlane")->Get<VideoPlayer>();
  player->Open(path);
  VideoTimes times;
  const auto give_up = SteadyClock::now() + std::chrono::seconds(10);
  while (!player->isPlaying() && SteadyClock::now() < give_up) frame();
  if (!player->isPlaying()) return times;

  // At the window's pace, as a pupil watches it.
  std::vector<double> frames;
  // Each deadline is counted from the one before, not from now, so lateness does not add up. After
  // a frame of 20 ms there is no sleep, and the next frame has about 13.3 ms left until its
  // deadline.
  auto next = SteadyClock::now();
  const auto end = next + std::chrono::duration<double>(seconds);
  const auto& playback = player->playback();
  // The counters may already have moved before this point, so only their growth during the timed
  // stretch is reported.
  const long shown_before = playback.shownFrames(), dropped_before = playback.droppedFrames();
  std::vector<double> picture_frames;  // the frames that brought a new picture
  auto* shown_on = player->object().Get<RawImage>();
  while (SteadyClock::now() < end) {
    const auto version = shown_on->source.version;
    frames.push_back(frame());
    if (shown_on->source.version != version) picture_frames.push_back(frames.back());
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  times.medianFrame = Median(frames);
  times.medianPictureFrame = Median(picture_frames);
  times.longestFrame = frames.empty() ? 0 : *std::ranges::max_element(frames);
  times.shown = playback.shownFrames() - shown_before;
  times.dropped = playback.droppedFrames() - dropped_before;

  // Paused, so that a change of version comes from the seek and not from playback going on.
  player->Pause();
  std::vector<double> seeks;
  const std::int64_t length = player->lengthMs();
  // The places jump forwards and back; in a video of 60,000 ms the first is 48,000 and the second
  // 6,000.
  for (double at : {0.8, 0.1, 0.55, 0.3, 0.95, 0.45}) {
    auto* image = player->object().Get<RawImage>();
    const auto version = image->source.version;
    const auto start = SteadyClock::now();
    player->SeekTo(static_cast<std::int64_t>(at * static_cast<double>(length)));
    // A seek whose picture does not come counts as about 5,000 ms instead of hanging the run.
    while (image->source.version == version &&
           SteadyClock::now() - start < std::chrono::seconds(5)) {
      frame();
    }
    seeks.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
  }
  times.medianSeek = Median(seeks);
  times.longestSeek = *std::ranges::max_element(seeks);
  player->Close();
  return times;
}

}  // namespace geo
