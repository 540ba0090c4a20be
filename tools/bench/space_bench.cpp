/*
 * Walks through three space modules by pressing their buttons and feeding mouse events, and prints
 * a row for each opening and each busy screen. Everything outside goes through the hooks: they
 * press, wait, run frames, time a screen and print. The sequence is one long path through the
 * menus, so a press relies on the screen the presses before it left open, and taking one out can
 * strand the rest. The drag callbacks are called with a frame number and must feed a matching
 * press and release.
 */
#include "bench/space_bench.h"

#include <chrono>

#include "models/space/earth_in_space.h"
#include "models/space/satellites.h"
#include "models/space/spacecraft.h"
#include "platform/input/input.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

using Clock = std::chrono::steady_clock;

// Times from the button press until FinishLoading reports nothing left, running frames meanwhile
// so that loading can go on. The press asks for no wait after it, as that would be counted in the
// opening time.
double OpenModule(World& world, const SpaceBenchHooks& hooks, const char* button) {
  const auto start = Clock::now();
  hooks.press(button, 0);
  while (world.Service<SceneRenderer>().FinishLoading()) hooks.frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The screen point of the first spacecraft the camera sees in front of the earth.
bool CraftInView(World& world, Vec2& at) {
  // With no main camera the loop doesn't run and the result is false. `at` is written only when a
  // spacecraft is found.
  Camera* camera = Camera::main();
  for (int i = 0; i < kSpacecraftCount && camera; ++i) {
    Object* craft = world.FindObject(Spacecraft(i).globeName);
    if (!craft) continue;
    const Vec3 screen = camera->WorldToScreenPoint(craft->transform().position());
    auto hit = Physics::Raycast(world, camera->ScreenPointToRay({screen.x, screen.y}), 1000);
    // A point behind the camera can still project to plausible x and y, hence the test on z. The
    // ray must meet this spacecraft first: if the earth or another collider is in front, a press
    // there would not land on the craft.
    if (screen.z > 0 && hit && hit->collider && &hit->collider->object() == craft) {
      at = {screen.x, screen.y};
      return true;
    }
  }
  return false;
}

}  // namespace

void BenchSpaceModules(World& world, Input& input, const SpaceBenchHooks& hooks) {
  hooks.press("btn_Expand", 1.2f);
  hooks.row("open plate motion", OpenModule(world, hooks, "btn_PlateMotion"), "<= 55x");
  hooks.wait(1);
  hooks.row("plate motion, both videos playing", hooks.screen(80, {}), "<= 1.5x");
  // The time bar dragged down its track and back, the videos seeking under the finger (from
  // near the start, so that it moves all the way rather than resting against the top).
  const float bar_x = world.screenSize().x - 164;
  // One stroke is 40 frames: pressed on frame 0, released on frame 39. The offset climbs to 20
  // steps and comes back, so y goes from 600 up to 440 at frame 20 and is 592 at the release. The
  // 80 timed frames hold two strokes.
  auto drag_bar = [&](int i) {
    const Vec2 at{bar_x, 600 - 8.f * static_cast<float>(i % 40 < 20 ? i % 40 : 40 - i % 40)};
    if (i % 40 == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    if (i % 40 == 39) input.Feed({.type = WindowEvent::Type::MouseUp, .position = at});
  };
  hooks.row("plate motion, time bar dragged", hooks.screen(80, drag_bar), "<= 1.5x");
  hooks.press("btn_SimpleControl", 2.4f);
  hooks.press("btn_MovieControl", 0.3f);
  hooks.row("plate motion, detailed panel playing", hooks.screen(80, {}), "<= 1.5x");
  hooks.memory("plate motion");

  hooks.row("open the satellites", OpenModule(world, hooks, "btn_Satellite"), "<= 55x");
  hooks.wait(1.2f);
  hooks.row("satellites circling the globe", hooks.screen(80, {}), "<= 1.5x");
  hooks.press("btn_HaBo", 1.2f);
  hooks.press("playBtn", 0.5f);
  hooks.row("satellites, Hubble's video playing", hooks.screen(80, {}), "<= 1.5x");
  hooks.press("btn_Arrow", 1.3f);
  // A finger held on a spacecraft (following it as it flies): chosen every frame of the hold.
  Vec2 at;
  // The craft move, so frames are run until one comes into view, 120 at the most. The hold follows
  // at once, while the point found is still on the craft.
  for (int i = 0; i < 120 && !CraftInView(world, at); ++i) hooks.frame();
  // The finger stays at the point found above, and a move is fed on every frame. The release on
  // frame 79 belongs to the 80 frames asked for below; change the two together, or the button
  // stays down for the next screens.
  auto hold = [&](int i) {
    if (i == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = at});
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = at});
    if (i == 79) input.Feed({.type = WindowEvent::Type::MouseUp, .position = at});
  };
  hooks.row("satellites, a finger held on a spacecraft", hooks.screen(80, hold), "<= 1.5x");
  hooks.memory("satellites");
  hooks.press("btn_SatelliteBack", 1.2f);

  hooks.row("open the earth in space", OpenModule(world, hooks, "btn_EarthInSpace"), "<= 55x");
  hooks.wait(0.5f);
  // Each stroke of 40 frames runs from x 700 to 1168 at a fixed height. The jump back to 700 comes
  // after the release, so it doesn't turn the earth back.
  auto drag_earth = [&](int i) {
    const Vec2 p{700 + 12.f * static_cast<float>(i % 40), 540};
    if (i % 40 == 0) input.Feed({.type = WindowEvent::Type::MouseDown, .position = p});
    input.Feed({.type = WindowEvent::Type::MouseMove, .position = p});
    if (i % 40 == 39) input.Feed({.type = WindowEvent::Type::MouseUp, .position = p});
  };
  hooks.row("earth in space, turned by a drag", hooks.screen(80, drag_earth), "<= 2x");
  // Both presses go straight to the controller, with no frame between them.
  if (Space_EarthController* space = Space_EarthController::instance.get()) {
    space->PressOn(*space->earth, 0);
    space->PressOn(*space->earth, 100);  // the double tap
  }
  hooks.wait(1.2f);
  hooks.press("btn_Crust", 3);
  hooks.row("earth in space, the crust open", hooks.screen(80, {}), "<= 2x");
  hooks.press("returnBtn", 1.5f);
  hooks.press("btn_Movie", 1);
  hooks.row("earth in space, the film playing", hooks.screen(80, {}), "<= 2x");
  hooks.memory("earth in space");
  // Leaves the module and then the expand menu, so that whatever runs next doesn't start inside
  // it.
  hooks.press("returnBtn", 0.8f);
  hooks.press("btn_ExpandBack", 1.2f);
  hooks.press("btn_Earth", 0.5f);
}

}  // namespace geo
