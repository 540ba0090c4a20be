/*
 * Measures the special topics' screens: the video player, drawing on the world map and the map
 * folding into a globe. Input is fed inside the callback given to `frame`, so the events belong to
 * the frame being timed, and an empty callback runs a frame without input. Drag is the gesture
 * shared by the three screens, while the long stroke is built by hand because it adds points to
 * the drawing tool in mid-press. The player part borrows a place in the cache folder and gives it
 * back afterwards.
 */
#include "bench/topic_bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "foundation/core/path_info.h"
#include "foundation/kit/draw_line_tool.h"
#include "platform/input/input.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "platform/video/video_player.h"
#include "topics/video/special_video_control.h"

namespace geo {
namespace {

using T = WindowEvent::Type;

// Upper middle value for an even count, 0 for an empty list.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Print(const std::string& what, double ms, double reference, const char* target) {
  std::printf("  %-38s %8.2f ms  %5.2fx  (target %s)\n", what.c_str(), ms, ms / reference, target);
}

// Drags from `from` round a loop, one move a frame; the median frame.
double Drag(World& world, const std::function<double(const std::function<void()>&)>& frame,
            Vec2 from, float radius, int frames) {
  Input& input = world.input();
  // The pointer is moved to the start before the press, so the press doesn't carry a jump from
  // wherever it was. The press and release frames are run but not timed.
  input.Feed({.type = T::MouseMove, .position = from});
  frame([&] { input.Feed({.type = T::MouseDown, .position = from}); });
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const float angle = static_cast<float>(i) / static_cast<float>(frames) * 6.2831853f;
    // The loop is an ellipse that starts and ends at `from`, so the drag begins without a leap.
    // With radius 200, a quarter of the way gives an offset of (200, 100) and halfway gives (0,
    // 200); y never goes below its start value.
    const Vec2 at = from + Vec2{radius * std::sin(angle), radius * (1 - std::cos(angle)) / 2};
    times.push_back(frame([&] { input.Feed({.type = T::MouseMove, .position = at}); }));
  }
  frame([&] { input.Feed({.type = T::MouseUp, .position = from}); });
  return Median(times);
}

void BenchPlayer(World& world, double reference, const std::string& video,
                 const std::function<double(const std::function<void()>&)>& frame,
                 const std::function<double(const std::string&)>& open) {
  const std::string folder = PathInfo::persistentAssetPath() + "/data";
  const std::string cached = folder + "/DiXingDiShi.mp4";
  std::error_code error;
  // Remembered before anything is copied: a video already in the cache is neither overwritten here
  // nor removed at the end.
  const bool existed = std::filesystem::exists(cached);
  std::filesystem::create_directories(folder, error);
  if (!existed) std::filesystem::copy_file(video, cached, error);
  // The error_code overloads report failure here instead of throwing, and the player rows are then
  // left out.
  if (error) return;
  open("BenchStill");
  Object* topic = world.Instantiate("JiaoFu/DiXingDiShi");
  auto* player = topic ? topic->Get<Gavo_SpecialVideoControl>() : nullptr;
  // When the prefab or its control is missing the rows are skipped, but the cached copy is still
  // removed below.
  if (player) {
    std::vector<double> times;
    for (int i = 0; i < 120; ++i) times.push_back(frame({}));
    Print("topic video playing (median)", Median(times), reference, "<= 2x");
    // The effect rows that follow are taken with the video paused, so they are not a second
    // measure of playback.
    player->mediaPlayer->Pause();
    player->ShowTargetEffect(2);  // China's terrain, to pan
    player->ShowSpecialMenu();
    for (int i = 0; i < 40; ++i) frame({});
    const Vec2 middle = world.screenSize() / 2.0f;
    Print("topic effect, map panned (median)", Drag(world, frame, middle, 200, 80), reference,
          "<= 2x");
    player->ShowTargetEffect(1);  // the relief in three steps, to turn
    for (int i = 0; i < 20; ++i) frame({});
    Print("topic effect, model turned (median)", Drag(world, frame, middle, 200, 80), reference,
          "<= 2x");
    // The video is closed and one more frame is run before its file is removed from the cache.
    player->CloseVideo();
    frame({});
  }
  if (!existed) std::filesystem::remove(cached, error);
}

}  // namespace

void BenchTopics(World& world, double reference, const std::string& video,
                 const std::function<double(const std::function<void()>&)>& frame,
                 const std::function<double(const std::string&)>& open) {
  if (!video.empty() && std::filesystem::exists(video))
    BenchPlayer(world, reference, video, frame, open);

  const double opened = open("SimpleDrawWorld");
  Print("open SimpleDrawWorld", opened, reference, "<= 55x");
  // 700 frames are about 11.7 s at 60 a second.
  for (int i = 0; i < 700; ++i) frame({});  // the guide's hint goes
  Print("drawing on the world (median)", Drag(world, frame, {500, 500}, 300, 80), reference,
        "<= 2x");
  // A stroke of thousands of points, still growing.
  auto* tool = world.FindFirst<DrawLineTool>();
  Input& input = world.input();
  const Vec2 start{400, 400};
  input.Feed({.type = T::MouseMove, .position = start});
  // The press has to go through a frame before currentLine is looked at, since the tool starts its
  // line in answer to it.
  frame([&] { input.Feed({.type = T::MouseDown, .position = start}); });
  if (tool && tool->currentLine) {
    // Dragging out 5,000 points would take as many frames, so they are put into the tool's own
    // list and handed to the line in one call. x runs from -8 to 8 while y waves between -3 and 3;
    // point 2500 lies at x 0. Without a current line this is skipped and the moves below are still
    // timed.
    for (int i = 0; i < 5000; ++i) {
      const float t = static_cast<float>(i) / 5000;
      tool->positions.push_back({-8 + 16 * t, 3 * std::sin(t * 40), -0.02f});
    }
    tool->currentLine->SetPoints(tool->positions);
  }
  std::vector<double> times;
  for (int i = 0; i < 80; ++i) {
    // Each move goes 8 further right and changes height in steps of 6, so no two points in a row
    // are the same. Move 10, for example, is at (80, 6) from the start.
    const Vec2 at = start + Vec2{static_cast<float>(i) * 8, static_cast<float>(i % 9) * 6};
    times.push_back(frame([&] { input.Feed({.type = T::MouseMove, .position = at}); }));
  }
  frame([&] { input.Feed({.type = T::MouseUp, .position = start}); });
  Print("a stroke of 5,000 points growing", Median(times), reference, "<= 2x");

  const double folded = open("PlaneToSphere");
  Print("open PlaneToSphere", folded, reference, "<= 55x");
  // The list still holds the stroke's times and must be emptied before the fold is measured.
  times.clear();
  for (int i = 0; i < 30; ++i) frame({});  // the fold starts after half a second
  for (int i = 0; i < 120; ++i) times.push_back(frame({}));
  Print("plane to sphere, folding (median)", Median(times), reference, "<= 2x");
  // By now 150 frames, or 2.5 s, have gone by since the scene opened.
  Print("plane to sphere, globe turned", Drag(world, frame, {960, 500}, 250, 80), reference,
        "<= 2x");
}

}  // namespace geo
