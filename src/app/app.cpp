#include "app/app.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/scene_table.h"
#include "foundation/core/build_settings.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/ar/camera_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/default_folders.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kLongestStep = 0.1f;  // seconds: a stall never jumps the lessons far ahead

Result<Folders> PrepareFolders(const AppSettings& settings) {
  Folders folders =
      DefaultFolders({.streaming_assets = settings.assets, .persistent_data = settings.data_dir});
  for (const std::string& folder : {folders.persistent_data, folders.temporary_cache}) {
    if (auto made = MakeFolders(folder); !made) {
      return Failure{"can't make the data folder " + folder + ": " + made.error()};
    }
    if (auto writable = CheckWritable(folder); !writable) {
      return Failure{"can't write to the data folder " + folder + ": " + writable.error()};
    }
  }
  if (!FolderExists(folders.streaming_assets + "/Resources")) {
    return Failure{"the course's content is missing from " + folders.streaming_assets +
                   ": run ./run, or build/geocourse-bake, first"};
  }
  return folders;
}

}  // namespace

App::App(AppSettings settings, AppMode mode) : settings_(std::move(settings)), mode_(mode) {}

App::~App() {
  world_.reset();       // its objects go before the window and its GL context
  Preferences::Save();  // after the world, whose last hooks may still set preferences
  window_.reset();
}

Result<std::unique_ptr<App>> App::Open(AppSettings settings, AppMode mode) {
  std::unique_ptr<App> app(new App(std::move(settings), mode));
  if (auto started = app->Start(); !started) return Failure{started.error()};
  return app;
}

Result<void> App::Start() {
  auto folders = PrepareFolders(settings_);
  if (!folders) return Failure{folders.error()};
  SetFolders(*folders);
  Preferences::Load();
  if (!settings_.api.empty()) Settings().release_api = Settings().test_api = settings_.api;
  if (!settings_.content.empty()) Settings().content_host = settings_.content;
  SetCameraChoice(settings_.camera);
  if (!settings_.quiz_host.empty()) Settings().quiz_host = settings_.quiz_host;
  if (settings_.quiz_port > 0) Settings().quiz_port = settings_.quiz_port;

  // The headless app draws offscreen whether or not the machine has a display.
  if (mode_ == AppMode::Headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = Window::Open({.title = "地理课堂",
                              .width = settings_.width,
                              .height = settings_.height,
                              .fullscreen = settings_.fullscreen,
                              .resizable = true,
                              .vsync = mode_ == AppMode::Window,
                              .hidden = mode_ == AppMode::Headless});
  if (!window) return Failure{window.error()};
  window_ = std::move(*window);

  // A pupil hears the course; the headless app and its tests mix into memory.
  if (mode_ == AppMode::Window) AudioSystem::SetOutput({.output = MixerOptions::Output::Device});
  world_ = std::make_unique<World>();
  const PixelSize drawable = window_->DrawableSize();
  world_->SetScreenSize({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
  world_->SetDrawing(mode_ == AppMode::Window);
  world_->Service<SceneRenderer>().SetWindow(window_.get());
  world_->Service<HttpPump>();  // web requests advance in each frame's events stage
  if (settings_.seed != 0) world_->random().seed(static_cast<std::uint32_t>(settings_.seed));
  RegisterShellTemplates(*world_);
  RegisterScenes(*world_);
  world_->LoadScene(kFirstScene);
  CanvasTips::Get();  // the back key, toasts and dialogs are there from the first frame
  return {};
}

void App::Pump() {
  std::vector<WindowEvent> events;
  window_->PollEvents(events);
  for (WindowEvent& event : events) world_->input().Feed(std::move(event));
}

void App::Step(float seconds) {
  if (mode_ == AppMode::Window) Pump();
  world_->Step(std::min(seconds, kLongestStep));
  if (mode_ == AppMode::Window) world_->Service<SceneRenderer>().Present();
  Preferences::SaveIfChanged();
}

Picture App::Shot() {
  // Drawn twice when the first drawing asked for pictures: the shot shows them decoded.
  SceneRenderer& drawing = world_->Service<SceneRenderer>();
  world_->Service<UiSystem>().Layout();  // as the screen is now, not as the last frame left it
  world_->DrawNow();
  if (drawing.FinishLoading()) world_->DrawNow();
  return drawing.Screenshot();
}

int App::Run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);  // at most 60 frames a second
  auto last = Clock::now();
  while (!world_->quitRequested()) {
    const auto now = Clock::now();
    Step(std::chrono::duration<float>(now - last).count());
    last = now;
    const auto next = now + kFrame;
    if (Clock::now() < next) std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace geo
