#include <httplib.h>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "server/api/api_service.h"
#include "server/routes.h"
#include "server/server_options.h"

namespace geo {

// The API's settings from the server's options: its store under the data folder, the
// announcements from the site that the bake made.
namespace {

ApiSettings ApiSettingsFor(const ServerOptions& options) {
  ApiSettings settings;
  settings.data_folder = DataFolder(options);
  const std::string notices = SiteFolder(options) + "/notices/announcements.json";
  if (FileExists(notices)) {
    settings.announcements = notices;
  } else {
    Log::Warning("api: no {}: no announcements are served", notices);
  }
  const std::string courses = SiteFolder(options) + "/course";
  if (FolderExists(courses)) {
    settings.courses = courses;
  } else {
    Log::Warning("api: no {}: no courses are served", courses);
  }
  return settings;
}

}  // namespace

Result<std::shared_ptr<AccountStore>> MountApi(httplib::Server& server,
                                               const ServerOptions& options) {
  auto api = ApiService::Open(ApiSettingsFor(options));
  if (!api) return Failure{api.error()};
  (*api)->Mount(server);  // the routes keep what they need alive
  return (*api)->Store();
}

}  // namespace geo
