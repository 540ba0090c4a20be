/*
 * Measures picture tracking at three levels: the target finder alone on rendered practice frames,
 * a small AR scene on a baked film, and the app's own AR scene on that film and on a lesson card.
 * The first knows the true corners of every picture, so it reports accuracy as well as time. The
 * others wait in real time for the tracker to find its page, then time a fixed number of frames.
 * The last two replace the global camera choice before opening the scene and put the old one back
 * at the end.
 */
#include "bench/tracking_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/core/names.h"
#include "models/ar/ar_ctrl.h"
#include "platform/ar/camera_image_renderer.h"
#include "platform/ar/camera_source.h"
#include "platform/ar/practice_frames.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/ar/target_finder.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

// Answers 0 for an empty list, which happens when no frame fell into a group.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Takes the element at fraction times count, rounded down: 120 values at 0.95 give index 114 of
// the sorted list. The min keeps a fraction of 1 on the last element.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// The baked camera film beside the program, or "" when it is not baked.
std::string SampleFilm() {
  std::error_code error;
  const std::string film =
      (std::filesystem::canonical("/proc/self/exe", error).parent_path() / "ar/sample.mp4")
          .string();
  return std::filesystem::exists(film, error) ? film : std::string();
}

// Whole MiB, rounded down from the kernel's kB; 0 when the line is not found.
long ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  return 0;
}

// One frame at most every 1/60 s, as a window gives them: the film plays on the frames' time
// while the tracker works beside them in real time.
double Paced(const std::function<double()>& frame) {
  // The sleep is not part of the result: a frame of 4 ms sleeps for about 12.7 ms and still
  // returns 4. A frame longer than 1/60 s is not followed by a sleep.
  double ms = frame();
  if (ms < 1000.0 / 60)
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
  return ms;
}

void Row(const char* what, double ms, double reference, const char* target) {
  std::printf("  %-38s %8.2f ms  %5.2fx  (target %s)\n", what, ms, ms / reference, target);
}

}  // namespace

