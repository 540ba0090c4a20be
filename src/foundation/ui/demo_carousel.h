#pragma once

#include "foundation/ui/scroll_flow_faces.h"
#include "platform/scene/object.h"

namespace geo::ui {

// A carousel of five titled cards with a centre highlight and two arrow buttons, centred in
// the parent (a canvas or a panel of one), 1400 x 520 canvas units. For trying the carousel
// out in a scene; the topic menus build their own from their data.
UI_Control_ScrollFlow_new& BuildDemoCarousel(Object& parent);

// The older carousel, as the climate lesson's months: twelve month cards whose picture and
// label fade by colour, 1400 x 360 canvas units; it holds the model camera while dragged.
UI_Control_ScrollFlow& BuildDemoMonthCarousel(Object& parent);

// The curves the demo uses, with a Width of 600: neighbours 300 units from the centre, the outer
// cards 504; the centre card at full size and opaque, the outer ones at 0.62 of it and half
// faded, nothing beyond them.
Curve DemoPositionCurve();
Curve DemoScaleCurve();
Curve DemoApaCurve();

}  // namespace geo::ui
