#pragma once

#include <memory>

#include "app/app_settings.h"
#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

class Window;
class World;

enum class AppMode {
  Window,    // a window that the pupil uses, drawing when something changed
  Headless,  // offscreen, silent, stepped by its caller, drawing only when asked
};

// The whole course: its folders, window, world, scenes and sound, ready to step.
class App {
 public:
  // Fails with one clear line: no display, no OpenGL ES 3, missing content, an unwritable data
  // folder.
  static Result<std::unique_ptr<App>> Open(AppSettings settings, AppMode mode);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  World& world() { return *world_; }
  const AppSettings& settings() const { return settings_; }

  // One frame of the given length: input, the world's work, and drawing where it is due.
  void Step(float seconds);
  // Draws the frame now and reads it back.
  Picture Shot();
  // The window's loop at up to 60 frames a second, until the pupil quits; the exit code.
  int Run();

 private:
  App(AppSettings settings, AppMode mode);
  Result<void> Start();
  void Pump();

  AppSettings settings_;
  AppMode mode_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<World> world_;
};

}  // namespace geo
