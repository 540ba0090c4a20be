#include "foundation/core/analytics_start.h"

#include "platform/base/log.h"
#include "platform/device/analytics.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// The configuration as the build ships it, read without applying it again: applying belongs to
// the account client's first use. A missing or broken one leaves what was applied.
AppConfig ReadConfig() {
  if (const auto text = LoadResourceText("AppConfig")) {
    if (Result<AppConfig> parsed = AppConfigInfo::Parse(*text)) return *parsed;
  }
  return AppConfigInfo::Loaded();
}

}  // namespace

void AnalyticsStart::OnBegin() {
  if (Preferences::HasKey(Settings().analytics_start_key)) StartAnalytics();
}

void AnalyticsStart::StartAnalytics() {
  channel = ReadConfig().channel;
  channelId = StoreChannelName(channel);
  Log::Info("===channelID:{}", channelId);
  Analytics::Start(appkey, channelId);
}

void AnalyticsStart::Test() { Analytics::Count("Test", "test"); }

}  // namespace geo
