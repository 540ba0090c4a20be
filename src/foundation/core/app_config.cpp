/*
 * Parses the app's configuration, keeps the applied copy and answers which API base is in use.
 * Parse only builds a value; Apply stores it and sets the API base and the log switch. The base is
 * kept apart from the configuration, so SetApiBase can replace it alone.
 */
#include "foundation/core/app_config.h"

#include <optional>

#include "foundation/core/build_settings.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

namespace geo {
namespace {

struct ConfigState {
  AppConfig loaded;
  std::optional<std::string> api_base;  // none: the release base of the settings
};

ConfigState& State() {
  // Created on first use, so callers do not depend on the initialization order of other statics.
  static ConfigState state;
  return state;
}

}  // namespace

std::string StoreChannelName(StoreChannel channel) {
  const auto number = static_cast<std::int32_t>(channel);
  // Checked before the name table is indexed: 8 gives its name, while 14 gives "14".
  if (number < 0 || number >= kStoreChannelCount) return std::to_string(number);
  return Settings().store_channel_names[static_cast<size_t>(number)];
}

Result<AppConfig> AppConfigInfo::Parse(std::string_view json) {
  Result<Json> parsed = ParseJson(json);
  if (!parsed) return Failure{parsed.error()};
  if (!parsed->is_object()) return Failure{"AppConfig is not a JSON object"};
  const AppConfig defaults;
  AppConfig config;
  config.server_api = IntAt(*parsed, "server_api", defaults.server_api);
  const int channel = IntAt(*parsed, "channel", static_cast<int>(defaults.channel));
  // Unlike server_api, a bad channel rejects the whole configuration, because the number is cast
  // to the enum and later picks a name.
  if (channel < 0 || channel >= kStoreChannelCount) {
    return Failure{"AppConfig names no store channel: " + std::to_string(channel)};
  }
  config.channel = static_cast<StoreChannel>(channel);
  config.DebugEnable = BoolAt(*parsed, "DebugEnable", defaults.DebugEnable);
  config.ExtraLogEnable = BoolAt(*parsed, "ExtraLogEnable", defaults.ExtraLogEnable);
  return config;
}

void AppConfigInfo::Apply(const AppConfig& config) {
  State().loaded = config;
  if (config.server_api == static_cast<std::int32_t>(ServerType::Release)) {
    // Copies the address, so a later change to the settings does not reach a base already applied.
    // With a server_api of 7 neither branch runs and the earlier base stays.
    SetApiBase(Settings().release_api);
  } else if (config.server_api == static_cast<std::int32_t>(ServerType::Test)) {
    SetApiBase(Settings().test_api);
  }
  Log::SetEnabled(config.DebugEnable);
}

void AppConfigInfo::SetDebugEnable(bool enabled) { State().loaded.DebugEnable = enabled; }

const AppConfig& AppConfigInfo::Loaded() { return State().loaded; }

const std::string& AppConfigInfo::ApiBase() {
  // Looked up on each call, so until a base is set, changes to release_api show through.
  return State().api_base ? *State().api_base : Settings().release_api;
}

void AppConfigInfo::SetApiBase(std::string base) { State().api_base = std::move(base); }

bool AppConfigInfo::ExtraLogEnabled() { return State().loaded.ExtraLogEnable; }

const char* ServerTypeName(ServerType type) {
  return type == ServerType::Test ? "测试服" : "正式服";
}

}  // namespace geo
