#pragma once

// The parts of the server each add their routes to the one HTTP server. Handlers run on the
// server's worker threads, so a part guards what its handlers share.
#include "platform/base/result.h"

namespace httplib {
class Server;
}

namespace geo {

struct ServerOptions;

// The account and course API (api/). Fails when its store cannot be opened.
Result<void> MountApi(httplib::Server& server, const ServerOptions& options);

// The content host (content/): every GET and HEAD that no other part answers is a file of the
// site folder. Mounted last, since it answers every path.
void MountContent(httplib::Server& server, const ServerOptions& options);

}  // namespace geo
