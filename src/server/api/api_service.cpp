#include "server/api/api_service.h"

#include <httplib.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "server/api/account_handlers.h"
#include "server/api/ranking_handlers.h"

namespace geo {

struct ApiService::Impl {
  ApiSettings settings;
  std::unique_ptr<AccountStore> store;
  std::unique_ptr<AccountHandlers> handlers;
  std::unique_ptr<RankingStore> rankings;
  std::unique_ptr<RankingHandlers> ranking_handlers;
};

namespace {

using Handler = std::string (AccountHandlers::*)(const ApiCall&);

// Host names and ports only: the Host header comes from outside and goes into URLs we hand out.
bool IsHostHeader(std::string_view host) {
  return !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':' || c == '[' || c == ']';
  });
}

ApiCall ReadCall(const httplib::Request& request, const ApiSettings& settings) {
  ApiCall call;
  // Query and URL-encoded form fields; a repeated name keeps its first value.
  for (const auto& [name, value] : request.params) call.fields.emplace(name, value);
  for (const auto& [name, part] : request.files) {
    if (name == "icon") {
      if (!call.icon) call.icon = part.content;
    } else {
      call.fields.emplace(name, part.content);
    }
  }
  const std::string host = request.get_header_value("Host");
  call.base = IsHostHeader(host) ? "http://" + host : settings.fallback_base;
  return call;
}

void Reply(httplib::Response& response, const std::string& envelope) {
  // Replies may hold a token: no cache keeps them.
  response.set_header("Cache-Control", "no-store");
  response.set_content(envelope, "application/json; charset=utf-8");
}

void ServeIcon(const httplib::Request& request, httplib::Response& response,
               const std::string& folder) {
  const std::string name = request.matches[1];
  if (!IsIconName(name)) {
    response.status = 404;
    return;
  }
  auto bytes = ReadFile(folder + "/" + name);
  if (!bytes) {
    response.status = 404;
    return;
  }
  response.set_header("Cache-Control", "max-age=86400");  // a name is never reused
  response.set_content(std::move(*bytes), name.ends_with(".png") ? "image/png" : "image/jpeg");
}

}  // namespace

Result<std::unique_ptr<ApiService>> ApiService::Open(ApiSettings settings) {
  if (auto made = MakeFolders(settings.data_folder + "/icons"); !made) {
    return Failure{made.error()};
  }
  auto store = AccountStore::Open(settings.data_folder + "/api.db");
  if (!store) return Failure{store.error()};

  std::vector<Announcement> announcements;
  if (!settings.announcements.empty()) {
    auto loaded = LoadAnnouncements(settings.announcements);
    if (!loaded) return Failure{loaded.error()};
    announcements = std::move(*loaded);
  }

  auto rankings = RankingStore::Open(settings.data_folder + "/api.db");
  if (!rankings) return Failure{rankings.error()};
  auto courses = settings.courses.empty() ? Result<CourseContent>(CourseContent{})
                                          : CourseContent::Load(settings.courses);
  if (!courses) return Failure{courses.error()};

  auto impl = std::make_shared<Impl>();
  impl->settings = std::move(settings);
  impl->store = std::move(*store);
  impl->handlers =
      std::make_unique<AccountHandlers>(impl->settings, *impl->store, std::move(announcements));
  impl->rankings = std::move(*rankings);
  impl->ranking_handlers =
      std::make_unique<RankingHandlers>(impl->settings, *impl->store, *impl->rankings);
  impl->handlers->SetCourses(std::move(*courses));
  return std::unique_ptr<ApiService>(new ApiService(std::move(impl)));
}

ApiService::ApiService(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
ApiService::~ApiService() = default;

std::shared_ptr<AccountStore> ApiService::Store() const {
  return std::shared_ptr<AccountStore>(impl_, impl_->store.get());
}

void ApiService::MountRankings(httplib::Server& server) {
  using RankingHandler = std::string (RankingHandlers::*)(const ApiCall&);
  const auto route = [impl = impl_](RankingHandler handler) {
    return [impl, handler](const httplib::Request& request, httplib::Response& response) {
      Reply(response, (impl->ranking_handlers.get()->*handler)(ReadCall(request, impl->settings)));
    };
  };
  server.Post("/api/puzzle/save", route(&RankingHandlers::PuzzleSave));
  server.Post("/api/puzzle/rank", route(&RankingHandlers::PuzzleRank));
  server.Post("/teaching/pointRank", route(&RankingHandlers::PointRank));
  server.Post("/teaching/topicRank", route(&RankingHandlers::TopicRank));
  server.Post("/teaching/achievementRank", route(&RankingHandlers::AchievementRank));
  server.Post("/teaching/myTopicRank", route(&RankingHandlers::MyTopicRank));
  server.Post("/teaching/myChapterRank", route(&RankingHandlers::MyChapterRank));
}

void ApiService::Mount(httplib::Server& server) {
  const auto route = [impl = impl_](Handler handler) {
    return [impl, handler](const httplib::Request& request, httplib::Response& response) {
      Reply(response, (impl->handlers.get()->*handler)(ReadCall(request, impl->settings)));
    };
  };
  server.Post("/api/smsCode", route(&AccountHandlers::SmsCode));
  server.Post("/api/login", route(&AccountHandlers::Login));
  server.Post("/api/silentLogin", route(&AccountHandlers::SilentLogin));
  server.Post("/api/edit", route(&AccountHandlers::Edit));
  server.Post("/api/trainingCamp/selectLevel", route(&AccountHandlers::SelectLevel));
  server.Post("/api/trainingRecord/save", route(&AccountHandlers::SaveTrainingRecord));
  server.Get("/api/score", route(&AccountHandlers::Score));
  server.Post("/api/device/adid", route(&AccountHandlers::DeviceReport));
  server.Get("/api/announcement", route(&AccountHandlers::Announcements));
  server.Get("/api/chapter/list", route(&AccountHandlers::ChapterList));
  // The path's part is a field like the query's; ReadCall keeps the first of a name.
  const auto with_path_field = [impl = impl_](Handler handler, std::string name) {
    return [impl, handler, name](const httplib::Request& request, httplib::Response& response) {
      ApiCall call = ReadCall(request, impl->settings);
      call.fields[name] = request.matches[1];
      Reply(response, (impl->handlers.get()->*handler)(call));
    };
  };
  server.Get(R"(/api/question/([^/]+))", with_path_field(&AccountHandlers::Questions, "tag"));
  server.Get(R"(/api/trainingRecord/([^/]+))",
             with_path_field(&AccountHandlers::TrainingRecords, "level"));

  MountRankings(server);

  const std::string icon_folder = impl_->settings.data_folder + "/icons";
  server.Get(R"(/icons/([^/]+))",
             [icon_folder](const httplib::Request& request, httplib::Response& response) {
               ServeIcon(request, response, icon_folder);
             });

  // Bodies beyond this are refused before they are read whole. It is several times the
  // picture limit, so that a picture a little too large still gets the message about its size.
  server.set_payload_max_length(
      std::max<std::size_t>(impl_->settings.icons.max_bytes * 4, 8 << 20));
  Log::Info("api: routes mounted; data in {}", impl_->settings.data_folder);
}

}  // namespace geo