// Shows the finder 20 views, one moving picture in each, and compares every sighting with the
// corners the picture was really drawn at. Then it shows a picture the finder was never given, to
// count false sightings.
void BenchTracking(double reference) {
  constexpr int kTargets = 4, kFrames = 40;
  // The same camera draws every practice frame, so the expected corners and the drawn picture
  // agree.
  const PinholeCamera camera = PinholeCamera::ForFrame(640, 480);
  const Picture background = PracticeBackground(11, 640, 480);
  std::vector<std::shared_ptr<Picture>> pictures;
  TargetFinder finder;
  for (int i = 0; i < kTargets; ++i) {
    // The place in this list doubles as the finder's target number, in SetActive and in
    // sighting.target, so pictures must be added in this order and a refused one ends the run. Odd
    // places are 480 by 480, even ones 480 by 340.
    pictures.push_back(std::make_shared<Picture>(PracticePicture(i + 1, 480, i % 2 ? 480 : 340)));
    if (!finder.AddPicture({"target" + std::to_string(i), pictures.back(), 1})) {
      std::printf("  AR tracking: a practice picture was refused\n");
      return;
    }
  }
  // Frame times are kept in three groups: before the picture is found, after it with the other
  // targets off, and after it with the others still sought.
  std::vector<double> tracking, tracking_others, searching;
  int worst_found = 0, missed = 0, wrong = 0, views = 0, lost = 0;
  float worst_corner = 0;
  std::vector<double> corners;
  // Goes up by one for each rendered frame, so the noise differs from frame to frame but is the
  // same on every run.
  std::uint32_t seed = 1;
  for (float tilt : {0.f, 15.f, 30.f, 45.f}) {
    for (float turn : {0.f, 70.f, 150.f, 230.f, 310.f}) {
      // Five turns against four pictures shift the start at each tilt: the first tilt shows 0, 1,
      // 2, 3, 0 and the second 1, 2, 3, 0, 1. Over the 20 views each picture is shown five times.
      int picture = views++ % kTargets;
      finder.Reset();
      // The view before may have switched the other targets off, so all are switched on again.
      for (int other = 0; other < kTargets; ++other) finder.SetActive(other, true);
      int found_at = -1;
      bool alone = false;
      for (int frame = 0; frame < kFrames; ++frame) {
        // A hand holding the page: it sways a little and comes closer.
        float t = static_cast<float>(frame) / kFrames;
        // t goes from 0 to just under 1 over the 40 frames. Halfway, the distance is 2.5, the tilt
        // is 3 degrees less than at the start, the turn 7.5 degrees more, and the sideways offset
        // has come to 0.
        TargetPose pose = PracticePose(2.7f - 0.4f * t, tilt - 6 * t, turn + 15 * t,
                                       {0.15f - 0.3f * t, 0.05f * t});
        PracticeFrame practice =
            RenderPractice(background, camera, {{pictures[picture].get(), 1, pose}},
                           {.blur = 1.2f, .noise = 6, .seed = seed++});
        TrackingResult result = finder.Track(practice.frame, seed);
        bool seen = false;
        for (const Sighting& sighting : result.sightings) {
          // A sighting of any other target is a mistake; it is counted and kept out of the corner
          // errors.
          if (sighting.target != picture) {
            ++wrong;
            continue;
          }
          seen = true;
          // The error of a sighting is its worst corner, in pixels. Only one picture is drawn, so
          // its true corners are at index 0; both sets must list the corners in the same order.
          float error = 0;
          for (int i = 0; i < 4; ++i)
            error = std::max(error, glm::length(sighting.corners[i] - practice.corners[0][i]));
          corners.push_back(error);
          worst_corner = std::max(worst_corner, error);
        }
        (found_at < 0 ? searching
         : alone      ? tracking
                      : tracking_others)
            .push_back(result.seconds * 1000);
        // This comes after the time was stored, so the frame that finds the picture still counts
        // as searching.
        if (seen && found_at < 0) {
          // Counted from 1: found on the very first frame gives 1, and -1 means not found yet.
          found_at = frame + 1;
          // As the AR host does, half the time: the others are detached once one is found.
          alone = views % 2 == 0;
          for (int other = 0; other < kTargets && alone; ++other)
            if (other != picture) finder.SetActive(other, false);
        }
        // The frame of the first find was seen, so only later gaps are counted.
        if (!seen && found_at >= 0) ++lost;
      }
      if (found_at < 0) ++missed;
      // A view that never found its picture has -1 here and can't raise the worst value; it shows
      // up in `missed` instead.
      worst_found = std::max(worst_found, found_at);
    }
  }
  // An unknown picture, over the same clutter.
  Picture stranger = PracticePicture(99, 480, 360);
  // Practice picture 99 was not added to the finder, so every sighting here is false. It turns 2
  // degrees a frame, from 0 to 78.
  int false_finds = 0;
  finder.Reset();
  for (int frame = 0; frame < kFrames; ++frame) {
    PracticeFrame practice =
        RenderPractice(background, camera, {{&stranger, 1, PracticePose(2.5f, 20, frame * 2.f)}},
                       {.seed = seed++});
    false_finds += static_cast<int>(finder.Track(practice.frame, seed).sightings.size());
  }

  std::printf("  AR tracking, %d views of %d pictures at tilts 0-45 deg, %d frames each:\n", views,
              kTargets, kFrames);
  std::printf("  %-38s %8d (target <= 10), %d never found\n", "frames until found (worst)",
              worst_found, missed);
  std::printf("  %-38s %8.2f px median, %.2f px worst (target <= 2 px)\n", "corner error, tracked",
              Median(std::vector<double>(corners.begin(), corners.end())), worst_corner);
  std::printf("  %-38s %8d (target 0); frames lost once found %d\n", "targets taken for another",
              wrong, lost);
  std::printf("  %-38s %8d (target 0)\n", "unknown picture: sightings", false_finds);
  // The finder gives its time in seconds and it was stored in ms, the unit of `reference`.
  Row("AR tracking one frame (median)", Median(tracking), reference, "<= 1x");
  Row("AR tracking one frame (95th)", Percentile(tracking, 0.95), reference, "<= 1x");
  Row("  with 3 others sought (median)", Median(tracking_others), reference, "<= 1x");
  Row("  with 3 others sought (95th)", Percentile(tracking_others, 0.95), reference, "report");
  Row("AR searching one frame (median)", Median(searching), reference, "report");
}

