#pragma once

#include <string>

#include "foundation/core/app_config.h"
#include "foundation/core/build_settings.h"
#include "platform/scene/component.h"

namespace geo {

// Starts the usage counts at the login scene's first frame, but only once the pupil has agreed:
// the preference store then holds the start flag (Settings().analytics_start_key, any value).
// The login scene starts them itself at the moment the pupil agrees.
class AnalyticsStart : public Component {
 public:
  StoreChannel channel = StoreChannel::AndroidStore;
  std::string appkey = Settings().analytics_app_key;  // never logged
  std::string channelId = "Android Store";            // until the configuration is read

  // Reads the channel from the configuration "AppConfig", takes its name as the channel id and
  // starts the counts with the app key and that id.
  void StartAnalytics();
  // Counts one test event.
  void Test();

 protected:
  void OnBegin() override;
};

}  // namespace geo
