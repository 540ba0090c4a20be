// geocourse: the geography course in a window.
#include <iostream>

#include "app/app.h"

int main(int argc, char** argv) {
  geo::AppSettings settings;
  geo::Options options("geocourse", "An interactive geography course for school pupils.");
  geo::DeclareAppOptions(options, settings);
  const auto parsed = options.Parse(argc, argv);
  // A failed parse and a request to exit both stop here, before the app is opened.
  if (!parsed || *parsed == geo::Parsed::Exit) return geo::ExitCodeOf(parsed);
  // Works on the parsed values, so it must follow Parse. Bad settings exit with 2, an app that
  // cannot open with 1.
  if (auto finished = geo::FinishAppSettings(settings); !finished) {
    std::cerr << "geocourse: " << finished.error() << "\n";
    return 2;
  }
  auto app = geo::App::Open(settings, geo::AppMode::Window);
  if (!app) {
    std::cerr << "geocourse: " << app.error() << "\n";
    return 1;
  }
  return (*app)->Run();
}
