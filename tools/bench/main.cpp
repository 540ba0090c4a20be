// geocourse-bench: times every screen of the course at 1920 x 1080 beside a reference frame drawn
// straight through OpenGL in the same run, and reports start-up, scene changes, the longest frame
// while pictures load, the cost of a still screen and the memory used. It reports; it asserts
// nothing.
#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "account/profile/user_edit.h"
#include "app/app.h"
#include "bench/download_bench.h"
#include "bench/puzzle_bench.h"
#include "bench/quiz_load_bench.h"
#include "bench/quiz_show_bench.h"
#include "bench/quiz_stage_bench.h"
#include "bench/tracking_bench.h"
#include "bench/unpack_bench.h"
#include "bench/video_bench.h"
#include "bench/web_picture_bench.h"
#include "foundation/core/global.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/widgets.h"
#include "models/globe/globe_pickers.h"
#include "models/planets/planet_bodies.h"
#include "models/rig/around_camera_controller.h"
#include "models/solar/solar_main_control.h"
#include "platform/base/json.h"
#include "platform/render/reference_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "quiz/single/course_catalogue.h"
#include "quiz/single/quiz_panels.h"
#include "server/api/course_content.h"
#include "server/server_options.h"

namespace geo {
namespace {

using SteadyClock = std::chrono::steady_clock;
// The time step given to the app for every frame, however long the frame really took. Eighty
// frames thus always advance the course by about 1.33 s, and animations cover the same stretch on
// a slow machine as on a fast one.
constexpr float kFrame = 1 / 60.f;

double Milliseconds(SteadyClock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// Works on its own copy, since sorting reorders the values. For an even count it takes the upper
// of the two middle values: of 80 times, the 41st smallest. No values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// `field` is the start of a line in the status file, colon included: "VmRSS:" for the memory held
// now, "VmHWM:" for the highest so far. The number is in KiB, so callers divide by 1024 for MiB; a
// field that is not found gives 0.
long ResidentKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

// User and system time of the whole process, all its threads included. Only the difference between
// two calls is of use here.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Drives the app frame by frame and times it. Frame is the unit that Screen and Open are built
// from; StillCpu has its own paced loop. It keeps references to the app and its world, so the app
// must outlive it.
class Bench {
 public:
  explicit Bench(App& app) : app_(app), world_(app.world()) {
    // The app is opened headless, so drawing is switched on here before the renderer is fetched.
    // The pointer is borrowed from the world.
    world_.SetDrawing(true);
    drawing_ = &world_.Service<SceneRenderer>();
  }

  // One frame as the window shows it, waiting for the GPU; its wall time.
  double Frame(const std::function<void()>& input = {}) {
    const auto start = SteadyClock::now();
    // Input is fed inside the timed span, so the cost of handling a drag counts towards the frame.
    if (input) input();
    app_.Step(kFrame);
    drawing_->Present();
    // Blocks until the GPU has finished. Without it the time would cover little more than handing
    // the commands over, and the rest could spill into a later frame.
    glFinish();
    return Milliseconds(SteadyClock::now() - start);
  }

  // The yardstick for the ratios: the median of 40 frames drawn without the app, each ended by
  // glFinish just as Frame does, so that the two times compare like with like.
  double ReferenceFrame() {
    Renderer renderer;
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
      const auto start = SteadyClock::now();
      DrawReferenceFrame(renderer, 1920, 1080);
      glFinish();
      times.push_back(Milliseconds(SteadyClock::now() - start));
    }
    return Median(times);
  }

  // The median frame of a screen that animates, or while input moves it.
  double Screen(int frames, const std::function<void(int)>& input = {}) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
      // Each frame's number is bound into the input, so a drag can work out where it is from the
      // number alone. Without input an empty function is passed, which Frame skips.
      times.push_back(Frame(input ? [&, i] { input(i); } : std::function<void()>{}));
    }
    return Median(times);
  }

  // Loads the scene and steps until it has drawn with all its pictures; milliseconds.
  double Open(const std::string& scene) {
    const auto start = SteadyClock::now();
    world_.LoadScene(scene);
    // One frame is drawn before the pictures are asked about, so even a scene with nothing to load
    // is timed up to its first picture.
    Frame();
    while (drawing_->FinishLoading()) Frame();
    return Milliseconds(SteadyClock::now() - start);
  }

