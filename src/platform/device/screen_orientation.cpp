/*
 * Holds the orientation last asked for and signals each change to its listeners.
 */
#include "platform/device/screen_orientation.h"

namespace geo::Screen {
namespace {
ScreenOrientation current = ScreenOrientation::LandscapeLeft;
}  // namespace

ScreenOrientation orientation() { return current; }

void SetOrientation(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::Unknown || orientation == ScreenOrientation::AutoRotation)
    return;
  if (orientation == current) return;
  // Stored before the signal, so a listener that calls orientation() already gets the new one.
  current = orientation;
  orientationChanged().Emit(orientation);
}

bool IsPortrait(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Portrait ||
         orientation == ScreenOrientation::PortraitUpsideDown;
}

Signal<ScreenOrientation>& orientationChanged() {
  // Built on first use, so it can be connected to at any point of start-up.
  static Signal<ScreenOrientation> signal;
  return signal;
}

}  // namespace geo::Screen
