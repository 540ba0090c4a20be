/*
 * Counts frames while the overlay is shown, turns the count into a rate at the end of each
 * interval, and draws the last rate as text. Both ways of showing it go through SetShown, which
 * also restarts the sample.
 */
#include "foundation/ui/show_fps.h"

#include <fmt/core.h>

#include "platform/scene/world.h"

namespace geo {

ShowFPS& ShowFPS::Instance() {
  if (!m_instance) {
    World& world = World::Current();
    Object& made = world.activeScene().Create("FPS");
    world.KeepAcrossScenes(made);
    m_instance = &made.Add<ShowFPS>();
    made.Awaken();
  }
  return *m_instance;
}

void ShowFPS::Show() { Instance().SetShown(true); }

void ShowFPS::FPSEnable() { SetShown(true); }

// Showing an overlay that is already shown leaves its running sample alone. Hiding keeps the old
// fps, which is drawn again until the next sample ends.
void ShowFPS::SetShown(bool shown) {
  // A sample starts afresh, so the time spent hidden does not count as one long frame.
  if (shown && !isShow) {
    lastInterval = world().clock().realTime();
    frames = 0;
  }
  isShow = shown;
}

void ShowFPS::OnFrame() {
  if (!isShow) return;
  ++frames;
  const double now = world().clock().realTime();
  if (now > lastInterval + updateInterval) {
    // Divides by the time that really passed, not by updateInterval: 31 frames in 0.52 s give
    // 59.6.
    fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
  }
}

std::string ShowFPS::Caption() const {
  const Vec2 screen = world().screenSize();
  return fmt::format("Screen:{}x{} | FPS: {:.2f}", static_cast<int>(screen.x),
                     static_cast<int>(screen.y), fps);
}

void ShowFPS::OnGui(Gui& gui) {
  if (!isShow) return;
  gui.Label({0, 10, 380, 200}, Caption(), {.size = 26, .colour = Color{1, 0, 0, 1}});
}

}  // namespace geo
