/*
 * Appends one JSON line to a file for each counted event. Start decides whether counting is on and
 * where the lines go, and Count does nothing until then. Both share one process-wide Counter, and
 * a failed write is logged rather than returned to the caller.
 */
#include "platform/device/analytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <string>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo::Analytics {
namespace {

struct Counter {
  bool is_started = false;
  bool is_failing = false;  // logs the first failure of a run of them only
  std::string channel;
  std::string file;
};

Counter& TheCounter() {
  static Counter counter;
  return counter;
}

// The running world's wall clock, which a test may set; the system's before any world runs.
std::string UtcNow() {
  using namespace std::chrono;
  World* world = World::CurrentOrNull();
  const auto now = world ? milliseconds(world->clock().WallClockMs())
                         : duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  // Rounds down to whole seconds, so 08:00:00.999 is still written as 08:00:00.
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", sys_seconds(floor<seconds>(now)));
}

}  // namespace

void Start(std::string_view app_key, std::string_view channel) {
  Counter& counter = TheCounter();
  const std::string& folder = GetFolders().persistent_data;
  // Start may be called again: it replaces the channel and the file, and an empty key turns
  // counting off.
  counter.is_started = !app_key.empty() && !folder.empty();
  counter.channel = channel;
  counter.file = folder + "/analytics.jsonl";
  if (!counter.is_started) Log::Warning("analytics not started: no app key or no data folder");
}

bool IsStarted() { return TheCounter().is_started; }

void Count(std::string_view category, std::string_view label) {
  Counter& counter = TheCounter();
  if (!counter.is_started) return;
  Json event = {{"time", UtcNow()},
                {"channel", counter.channel},
                {"category", std::string(category)},
                {"label", std::string(label)}};
  const auto written = AppendToFile(counter.file, ToText(event) + "\n");
  if (!written && !counter.is_failing) Log::Warning("analytics not kept: {}", written.error());
  // A successful write clears the flag, so the next run of failures is logged once again.
  counter.is_failing = !written;
}

}  // namespace geo::Analytics
