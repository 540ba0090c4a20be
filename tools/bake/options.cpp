/*
 * Turns the command line into an Options value: CLI11 writes straight into the fields bound below,
 * so an option that is not given keeps its default.
 */
#include "bake/options.h"

#include <CLI/CLI.hpp>

namespace geo::bake {

Result<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App app(
      "Turns content/ and the data packages into the app's assets and the content "
      "host's site.",
      "geocourse-bake");
  app.add_option("--packages", options.folders.packages, "data packages, each as <npm name>/")
      ->capture_default_str();
  app.add_option("--content", options.folders.content, "what people write")->capture_default_str();
  app.add_option("--out", options.folders.out, "gets assets/ and site/")->capture_default_str();
  // The range applies to a given value only; without the option, jobs stays 0.
  app.add_option("--jobs", options.jobs, "worker threads (default: one for each core)")
      ->check(CLI::Range(1, 256));
  app.add_flag("--force", options.force, "bake everything, fresh or not");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it has to be caught first, or asking for help would
    // end as a failure.
    std::fputs(app.help().c_str(), stdout);
    options.help = true;
  } catch (const CLI::ParseError& error) {
    return Failure{error.what()};
  }
  return options;
}

}  // namespace geo::bake
