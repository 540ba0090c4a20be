#pragma once

#include <string_view>

// Usage counts, kept on the desktop as JSON lines in "<persistent data>/analytics.jsonl":
//   {"time":"2026-03-01T08:00:00Z","channel":"desktop","category":"lesson","label":"plates"}
// Nothing is counted before Start. The app key only marks that counting was set up: it is never
// written down. The time is the world's wall clock. Main thread only.
namespace geo::Analytics {

void Start(std::string_view app_key, std::string_view channel);
bool IsStarted();
void Count(std::string_view category, std::string_view label);

}  // namespace geo::Analytics
