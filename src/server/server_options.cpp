/*
 * Reads the server's flags and works out its two folders. Parsing leaves a folder that was not
 * named empty; SiteFolder and DataFolder supply the default when called.
 */
#include "server/server_options.h"

#include <filesystem>
#include <system_error>

namespace geo {

Result<Parsed> ParseServerOptions(int argc, const char* const* argv, ServerOptions& options) {
  Options parser("geocourse-server", "Serves the API, the content host and the quiz rooms.");
  parser.AddString(
      "data-dir", &options.data_dir,
      "folder of the server's stored records (default: server-data/ beside the program)", "DIR");
  parser.AddString("site", &options.site,
                   "folder the content host serves (default: site/ beside "
                   "the program)",
                   "DIR");
  parser.AddString("listen", &options.listen, "address to listen on", "ADDRESS");
  parser.AddInt("port", &options.port, "port of the API and the content host (0: any free port)");
  parser.AddInt("quiz-port", &options.quiz_port, "port of the quiz rooms");
  auto parsed = parser.Parse(argc, argv);
  // A failed parse and --help both leave here, before the port checks.
  if (!parsed || *parsed == Parsed::Exit) return parsed;
  if (options.port < 0 || options.port > 65535) return Failure{"--port must be 0 to 65535"};
  if (options.quiz_port < 0 || options.quiz_port > 65535) {
    return Failure{"--quiz-port must be 0 to 65535"};
  }
  return parsed;
}

namespace {

// /proc/self/exe is Linux's link to the running program, so the folder does not depend on where
// the server was started: /opt/geo/geocourse-server gives /opt/geo/site.
std::string BesideTheProgram(const std::string& name) {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the link the bare name is used, which is relative to the working directory.
  if (error) return name;
  return (program.parent_path() / name).string();
}

}  // namespace

std::string SiteFolder(const ServerOptions& options) {
  return options.site.empty() ? BesideTheProgram("site") : options.site;
}

std::string DataFolder(const ServerOptions& options) {
  return options.data_dir.empty() ? BesideTheProgram("server-data") : options.data_dir;
}

}  // namespace geo
