#pragma once

#include <string>

#include "platform/base/options.h"
#include "platform/base/result.h"

namespace geo {

// How geocourse-server runs: where it keeps its data, what it serves, where it listens.
struct ServerOptions {
  std::string data_dir;              // the stored records; empty: "server-data" beside the program
  std::string site;                  // the content host's folder; empty: "site" beside the program
  std::string listen = "127.0.0.1";  // the address to bind; loopback unless asked otherwise
  int port = 8080;                   // the API and the content host; 0 picks a free port
  int quiz_port = 2022;              // the quiz rooms (TCP)
};

// Reads the command line into `options`. Parsed::Exit after --help; a bad option is a failure of
// one line.
Result<Parsed> ParseServerOptions(int argc, const char* const* argv, ServerOptions& options);

// The site folder the options name, or the one beside the running program.
std::string SiteFolder(const ServerOptions& options);
// The data folder the options name, or the one beside the running program.
std::string DataFolder(const ServerOptions& options);

}  // namespace geo
