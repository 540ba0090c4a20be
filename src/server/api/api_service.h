#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "server/api/icon_upload.h"

namespace httplib {
class Server;
}

// The account API that the app's client speaks: SMS codes, phone and silent login, the profile
// with its picture, the level, the training score, device reports and announcements. Every
// reply is HTTP 200 with the envelope {"code", "msg", "data"}; code 0 is success (see
// docs/architecture.md for the others). Nothing it logs holds a token or a code.
//
//   auto api = ApiService::Open({.data_folder = "data", .announcements =
//   "site/notices/list.json"}); if (!api) ...;
//   (*api)->Mount(server);  // before server.listen(); the routes share the service's state
namespace geo {

class AccountStore;

struct ApiSettings {
  std::string data_folder;    // holds api.db and icons/; made when missing
  std::string announcements;  // the announcements file; none are served when it is empty
  std::string courses;        // the course quiz's chapter files; no courses when it is empty
  // Where replies point pictures when the request names no usable Host, as "http://127.0.0.1:8080".
  std::string fallback_base = "http://127.0.0.1";

  int code_lifetime = 300;                     // seconds an SMS code stays valid
  int code_tries = 5;                          // wrong codes allowed before the code is void
  int code_interval = 60;                      // seconds before the same phone may get another code
  std::int64_t session_idle = 30 * 24 * 3600;  // seconds a token may go unused
  IconLimits icons;

  // Unix seconds; the system clock when empty. Tests step it.
  std::function<std::int64_t()> clock;
  // Where the SMS codes go, one line each, in place of a message to the phone; standard output
  // when empty.
  std::function<void(std::string_view)> sms_console;
};

class ApiService {
 public:
  static Result<std::unique_ptr<ApiService>> Open(ApiSettings settings);
  ~ApiService();
  ApiService(const ApiService&) = delete;
  ApiService& operator=(const ApiService&) = delete;

  // Adds the routes under /api/ and the uploaded pictures under /icons/. They hold the store
  // and settings, so the server may outlive this object.
  void Mount(httplib::Server& server);
  // The account store, for the quiz rooms; it keeps the service's state alive.
  std::shared_ptr<AccountStore> Store() const;

  struct Impl;

 private:
  explicit ApiService(std::shared_ptr<Impl> impl);
  // The puzzle rankings under /api/puzzle/ and the teaching lists under /teaching/.
  void MountRankings(httplib::Server& server);
  std::shared_ptr<Impl> impl_;
};

}  // namespace geo
