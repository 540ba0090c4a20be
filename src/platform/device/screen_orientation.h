#pragma once

#include "platform/scene/signal.h"

namespace geo {

enum class ScreenOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

// The orientation the app asks of its screen. A desktop window does not turn: a screen that
// asks for portrait shows its portrait view as an upright column inside the window, and the
// window itself stays as it is. Main thread only.
namespace Screen {
ScreenOrientation orientation();
// Unknown and AutoRotation leave the orientation as it is.
void SetOrientation(ScreenOrientation orientation);
bool IsPortrait(ScreenOrientation orientation);
// Raised after every change, with the new orientation.
Signal<ScreenOrientation>& orientationChanged();
}  // namespace Screen

}  // namespace geo
