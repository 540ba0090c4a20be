#pragma once

#include "foundation/ui/widgets.h"
#include "quiz/net/ping_manager.h"

namespace geo::QA {

// The latency label as the quiz scene shows it: a small dark pill with the signal icon and the
// time, both tinted by PingManager, hung from a corner of `parent` (the top right by default).
PingManager& BuildPingLabel(Object& parent, ui::Anchor anchor = ui::Anchor::TopRight,
                            Vec2 offset = {-theme::kMargin, -theme::kMargin});

}  // namespace geo::QA
