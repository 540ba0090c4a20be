#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/input/window_event.h"

namespace geo {

struct WindowOptions {
  std::string title = "geocourse";
  int width = 1280, height = 720;  // in screen points; the drawable may hold more pixels
  bool fullscreen = false;
  bool resizable = true;
  int msaa_samples = 0;  // 0 for none; falls back to none where the driver has no multisampling
  bool vsync = true;
  bool hidden = false;  // for drawing offscreen on a machine that has a display
};

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A window with an OpenGL ES 3.0 context, current on the thread that opened it. With
// SDL_VIDEODRIVER=offscreen it needs no display, for tests and the driver.
class Window {
 public:
  // Fails with a clear line where there is no display or no OpenGL ES 3.0.
  static Result<std::unique_ptr<Window>> Open(WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Appends what happened since the last call. Touch-made mouse events and mouse-made touch
  // events are dropped, so that each input arrives once.
  void PollEvents(std::vector<WindowEvent>& events);

  PixelSize DrawableSize() const;
  void SetSize(int width, int height);  // in screen points, as in WindowOptions
  void SetTitle(std::string_view title);
  void Swap();
  int msaa_samples() const { return msaa_samples_; }

 private:
  struct Handles;
  explicit Window(std::unique_ptr<Handles> handles, int msaa_samples);

  std::unique_ptr<Handles> handles_;
  int msaa_samples_ = 0;
};

}  // namespace geo