// Builds the smallest scene that tracks a page, with a session on the film, one image target and a
// lit box on it, and times its frames once the page is found.
void BenchArScreen(World& world, double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open) {
  std::error_code error;
  const std::string film =
      (std::filesystem::canonical("/proc/self/exe", error).parent_path() / "ar/sample.mp4")
          .string();
  if (!std::filesystem::exists(film, error)) {
    std::printf("  AR screen: no baked camera film\n");
    return;
  }
  // The path is captured by value because the world keeps this builder and runs it when the scene
  // is opened.
  world.RegisterScene("BenchAR", [film](Scene& scene) {
    Camera& camera = scene.Create("ARCamera").Add<Camera>();
    Object& root = scene.Create("ARSession");
    Session& session = root.Add<Session>();
    // The film takes the place of a camera for this session only; the global camera choice is left
    // alone.
    session.cameraSpec = film;
    session.arCamera = &camera;
    ImageTracker& images = scene.Create("ImageTracker", &root).Add<ImageTracker>();
    scene.Create("Sun").Add<Light>();
    Object& page = scene.Create("Globe");
    auto& target = page.Add<ImageTargetController>();
    target.resource = "Textures/AR/Globe";
    target.SetTracker(&images);
    // The box is a child of the page, so its pose follows the tracked target.
    Object& box = scene.Create("Box", &page);
    box.transform().SetLocalPosition({0, 0, -0.1f});
    auto& drawn = box.Add<MeshRenderer>();
    drawn.mesh = std::make_shared<Mesh>(Box({0.3f, 0.3f, 0.2f}));
    drawn.material = Material::Make(MaterialKind::Lit);
    BuildCameraBackground(scene, session);
  });
  Row("open an AR screen", open("BenchAR"), reference, "<= 55x");
  // Looked up after the scene is open. If there is no target, the wait is skipped and the tracked
  // count stays 0, while the frames are still timed.
  auto* target = world.FindFirst<ImageTargetController>();
  // The film plays on the frames' time, so they go at the window's pace: one every 1/60 s at
  // most, while the tracker works beside them in real time.
  auto paced = [&] {
    double ms = frame();
    if (ms < 1000.0 / 60)
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
    return ms;
  };
  // The limit is in real time rather than in frames, as the tracker's speed doesn't follow the
  // frame count. If it runs out, the rows are printed all the same, with the count showing how
  // little was tracked.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int waited = 0;
  while (target && !target->isTracked() && std::chrono::steady_clock::now() < deadline) {
    paced();
    ++waited;
  }
  std::vector<double> times;
  int tracked = 0;
  for (int i = 0; i < 120; ++i) {
    // Frames in which the page is lost are timed too, so the median belongs with the tracked count
    // printed below.
    times.push_back(paced());
    tracked += target && target->isTracked();
  }
  Row("AR screen, film tracked (median)", Median(times), reference, "<= 2x");
  Row("AR screen, film tracked (95th)", Percentile(times, 0.95), reference, "report");
  std::printf("  %-38s %8d of 120 frames, found after %d\n", "AR screen, page tracked in", tracked,
              waited);
}

}  // namespace geo

