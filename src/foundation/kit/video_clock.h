#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

// What every video control of the course shares: the seek bar's press and release, and the
// clock's minutes and seconds.
namespace geo {

// Tells when a pointer goes down on its object and when it comes up again: a seek bar seeks on
// the release, a slider judges on it, an orbit view stops turning while a control is held.
class PressSignals : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Signal<> down, up;
  void OnPointerDown(PointerEventData&) override { down.Emit(); }
  void OnPointerUp(PointerEventData&) override { up.Emit(); }
};

// "mm" and "ss" of a position in milliseconds, as a video's clock shows them: whole minutes
// with a leading 0 below ten (they run past 59), and the seconds within the minute. A negative
// position counts as 0.
std::string MinutesText(std::int64_t milliseconds);
std::string SecondsText(std::int64_t milliseconds);

}  // namespace geo
