/*
 * Loads the shipped configuration, parses it and applies it, falling back to the defaults on
 * failure.
 */
#include "foundation/core/app_config.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {

AppConfig AppConfigInfo::GetConfig() {
  AppConfig config;
  if (const std::optional<std::string> text = LoadResourceText("AppConfig")) {
    Result<AppConfig> parsed = Parse(*text);
    if (parsed) {
      config = *parsed;
    } else {
      Log::Error("AppConfig: {}", parsed.error());
    }
  } else {
    Log::Error("AppConfig: the resource is missing");
  }
  // Runs on every path, and after the errors are logged, since it may switch the log off.
  Apply(config);
  return config;
}

}  // namespace geo
