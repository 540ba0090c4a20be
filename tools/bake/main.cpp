/*
 * Runs the whole bake from the command line: parses the options, makes the resource and site
 * folders, runs all the stages and sums up their report. Progress, errors and the summary go to
 * stderr, and the exit status is 2 for bad options, 1 when anything failed, else 0.
 */
#include <chrono>
#include <cstdio>

#include "bake/files.h"
#include "bake/options.h"
#include "bake/runner.h"
#include "bake/stages.h"

int main(int argc, char** argv) {
  using namespace geo::bake;
  auto options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "geocourse-bake: %s\n", options.error().c_str());
    return 2;
  }
  if (options->help) return 0;

  const auto start = std::chrono::steady_clock::now();
  MakeFolders(options->folders.Resource(""));
  MakeFolders(options->folders.Site(""));
  const RunReport report = RunStages(
      AllStages(), options->folders,
      {.jobs = options->jobs, .force = options->force, .print = [](std::string_view line) {
         // A string_view need not end in a zero byte, so its length goes along as the precision.
         std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
       }});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const auto& failure : report.failures) std::fprintf(stderr, "error: %s\n", failure.c_str());
  std::fprintf(stderr, "bake: %d done, %d fresh, %zu failed in %.1f s\n", report.ran,
               report.skipped, report.failures.size(), seconds);
  return report.failures.empty() ? 0 : 1;
}