  // Process CPU per second of a still screen run at the window's pace, as % of one core.
  double StillCpu(double seconds) {
    // Here CPU time matters and not frame time, so the loop sleeps between frames as a window
    // would; running flat out would keep a core busy and say nothing about a still screen.
    const double cpu_before = CpuSeconds();
    const auto start = SteadyClock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    auto next = start;
    while (SteadyClock::now() < end) {
      app_.Step(kFrame);
      drawing_->Present();
      // The deadline moves on by a fixed 16,667 µs, about 60 frames a second, and not from the
      // present moment, so one late frame does not slow the pace. If the deadline has passed, the
      // sleep returns at once.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
    // Divided by the time that really passed, which can run slightly over `seconds`. For example,
    // 0.09 s of CPU in 3 s of wall time is 3 %.
    return 100 * (CpuSeconds() - cpu_before) / wall;
  }

  World& world() { return world_; }

 private:
  App& app_;
  World& world_;
  SceneRenderer* drawing_;
};

// Prints a time and its multiple of the reference: 3 ms against a reference of 2 ms shows as
// 1.50x. The target is text for the reader and is not compared with the result, so a missed target
// does not stop the run.
void Row(const char* what, double ms, double reference, const char* target) {
  std::printf("  %-38s %8.2f ms  %5.2fx  (target %s)\n", what, ms, ms / reference, target);
}

// The solar system, through its rig: the whole system, dragged, a flight to a planet and
// following it, and zoomed out with both belts in view.
void BenchSolarSystem(Bench& bench, double reference) {
  World& world = bench.world();
  Input& input = world.input();
  // A drag lasts 40 frames: pressed at x = 700, moved 12 a frame, let go at x = 1168. Frame counts
  // should be multiples of 40, so that the button is up again afterwards; the 80 used here make
  // two whole drags.
  const auto drag = [&input](int i) {
    const Vec2 at{700 + 12.f * (i % 40), 540};
    if (i % 40 == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    if (i % 40 == 39) input.Feed({.type = WindowEvent::Type::MouseUp, .position = at});
  };
  const auto wait = [&](float seconds) {
    // Counts frames of course time, not real seconds: 0.5 gives 30 frames, run as fast as they go.
    // Loading is then drained, so that late pictures do not land in the next measurement.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) bench.Frame();
    while (world.Service<SceneRenderer>().FinishLoading()) bench.Frame();
  };
  // "3DModel" is also the scene for the globe, the relief maps and the planets; this name is what
  // differs between them, so it is set before the scene is opened.
  Global::ModelName = "SolarSystem";
  Row("open the solar system", bench.Open("3DModel"), reference, "<= 55x");
  wait(1);
  Row("solar system, moving (median)", bench.Screen(80), reference, "<= 2x");
  Row("solar system while dragged (median)", bench.Screen(80, drag), reference, "<= 2x");
  auto* solar = Globe_SolarSystemMainControl::instance.get();
  // Without the solar control the remaining rows cannot be driven, so they are left out and the
  // run goes on.
  if (!solar) return;
  if (Object* jupiter = world.FindObject("MXTarget")) {
    solar->ChangeStar(*jupiter);
    // Flight and following are told apart by frame count alone: the first 80 frames after the
    // change of star are reported as the flight, the next 80 as following.
    Row("solar system, flying to Jupiter", bench.Screen(80), reference, "<= 2x");
    Row("solar system, following Jupiter", bench.Screen(80), reference, "<= 2x");
  }
  solar->ReturnSolarSystemCenter(0.1f);
  wait(0.5f);
  if (AroundCameraController* rig = solar->rig()) {
    // Current and target distance get the same value, so there is no gap between them for the
    // camera to travel while the next rows are timed.
    rig->targetDistance = rig->currentDistance = rig->maxDistance;  // both belts in view
  }
  wait(0.5f);
  Row("solar system, both belts in view", bench.Screen(80), reference, "<= 2x");
  Row("both belts in view, dragged", bench.Screen(80, drag), reference, "<= 2x");
  std::printf("  %-38s %8.1f MiB\n", "memory on the solar system", ResidentKiB("VmRSS:") / 1024.0);
}

// A screen with nothing moving: the backdrop and a card, as a menu between taps.
void BuildStillScene(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  ui::MakeBackdrop(canvas);
  Image& card = ui::MakePanel(canvas, "card");
  ui::Place(card.object(), ui::Anchor::Center, {900, 500});
  Text& label = ui::MakeLabel(card.object(), "label", "静止的画面",
                              {.size = theme::kTitleSize, .align = TextAlign::Centre});
  ui::Fill(label.object());
}

// A carousel alone on a backdrop, so that the drag is timed without the rest of a real screen
// around it.
void BuildCarouselScene(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  ui::MakeBackdrop(canvas);
  Object& area = ui::Child(canvas, "area");
  ui::Place(area, ui::Anchor::Center, {1400, 520});
  ui::BuildDemoCarousel(area);
}

}  // namespace
}  // namespace geo

