#pragma once

#include <string_view>

#include "platform/base/result.h"

namespace geo {

// Opens a link in the desktop's browser, mail program or file viewer through xdg-open, started
// directly with the link as its one argument: no shell ever reads it. Only http, https, mailto
// and file links are accepted. Returns once the opener has started, without waiting for it.
Result<void> OpenUrl(std::string_view url);

// Starts an installed desktop program by its name through the desktop's launcher.
Result<void> LaunchApp(std::string_view name);

// Whether OpenUrl would accept the link.
bool IsOpenableUrl(std::string_view url);

}  // namespace geo
