#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/ar/target_finder.h"
#include "platform/base/json.h"
#include "platform/video/video_playback.h"

namespace geo {
namespace {

// The baked camera film of the printed targets on a desk: each target is found while it is in
// view and lost soon after it leaves, and nothing is seen where the film shows no target.
TEST(SampleFilmTest, EachTargetIsFoundWhileInViewAndNothingElse) {
  const std::string film = "ar/sample.mp4", art = "assets/Resources/Textures/AR/";
  if (!std::filesystem::exists(film) || !std::filesystem::exists("ar/sample.json"))
    GTEST_SKIP() << "the AR film is not baked";
  std::ifstream list_file("ar/sample.json");
  std::stringstream list_text;
  list_text << list_file.rdbuf();
  auto list = ParseJson(list_text.str());
  ASSERT_TRUE(list) << list.error();

  TargetFinder finder;
  std::vector<std::string> names;
  auto read = [&](const std::string& name) {
    std::ifstream file(art + name + ".png", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    auto picture = DecodePicture(bytes.str());
    EXPECT_TRUE(picture) << name;
    return picture ? std::make_shared<Picture>(std::move(*picture)) : nullptr;
  };
  for (const char* name :
       {"Globe", "Coloring", "Avatar", "LessonJingWeiWang", "SolarSystem", "Mars"}) {
    ASSERT_TRUE(finder.AddPicture({name, read(name), 1}));
    names.push_back(name);
  }
  CubeTarget cube{.name = "Cube"};
  // The film's faces are numbered front, right, back, left, top, bottom.
  const int kNumberOfSide[6] = {2, 4, 5, 6, 3, 1};
  for (int side = 0; side < 6; ++side)
    cube.faces[side] = read("Cube_" + std::to_string(kNumberOfSide[side]));
  ASSERT_TRUE(finder.AddCube(cube));
  names.push_back("Cube");

  auto in_view = [&](double t) -> std::string {
    for (const auto& span : (*list)["in_view"])
      if (t >= span["from"].get<double>() && t < span["to"].get<double>())
        return span["target"].get<std::string>();
    return "";
  };

  VideoPlayback playback;
  playback.Open(film);
  const double step = 1.0 / (*list)["fps"].get<double>();
  std::uint64_t version = 0;
  int frame = 0, wrong = 0;
  std::map<std::string, int> seen_frames, view_frames;
  std::map<std::string, double> first_seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!playback.failed() && std::chrono::steady_clock::now() < deadline) {
    playback.Update(step);
    while (playback.pictureVersion() == version && !playback.failed() &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      playback.Update(0);
      if (playback.time() >= playback.duration() - step && playback.duration() > 0) break;
    }
    if (playback.pictureVersion() == version) break;  // the end
    version = playback.pictureVersion();
    double t = (frame++) * step;
    TrackingResult result = finder.Track(*playback.picture(), frame);
    std::string expected = in_view(t);
    if (!expected.empty()) ++view_frames[expected];
    for (const Sighting& s : result.sightings) {
      const std::string& name = names[s.target];
      // A moment's grace at the edges of a span, where the target is half in view.
      bool near_edge = in_view(t - 0.3) == name || in_view(t + 0.3) == name;
      if (name != expected && !near_edge) {
        ++wrong;
        ADD_FAILURE() << name << " seen at " << t << " s, where the film shows "
                      << (expected.empty() ? "none" : expected);
      }
      if (name == expected) {
        ++seen_frames[name];
        if (!first_seen.count(name)) first_seen[name] = t;
      }
    }
  }
  EXPECT_GT(frame, 500);
  EXPECT_EQ(wrong, 0);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::printf("  %-9s tracked in %3d of the %3d frames it is in view, first at %.2f s\n",
                name.c_str(), seen_frames[name], view_frames[name], first_seen[name]);
    // Tracked for most of the time it is in view.
    EXPECT_GT(seen_frames[name], view_frames[name] * 8 / 10)
        << seen_frames[name] << " of " << view_frames[name];
  }
}

}  // namespace
}  // namespace geo
