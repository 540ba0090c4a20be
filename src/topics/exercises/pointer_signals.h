#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/events.h"

namespace geo {

// Tells when a pointer goes down and up on its object: the exercises' sliders judge on the
// release, and the orbit views stop turning while a control over them is pressed.
class PointerSignals : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Signal<> down, up;
  void OnPointerDown(PointerEventData&) override { down.Emit(); }
  void OnPointerUp(PointerEventData&) override { up.Emit(); }
};

}  // namespace geo
