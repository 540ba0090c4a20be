#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace geo {

// Which API server the account client talks to.
enum class ServerType : std::int32_t {
  Release = 0,  // "正式服"
  Test = 1,     // "测试服"
};
// The server's name as the build settings show it: "正式服" or "测试服".
const char* ServerTypeName(ServerType type);

// The store a build is published in. The channel id that reaches the analytics service and the
// API is the channel's name, a build setting (BuildSettings::store_channel_names).
enum class StoreChannel : std::int32_t {
  OfficialSite = 0,
  HuaweiStore,
  XiaomiStore,
  OppoStore,
  VivoStore,
  TencentStore,
  BaiduStore,
  QihooStore,
  AndroidStore = 8,  // the generic Android store, and the account client's default
  MeizuStore,
  LenovoStore,
  SamsungStore,
  HonorStore,
  SchoolTablet = 13,
};
inline constexpr int kStoreChannelCount = 14;

// The name of a channel, as "AndroidStore"; a number outside the fourteen gives its digits.
std::string StoreChannelName(StoreChannel channel);

// The configuration that ships with a build, the resource "AppConfig":
// {"server_api":0,"channel":8,"DebugEnable":true,"ExtraLogEnable":false}
struct AppConfig {
  // Kept as read, so that a value that names no server leaves the API base alone.
  std::int32_t server_api = 0;
  StoreChannel channel = StoreChannel::OfficialSite;
  bool DebugEnable = true;      // the log of the whole app
  bool ExtraLogEnable = false;  // the on-screen debug console
};

struct AppConfigInfo {
  // Reads the resource "AppConfig" and applies it. A missing or broken resource is logged and
  // the defaults apply, so that the app still starts.
  static AppConfig GetConfig();

  // What GetConfig does after reading the text.
  static Result<AppConfig> Parse(std::string_view json);
  static void Apply(const AppConfig& config);

  // Sets DebugEnable on the loaded configuration; changes nothing already applied.
  static void SetDebugEnable(bool enabled);
  static const AppConfig& Loaded();  // the last applied, or the defaults

  // The API base that the configuration chose, held here because the account client's
  // User::url_api lives in a floor above this one: the account floor reads it from here.
  // Until a configuration is applied it is the release base of the build settings.
  static const std::string& ApiBase();
  static void SetApiBase(std::string base);

  // Whether the on-screen debug console may show; read by the console when it starts.
  static bool ExtraLogEnabled();
};

}  // namespace geo