namespace geo {

// Runs the app's own AR scene on the film, from opening to the globe's content standing on the
// page.
void BenchArScene(double reference, const std::function<double()>& frame,
                  const std::function<double(const std::string&)>& open) {
  const std::string film = SampleFilm();
  if (film.empty()) {
    std::printf("  AR scene: no baked camera film\n");
    return;
  }
  // The choice is global and would outlast this run, so it is kept here and put back at the end.
  // It has to be set before the scene is opened, which is when the film is needed.
  const std::string camera = CameraChoice();
  SetCameraChoice(film);
  // Read before the scene opens, to be printed beside the figure with the scene up.
  const long before = ResidentMiB();
  Row("open the AR scene", open(SceneName::AR), reference, "<= 55x");
  // The film starts on the globe page: found, chosen, and its content made.
  const auto chosen = [] {
    AR_Ctrl* host = AR_Ctrl::Instance();
    Object* target = host ? host->crrent_Select_Obj.get() : nullptr;
    // A selected target alone is not enough: its first child must be active and have children of
    // its own, which is the sign that the content was made.
    return target && target->childCount() > 0 && target->child(0).activeSelf() &&
           target->child(0).childCount() > 0;
  };
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int waited = 0;
  while (!chosen() && std::chrono::steady_clock::now() < deadline) {
    Paced(frame);
    ++waited;
  }
  // The state is asked again instead of the clock, so content made on the last frame before the
  // limit still counts.
  if (!chosen()) {
    std::printf("  AR scene: the globe page was not found within 30 s\n");
  } else {
    // Host and target are fetched anew on each frame, since the selection can change or go away
    // while the film plays; such a frame counts as not tracked.
    const auto tracked = [] {
      AR_Ctrl* host = AR_Ctrl::Instance();
      Object* target = host ? host->crrent_Select_Obj.get() : nullptr;
      auto* controller = target ? target->Get<ImageTargetController>() : nullptr;
      return controller && controller->isTracked();
    };
    std::vector<double> times;
    int seen = 0;
    for (int i = 0; i < 120; ++i) {
      times.push_back(Paced(frame));
      seen += tracked();
    }
    Row("AR scene, globe tracked (median)", Median(times), reference, "<= 2x");
    Row("AR scene, globe tracked (95th)", Percentile(times, 0.95), reference, "report");
    std::printf("  %-38s %8d of 120 frames, found after %d\n", "AR scene, globe tracked in", seen,
                waited);
  }
  // Printed whether or not the page was found.
  std::printf("  %-38s %8ld MiB (%ld MiB before it opened)\n", "AR scene, memory", ResidentMiB(),
              before);
  SetCameraChoice(camera);
}

// Shows the AR scene one still lesson card instead of a film, and compares frames before and after
// its net animation is started.
void BenchArLesson(double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open) {
  std::error_code error;
  const std::string card = (std::filesystem::canonical("/proc/self/exe", error).parent_path() /
                            "assets/Resources/Textures/AR/LessonJingWeiWang.png")
                               .string();
  // This return comes before the camera choice is changed, so there is nothing to put back.
  if (!std::filesystem::exists(card, error)) {
    std::printf("  AR lesson: no baked lesson card\n");
    return;
  }
  const std::string camera = CameraChoice();
  SetCameraChoice(card);
  Row("open the AR scene on a lesson card", open(SceneName::AR), reference, "<= 55x");
  // Asks only that the first child has children; unlike the globe page's test, it doesn't ask that
  // the child is active.
  const auto made = [] {
    AR_Ctrl* host = AR_Ctrl::Instance();
    Object* target = host ? host->crrent_Select_Obj.get() : nullptr;
    return target && target->childCount() > 0 && target->child(0).childCount() > 0;
  };
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!made() && std::chrono::steady_clock::now() < deadline) Paced(frame);
  if (!made()) {
    std::printf("  AR lesson: the card was not found within 30 s\n");
  } else {
    std::vector<double> idle, playing;
    for (int i = 0; i < 90; ++i) idle.push_back(Paced(frame));
    Row("AR lesson card, net lesson idle", Median(idle), reference, "<= 2x");
    // The world isn't passed in, so it is taken from the AR host. That is sound only in this
    // branch, where made() has just shown that the host exists.
    World& world = AR_Ctrl::Instance()->world();
    // The order matters: the animation is started first, then its skip button is pressed. Each
    // press is followed by 30 frames, half a second or more, so that the screen can change before
    // the next. A button that isn't found is passed over.
    for (const char* name : {"btn_NetAnimation", "skipBtn"}) {
      Object* found = world.FindObject(name);
      if (Button* button = found ? found->Get<Button>() : nullptr) button->Press();
      for (int i = 0; i < 30; ++i) Paced(frame);
    }
    for (int i = 0; i < 90; ++i) playing.push_back(Paced(frame));
    Row("AR lesson card, net animation", Median(playing), reference, "<= 2x");
  }
  // Reached on both branches, so a card that was not found doesn't leave the picture set as the
  // camera.
  SetCameraChoice(camera);
}

}  // namespace geo
