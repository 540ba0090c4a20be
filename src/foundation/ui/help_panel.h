#pragma once

#include <string>

#include "platform/scene/component.h"

namespace geo {

// Opens a help page in the system's browser; a scene sets the address and binds a button to
// LoadUrl.
class HelpPanel : public Component {
 public:
  std::string Url;

  // A missing or refused address is logged.
  void LoadUrl();
};

}  // namespace geo
