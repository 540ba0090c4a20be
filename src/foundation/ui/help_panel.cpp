/*
 * Hands the stored address to the system's opener; an empty one only gives a warning and never
 * gets there.
 */
#include "foundation/ui/help_panel.h"

#include "platform/base/log.h"
#include "platform/device/opener.h"

namespace geo {

void HelpPanel::LoadUrl() {
  if (Url.empty()) {
    Log::Warning("the help button has no address");
    return;
  }
  if (auto opened = OpenUrl(Url); !opened) {
    Log::Error("the help page \"{}\" did not open: {}", Url, opened.error());
  }
}

}  // namespace geo
