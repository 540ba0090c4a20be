#pragma once

#include <memory>
#include <string_view>

#include "platform/base/result.h"
#include "platform/picture/picture.h"
#include "platform/scene/light.h"
#include "platform/scene/signal.h"

namespace geo {

class Painter2D;
class Renderer;
class TextureCache;
class Window;
class World;

// The world's drawing system, joined to its drawing stage (which runs only when something on
// screen changed). Each frame: every enabled camera by depth, lowest first, into the screen or
// its target texture, with its clear, background, viewport and culling mask by object layer,
// drawing the mesh, line and particle renderers it sees in the light of the world's lights and
// environment. Canvases with a negative sorting order (backdrops) draw under the 3D scene, just
// after the first clear of the screen; the others over it.
// Its GPU objects are made on the first frame, in the context that is current then.
//
//   World world;  ...open a window, world.SetScreenSize(drawable size)...
//   SceneRenderer& drawing = world.Service<SceneRenderer>();
//   drawing.SetWindow(window.get());
//   each frame: world.Step(seconds); drawing.Present();
class SceneRenderer {
 public:
  explicit SceneRenderer(World& world);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The window that Present shows frames in; none for drawing that nobody sees.
  void SetWindow(Window* window) { window_ = window; }

  const Environment& environment() const { return environment_; }
  void SetEnvironment(const Environment& environment);

  // Waits for the pictures being decoded and uploads them; true, and the world marked changed,
  // when there were any. The driver calls it before a shot; each frame does it for those done.
  bool FinishLoading();

  // Draws the whole frame now. The drawing stage calls it; it marks nothing changed.
  void DrawFrame();
  // Swaps the last drawn frame onto the window; false when none is waiting to be shown.
  bool Present();

  // The last drawn frame, top row first; drawn now if it has been shown already, since a
  // shown frame's pixels are gone.
  Picture Screenshot();
  Result<void> SaveScreenshot(std::string_view png_path);

  int framesDrawn() const { return frames_; }
  int lastDrawCalls() const { return draw_calls_; }
  double lastFrameMilliseconds() const { return frame_ms_; }  // CPU time to issue it
  TextureCache& textures();

 private:
  struct Gpu;
  void EnsureGpu();
  void DrawCameras();
  void DrawCanvases(bool under_the_scene);

  World& world_;
  Connection draw_, loads_, scene_changed_;
  Window* window_ = nullptr;
  Environment environment_;
  std::unique_ptr<Gpu> gpu_;
  bool waiting_ = false;  // drawn, not yet swapped
  bool sweep_ = false;    // a new scene: its first frame's pictures stay, the rest go
  int frames_ = 0, draw_calls_ = 0, painter_calls_ = 0;
  double frame_ms_ = 0;
};

}  // namespace geo
