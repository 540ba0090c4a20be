#pragma once

// The parts of the server each add their routes to the one HTTP server. Handlers run on the
// server's worker threads, so a part guards what its handlers share.
namespace httplib {
class Server;
}

namespace geo {

struct ServerOptions;

// The account and course API (api/).
void MountApi(httplib::Server& server, const ServerOptions& options);

// The content host (content/): every GET and HEAD that no other part answers is a file of the
// site folder. Mounted last, since it answers every path.
void MountContent(httplib::Server& server, const ServerOptions& options);

}  // namespace geo
