#pragma once

// What the shell must know of the screens above it. The in-app web view, which lives in a higher
// floor, sets this while a page is open, so that the back key's quit dialogs stay away.
namespace geo::Shell {

inline bool webPageOpen = false;

}  // namespace geo::Shell
