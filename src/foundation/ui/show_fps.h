#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/immediate_gui.h"

namespace geo {

// A debug overlay of the screen's size and the frame rate, in red at the top left. The rate is
// sampled over real time, so a paused or slowed game still shows how fast frames come.
class ShowFPS : public GuiComponent {
 public:
  float updateInterval = 0.5f;  // seconds of real time between samples
  double lastInterval = 0;      // real time of the last sample, seconds
  int frames = 0;               // frames since then
  float fps = 0;
  bool isShow = false;

  // The one made on first use, on the object "FPS" that survives scene changes.
  static ShowFPS& Instance();
  // Shows the instance's overlay.
  static void Show();
  // Shows this component's overlay, for a button in a scene.
  void FPSEnable();

  // "Screen:1920x1080 | FPS: 59.98"
  std::string Caption() const;

  void OnGui(Gui& gui) override;

 protected:
  void OnFrame() override;

 private:
  void SetShown(bool shown);

  static inline Handle<ShowFPS> m_instance;
};

}  // namespace geo
