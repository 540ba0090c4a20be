#pragma once

// The parts of the server each add their routes to the one HTTP server. Handlers run on the
// server's worker threads, so a part guards what its handlers share.
#include <memory>

#include "platform/base/result.h"

namespace httplib {
class Server;
}

namespace geo {

struct ServerOptions;

class AccountStore;

// The account and course API (api/). Gives its account store, which the quiz rooms share; fails
// when the store cannot be opened.
Result<std::shared_ptr<AccountStore>> MountApi(httplib::Server& server,
                                               const ServerOptions& options);

// The content host (content/): every GET and HEAD that no other part answers is a file of the
// site folder. Mounted last, since it answers every path.
void MountContent(httplib::Server& server, const ServerOptions& options);

}  // namespace geo
