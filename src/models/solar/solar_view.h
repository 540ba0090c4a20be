#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Text;

// In the model viewer the solar system is seen through its own rig: while it is shown, the
// viewer's camera and its sky sphere stand aside (drawing them under the rig's picture would
// cost a whole frame), and come back when a planet model takes its place; shown again, the
// solar system takes back the viewer's title.
class SolarViewerCamera : public Component {
 public:
  static constexpr const char* kTitle = "穿越太阳系";

 protected:
  void OnShown() override;
  void OnHidden() override { Switch(true); }

 private:
  void Switch(bool viewer);
};

// Shows how fast the earth goes round the Sun now, against its speed at the slider's middle:
// "×2.5", "×0.4", "停".
class SolarSpeedLabel : public Component {
 public:
  Handle<Text> text;

  // The text for a factor.
  static std::string Describe(float factor);

 protected:
  void OnFrame() override;

 private:
  std::string shown_;
};

}  // namespace geo
