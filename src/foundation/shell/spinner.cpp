#include "foundation/shell/spinner.h"

#include <cmath>

#include "platform/scene/world.h"

namespace geo {

void Spinner::OnFrame() {
  if (dots.empty()) return;
  phase_ = std::fmod(phase_ + world().clock().unscaledDelta() * turnsPerSecond, 1.0);
  const float count = static_cast<float>(dots.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    // How long ago the bright head passed this dot, as a fraction of a turn.
    const float behind = static_cast<float>(std::fmod(phase_ - i / count + 1, 1.0));
    dots[i]->SetAlpha(1 - 0.8f * behind);
  }
}

}  // namespace geo
