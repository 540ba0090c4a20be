// geocourse-drive: the real app without a window, driven by one command a line on standard
// input and answering each with one line of JSON. The log goes to standard error.
#include <iostream>
#include <string>

#include "app/app.h"
#include "drive/driver.h"
#include "platform/motion/clock.h"
#include "platform/scene/world.h"

int main(int argc, char** argv) {
  geo::AppSettings settings;
  bool real_time = false;
  geo::Options options("geocourse-drive",
                       "Runs the course offscreen, driven by commands on standard input.");
  geo::DeclareAppOptions(options, settings);
  options.AddInt("seed", &settings.seed, "seed of the random numbers, before the first scene");
  options.AddFlag("real-time", &real_time, "step at the real speed instead of as fast as it can");
  const auto parsed = options.Parse(argc, argv);
  if (!parsed || *parsed == geo::Parsed::Exit) return geo::ExitCodeOf(parsed);
  if (auto finished = geo::FinishAppSettings(settings); !finished) {
    std::cerr << "geocourse-drive: " << finished.error() << "\n";
    return 2;
  }
  auto app = geo::App::Open(settings, geo::AppMode::Headless);
  if (!app) {
    std::cerr << "geocourse-drive: " << app.error() << "\n";
    return 1;
  }
  geo::Driver driver(**app, real_time);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    std::cout << driver.Execute(line) << std::endl;
    if ((*app)->world().quitRequested()) break;
  }
  return 0;
}