// Runs the measurements in a fixed order, because many of them start from the screen that the one
// before left behind. Returns 1 when the app does not open and 2 when its settings cannot be
// completed; missed targets do not change the exit status.
int main(int argc, char** argv) {
  using namespace geo;
  AppSettings settings;
  // The same size as the reference frame is drawn at, so that both sides of a ratio cover the same
  // number of pixels.
  settings.size = "1920x1080";
  Options options("geocourse-bench", "Times every screen at 1920x1080 beside a reference frame.");
  DeclareAppOptions(options, settings);
  int unpack_mb = 200;
  options.AddInt("unpack-mb", &unpack_mb, "size of the archive to unpack, in MB; 0 skips it");
  int download_mb = 200;
  options.AddInt("download-mb", &download_mb, "size of the file to download, in MB; 0 skips it");
  bool tracking_only = false;
  options.AddFlag("tracking-only", &tracking_only, "time only the AR tracking");
  int quiz_pupils = 600;
  options.AddInt("quiz-pupils", &quiz_pupils, "pupils on the quiz server, six a room; 0 skips it");
  bool quiz_only = false;
  options.AddFlag("only-quiz-load", &quiz_only, "only the quiz server's load, without a window");
  bool show_only = false;
  options.AddFlag("only-show", &show_only, "only the quiz show's screens");
  bool solar_only = false;
  options.AddFlag("only-solar", &solar_only, "only the solar system's screens");
  // Bad arguments and an option that asks to stop both end the run here, before anything is
  // opened; ExitCodeOf tells the two apart.
  const auto parsed = options.Parse(argc, argv);
  if (!parsed || *parsed == Parsed::Exit) return ExitCodeOf(parsed);
  // Answered before App::Open, so the server's load can be measured where no graphics are
  // available.
  if (quiz_only) {
    std::printf("geocourse-bench: the quiz server\n");
    BenchQuizServer(quiz_pupils);
    return 0;
  }
  if (auto finished = FinishAppSettings(settings); !finished) {
    std::fprintf(stderr, "geocourse-bench: %s\n", finished.error().c_str());
    return 2;
  }

  const auto start = SteadyClock::now();
  auto opened = App::Open(settings, AppMode::Headless);
  if (!opened) {
    std::fprintf(stderr, "geocourse-bench: %s\n", opened.error().c_str());
    return 1;
  }
  App& app = **opened;
  Bench bench(app);
  std::vector<double> first_second;
  const double first_picture = Milliseconds(SteadyClock::now() - start) + bench.Frame();
  for (int i = 0; i < 60; ++i) first_second.push_back(bench.Frame());
  // The longest and not the median, since a single stall while pictures load is what a pupil would
  // notice. The list holds 60 times, so there is an element to point at.
  const double loading_longest = *std::max_element(first_second.begin(), first_second.end());

  World& world = bench.world();
  // The two scenes exist for this program alone and have to be registered before Open can load
  // them by name.
  world.RegisterScene("BenchStill", BuildStillScene);
  world.RegisterScene("BenchCarousel", BuildCarouselScene);
  // Taken once, and passed to nearly everything below, so a disturbance here would shift all those
  // ratios together. The quiz stage is given the function instead and can measure afresh.
  const double reference = bench.ReferenceFrame();

  std::printf("geocourse-bench at %dx%d\n", settings.width, settings.height);
  std::printf("  %-38s %8.2f ms\n", "reference frame (median)", reference);
  if (solar_only) {
    BenchSolarSystem(bench, reference);
    return 0;
  }
  if (show_only) {
    BenchQuizShow(
        world, reference, [&] { return bench.Frame(); },
        [&](const std::string& scene) { return bench.Open(scene); });
    return 0;
  }
  // The tracking parts come ahead of the other screens, so `tracking_only` can simply stop after
  // them; a full run includes them too.
  BenchTracking(reference);
  BenchArScreen(
      world, reference, [&] { return bench.Frame(); },
      [&](const std::string& scene) { return bench.Open(scene); });
  BenchArScene(
      reference, [&] { return bench.Frame(); },
      [&](const std::string& scene) { return bench.Open(scene); });
  if (tracking_only) return 0;
  Row("start to first picture", first_picture, reference, "<= 55x");
  Row("longest frame while pictures load", loading_longest, reference, "<= 5x");
  Row("title: earth turning (median)", bench.Screen(120), reference, "<= 2x");

  LoadingPanel::Show();
  Row("loading overlay over the title", bench.Screen(60), reference, "<= 2x");
  LoadingPanel::Close();
  Messages::Show("网络连接失败");
  Row("toast over the title", bench.Screen(60), reference, "<= 2x");
  // Both answers do nothing, so the dialog can be shown in full without any risk of closing the
  // app in the middle of the run.
  MessagesPanel::Show("确认退出？", "\u3000\u3000是否确定退出，点击确定将退出应用！", [] {}, [] {});
  Row("exit dialog over the title", bench.Screen(60), reference, "<= 2x");
  // Put away before the guide is shown, or the dialog would still be drawn in the guide's row.
  MessagesPanel::Instance().Hide();
  PlaceGuide(world.activeScene());
  bench.Frame();
  GuideManager::Instance().Show("Home", true);
  // Thirty frames are half a second of course time, kept short so that the median falls within the
  // slide rather than in the rest after it.
  Row("guide bubble sliding in", bench.Screen(30), reference, "<= 2x");

  Row("open the title scene again", bench.Open("Login"), reference, "<= 55x");
  Row("open a menu-like still screen", bench.Open("BenchStill"), reference, "<= 55x");
  Row("still screen (median frame)", bench.Screen(60), reference, "<= 1x");
  // Runs on the still scene opened above, for 3 s of real time; the target of 3 % therefore allows
  // 0.09 s of CPU.
  std::printf("  %-38s %8.2f %% of one core (target <= 3 %%)\n", "still screen, CPU",
              bench.StillCpu(3));

  // The menus, as a pupil without an account sees them.
  for (auto [scene, label] : {std::tuple{"Home", "Home"}, std::tuple{"ExploreMenu", "study menu"},
                              std::tuple{"GameMenu", "game menu"}}) {
    // The joined text is a temporary that lives until the end of the whole statement, so Row may
    // use its characters but must not keep them.
    Row((std::string("open the ") + label).c_str(), bench.Open(scene), reference, "<= 55x");
    Row((std::string(label) + " (median frame)").c_str(), bench.Screen(60), reference, "<= 1x");
  }

  // The course quiz on the catalogue and questions that the server gives: its menu, then a
  // question while its clock runs.
  if (auto courses = CourseContent::Load(SiteFolder(ServerOptions{}) + "/course")) {
    // Wrapped in the code, msg and data fields of a server's reply, because ReadJsonFile takes the
    // whole reply. No server has to run: the content is read from the site folder.
    const Json catalogue{{"code", 0},
                         {"msg", ""},
                         {"data", courses->Catalogue("http://127.0.0.1/course/packages/")}};
    // Handed over before the scene opens, so the quiz menu has its chapters when it is built.
    ChapterInfoManager::ReadJsonFile(ToText(catalogue));
    Row("open the course quiz", bench.Open("SingelQA"), reference, "<= 55x");
    Row("course quiz menu (median frame)", bench.Screen(60), reference, "<= 1x");
    const auto roots = world.FindAll<SingelQAUI>();
    if (!roots.empty() && roots[0]->QAPanel) {
      roots[0]->QAPanel->SetActive(true);
      auto* quiz = roots[0]->QAPanel->Get<SingelQAPanel>();
      // The chapter is set before its questions are read, and matches the tag that the questions
      // are requested with below.
      quiz->course_tag = "earth_globe";
      const Json questions{
          {"code", 0}, {"msg", ""}, {"data", courses->Questions("earth_globe", 0)}};
      quiz->ReadJsonFile(ToText(questions));
      Row("course quiz question (median frame)", bench.Screen(60), reference, "<= 1x");
    }
  } else {
    // Without baked chapters the quiz rows are replaced by this note, and the remaining screens
    // are still timed.
    std::printf("  course quiz: no baked chapters (%s)\n", courses.error().c_str());
  }

  bench.Open("BenchCarousel");
  Input& input = world.input();
  const Vec2 from{1300, 540};
  Row("carousel while dragged (median)",
      bench.Screen(80,
                   [&](int i) {
                     // Moves left by 10 a frame, from 1300 to 910 at the fortieth frame, then
                     // starts again; the 80 frames make two complete swipes.
                     const float x = from.x - 10.f * (i % 40);
                     if (i % 40 == 0)
                       input.Feed({.type = WindowEvent::Type::MouseDown, .position = {x, from.y}});
                     input.Feed({.type = WindowEvent::Type::MouseMove, .position = {x, from.y}});
                     if (i % 40 == 39)
                       input.Feed({.type = WindowEvent::Type::MouseUp, .position = {x, from.y}});
                   }),
      reference, "<= 1x");

  // The home screen's avatar, and the profile editor with its avatar turned by a drag.
  Row("open the home screen", bench.Open("Home"), reference, "<= 55x");
  Row("home with its avatar (median)", bench.Screen(60), reference, "<= 1x");
  UserEdit& edit = OpenUserEdit();
  bench.Frame();
  // Builds a drag from any starting point. `from` is captured by value, because the returned
  // function is used after this call has ended; `input` belongs to the world and is captured by
  // reference.
  auto drag_at = [&](Vec2 from) {
    return [&input, from](int i) {
      // Starting at x = 420, the pointer reaches 732 on the fortieth frame, where the button is
      // let go.
      const Vec2 at{from.x + 8.f * (i % 40), from.y};
      if (i % 40 == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = at});
      input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
      if (i % 40 == 39) input.Feed({.type = WindowEvent::Type::MouseUp, .position = at});
    };
  };
  Row("profile editor, avatar dragged", bench.Screen(80, drag_at({420, 560})), reference, "<= 1x");
  edit.colourPanel->SetActive(true);
  // One frame outside the timing, so that the cost of first showing the panel does not count
  // towards the drag.
  bench.Frame();
  Row("colour picker, handle dragged", bench.Screen(80, drag_at({760, 560})), reference, "<= 1x");
  // Both are closed again, so that neither the picker nor the editor lies over what follows.
  edit.colourPanel->SetActive(false);
  edit.object().SetActive(false);

  // The models, turned by a drag across the middle of the screen.
  auto drag_model = [&](int i) {
    // The path runs from x = 700 to 1168 and is shared by the globe, the lessons, the maps and the
    // planets, so their dragged rows can be compared.
    const float x = 700 + 12.f * (i % 40);
    const Vec2 at{x, 540};
    if (i % 40 == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    if (i % 40 == 39) input.Feed({.type = WindowEvent::Type::MouseUp, .position = at});
  };
  auto memory = [](const std::string& where) {
    std::printf("  %-38s %8.1f MiB\n", ("memory on the " + where).c_str(),
                ResidentKiB("VmRSS:") / 1024.0);
  };
  // Steps as the pupil waits: menus slide, pictures load.
  auto wait = [&](float seconds) {
    // Frames of course time, unpaced: 1.2 gives 72. With 0 no such frames run, but pending
    // pictures are still waited for, which open_lesson relies on.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) bench.Frame();
    while (world.Service<SceneRenderer>().FinishLoading()) bench.Frame();
  };
  // Presses the control as a tap would.
  auto press = [&](const char* name, float then_wait) {
    // Looked up at the moment of the press, since a control may appear only after an earlier one
    // was pressed. The button is pressed directly, without a position on the screen.
    Object* found = world.FindObject(name);
    Button* button = found ? found->Get<Button>() : nullptr;
    if (button) button->Press();
    // A missing control is reported but does not stop the run, so the row that follows then times
    // whatever is on the screen. This message is the sign that such a row should not be believed.
    if (!button) std::fprintf(stderr, "geocourse-bench: no control %s\n", name);
    wait(then_wait);
  };

  Global::ModelName = "Globe";
  Row("open the globe", bench.Open("3DModel"), reference, "<= 55x");
  wait(0.5f);
  Row("globe, still (median)", bench.Screen(60), reference, "<= 1.5x");
  Row("globe while dragged (median)", bench.Screen(80, drag_model), reference, "<= 1.5x");
  memory("globe");
  // A page of the globe with its item chosen, as a tap on the sphere chooses it.
  auto globe_page = [&](const char* button, const char* item, const char* label) {
    press(button, 1.2f);
    // A null `item` times the page with nothing chosen, as for the six plates. An item that is not
    // found is passed over in the same way.
    if (Object* chosen = item ? world.FindObject(item) : nullptr) {
      // The item's name does not say which control owns it, so whichever of the two is found in
      // the world is asked to pick it.
      if (auto* countries = world.FindFirst<Globe_CountryControl>()) countries->Pick(*chosen);
      if (auto* regions = world.FindFirst<Globe_PlateControl>()) regions->Pick(*chosen);
    }
    wait(1.2f);
    Row(label, bench.Screen(80, drag_model), reference, "<= 1.5x");
    memory(std::string("globe, ") + button);
  };
  globe_page("btn_Country", "CHN", "globe, China chosen, dragged");
  globe_page("btn_Continent", "PacificOcean", "globe, Pacific chosen, dragged");
  globe_page("btn_Continent", "Asia", "globe, Asia chosen, dragged");
  globe_page("btn_Plate", nullptr, "globe, the six plates, dragged");
  globe_page("btn_Plate", "PacificPlate", "globe, Pacific plate chosen, dragged");
  memory("globe's pages");

  // The earth-science lessons: each opened from the globe's menu (until its pictures are up),
  // its main animation playing, dragged, and the revolution's views.
  auto open_lesson = [&](const char* button) {
    // The clock starts before the press, because the lesson's set-up runs inside it. The press
    // waits 0 s, so no fixed frames pad the time, just those needed to finish loading.
    const auto start = SteadyClock::now();
    press(button, 0);
    while (world.Service<SceneRenderer>().FinishLoading()) bench.Frame();
    return Milliseconds(SteadyClock::now() - start);
  };
  Row("open the rotation lesson", open_lesson("btn_ZiZhuan"), reference, "<= 55x");
  wait(0.5f);
  press("btn_Play", 0.5f);
  // The skip comes half a second after the play, so that the rows below time the animation itself.
  press("skipBtn", 0.5f);
  Row("rotation lesson, clocks running", bench.Screen(80), reference, "<= 1.5x");
  Row("rotation lesson, dragged", bench.Screen(80, drag_model), reference, "<= 1.5x");
  memory("rotation lesson");
  Row("open the revolution lesson", open_lesson("btn_GongZhuan"), reference, "<= 55x");
  wait(1.2f);
  Row("revolution, idle orbit", bench.Screen(80), reference, "<= 1.5x");
  press("btn_Siji", 1.2f);
  Row("revolution, four seasons, dragged", bench.Screen(80, drag_model), reference, "<= 1.5x");
  press("btn_JiZhou", 1.2f);
  Row("revolution, day and night, dragged", bench.Screen(80, drag_model), reference, "<= 1.5x");
  press("btn_Animation", 0.5f);
  press("skipBtn", 0.5f);
  Row("revolution, the year playing", bench.Screen(80), reference, "<= 1.5x");
  memory("revolution lesson");

  // The relief maps, dragged, then with a topic drawn while it is told.
  for (auto [model, label, topic] : {std::tuple{"ChineseMap", "China relief map", "btn_Himalaya"},
                                     std::tuple{"WorldMap", "world relief map", "btn_Andes"}}) {
    Global::ModelName = model;
    Row((std::string("open the ") + label).c_str(), bench.Open("3DModel"), reference, "<= 55x");
    wait(0.5f);
    Row((std::string(label) + " while dragged (median)").c_str(), bench.Screen(80, drag_model),
        reference, "<= 2x");
    // The order matters: the teaching menu, its first entry, the topic, then the topic's sound.
    // Each press leaves time for the next control to appear before it is looked up.
    press("btn_Teach", 1.2f);
    press("btn_1", 1.2f);
    press(topic, 0.5f);
    press("btn_InfoPanelAudio", 0.2f);
    Row((std::string(label) + ", topic playing").c_str(), bench.Screen(80), reference, "<= 2x");
    Row((std::string(label) + ", topic playing, dragged").c_str(), bench.Screen(80, drag_model),
        reference, "<= 2x");
    memory(label);
  }

  // The planet models: each body opened, dragged, and its modes, each chosen and left again.
  for (const PlanetBody& body : PlanetBodies()) {
    Global::ModelName = body.target;
    const std::string label = std::string("planet ") + body.key;
    Row(("open the " + label).c_str(), bench.Open("3DModel"), reference, "<= 55x");
    wait(0.5f);
    Row((label + ", dragged").c_str(), bench.Screen(80, drag_model), reference, "<= 2x");
    for (auto [button, mode] : {std::pair{"btn_Info", "info"},
                                {"btn_Compare", "compare"},
                                {"btn_Profile", "cut-away"},
                                {"btn_Satellite", "satellites"},
                                {"btn_Detector", "probes"}}) {
      // Not every body has every mode. Asking first passes over an absent one quietly, where
      // `press` would report it as missing.
      if (!world.FindObject(button)) continue;
      press(button, 1.2f);
      Row((label + ", " + mode + ", dragged").c_str(), bench.Screen(60, drag_model), reference,
          "<= 2x");
      // Leaves the mode again, so that the next one starts from the plain model. The same button
      // switches a mode off, except for the satellites, which have a return button of their own.
      press(std::string(button) == "btn_Satellite" ? "btn_SatelliteReturn" : button, 1.2f);
    }
    memory(label);
  }

  BenchSolarSystem(bench, reference);

  BenchQuizShow(
      world, reference, [&] { return bench.Frame(); },
      [&](const std::string& scene) { return bench.Open(scene); });

  // These frames take an input function, so that the puzzle's own input is counted in the frame's
  // time as in Screen.
  BenchPuzzles(
      world, reference, [&](const std::function<void()>& input) { return bench.Frame(input); },
      [&](const std::string& scene) { return bench.Open(scene); });
  BenchQuizStage(
      world, [&] { return bench.ReferenceFrame(); }, [&] { return bench.Frame(); },
      [&](const std::string& scene) { return bench.Open(scene); });

  // Over the title, a screen that animates, as a menu does while its package downloads or
  // unpacks.
  if (download_mb > 0) {
    // Opened afresh, so the frames timed during the download are the title's and not those of
    // whichever screen the quiz left.
    bench.Open("Login");
    BenchDownloads(download_mb, reference, [&] { return bench.Frame(); });
  }
  if (unpack_mb > 0) {
    bench.Open("Login");
    BenchUnpack(unpack_mb, reference, [&] { return bench.Frame(); });
  }

  if (quiz_pupils > 0) BenchQuizServer(quiz_pupils);

  // Measured after all the screens above have been visited, so what they keep loaded is already in
  // the starting figure and does not look like growth.
  const long after_start = ResidentKiB("VmRSS:");
  // Even numbers open the still scene and odd ones the title, 25 times each. A scene that failed
  // to give back its memory would show as a figure well above the one before.
  for (int i = 0; i < 50; ++i) bench.Open(i % 2 ? "Login" : "BenchStill");
  std::printf("  %-38s %8.1f MiB after 50 scene changes (%.1f MiB before; target level)\n",
              "memory", ResidentKiB("VmRSS:") / 1024.0, after_start / 1024.0);
  // The high-water mark covers the process from its start up to this point, so the video and web
  // picture tests below do not enter it.
  std::printf("  %-38s %8.1f MiB (target <= 450 MiB)\n", "peak memory",
              ResidentKiB("VmHWM:") / 1024.0);
  // A 720p video at 25 frames a second, made by the ffmpeg program for the run.
  const std::string clip = (std::filesystem::temp_directory_path() /
                            ("geocourse-bench-720p-" + std::to_string(getpid()) + ".mp4"))
                               .string();
  // The clip lasts 12 s while 8 s are asked for, so playback does not run into its end. A key
  // picture at most every 50 frames, 2 s at this rate, means that a seek may have to decode up to
  // 2 s of video to reach its picture.
  const std::string make_clip =
      "ffmpeg -v error -y -f lavfi -i testsrc2=size=1280x720:rate=25:duration=12 -f lavfi -i "
      "sine=frequency=440:duration=12 -c:v libx264 -preset veryfast -crf 28 -bf 0 -g 50 "
      "-pix_fmt yuv420p -c:a aac -movflags +faststart " +
      clip;
  // Zero means that ffmpeg was found and made the clip; otherwise these rows are left out.
  if (std::system(make_clip.c_str()) == 0) {
    const VideoTimes video = TimeVideo(world, [&] { return bench.Frame(); }, clip, 8);
    Row("720p video playing (median)", video.medianFrame, reference, "<= 2x");
    // At 60 steps and 25 pictures a second, fewer than half of the frames bring a new picture, so
    // the median over all frames would hide what taking one in costs.
    Row("  frames with a new picture (median)", video.medianPictureFrame, reference, "<= 2x");
    Row("720p video playing (longest)", video.longestFrame, reference, "<= 2x");
    std::printf("  %-38s %8ld shown, %ld dropped (target 0 dropped)\n", "720p video, 8 s",
                video.shown, video.dropped);
    Row("seek to its picture (median)", video.medianSeek, reference, "<= 15x");
    Row("seek to its picture (longest)", video.longestSeek, reference, "<= 15x");
    std::remove(clip.c_str());
  }
  // A baked course video, as the quiz's video page plays it: a still diagram most of the time,
  // with a new picture whenever the narration adds to it.
  const std::string course_video = "videos/earth_globe/earth_globe_shape.mp4";
  // A relative path, so the course video is timed when the program is started in the folder that
  // holds `videos`; elsewhere its rows are left out.
  if (std::filesystem::exists(course_video)) {
    const VideoTimes video = TimeVideo(world, [&] { return bench.Frame(); }, course_video, 8);
    Row("course video playing (median)", video.medianFrame, reference, "<= 1x");
    Row("course video playing (longest)", video.longestFrame, reference, "<= 2x");
    std::printf("  %-38s %8ld shown, %ld dropped (target 0 dropped)\n", "course video, 8 s",
                video.shown, video.dropped);
    Row("course video seek (median)", video.medianSeek, reference, "<= 15x");
    Row("course video seek (longest)", video.longestSeek, reference, "<= 15x");
  }

  // Last, so that the large pictures leave the memory figures above alone.
  for (auto [resource, label] : {std::tuple{"Textures/Earth/Day2k", "2048 x 1024"},
                                 std::tuple{"Textures/Earth/Day", "4096 x 2048"}}) {
    // One call gives both times, the first fetch and the later read from the cache file, so the
    // two rows concern the same picture.
    const WebPictureTimes web = TimeWebPicture(world, [&] { return bench.Frame(); }, resource);
    Row((std::string("longest frame, URL picture ") + label).c_str(), web.fromNetwork, reference,
        "<= 5x");
    Row((std::string("  the same from its cache file")).c_str(), web.fromCache, reference, "<= 5x");
  }

  return 0;
}
