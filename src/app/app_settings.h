#pragma once

#include <string>

#include "platform/base/options.h"
#include "platform/base/result.h"

namespace geo {

// The app's options, from the command line and the settings file.
struct AppSettings {
  std::string data_dir;  // the persistent-data folder itself; empty: the desktop's usual place
  std::string api;       // base URL of the API
  std::string content;   // base URL of the content host
  std::string quiz;      // HOST[:PORT] of the quiz server
  std::string size = "1280x720";  // the window's size in screen points, WxH
  bool fullscreen = false;
  std::string camera;  // a camera device, a video or a picture for the AR scenes
  std::string assets;  // the streaming-assets folder; empty: "assets" beside the program

  int width = 1280, height = 720;  // read from size
  std::string quiz_host;           // read from quiz; empty: the build's own
  int quiz_port = 0;               // read from quiz; 0: the build's own
  int seed = 0;  // of the world's random numbers, before the first scene; 0: the usual one
};

// Declares the app's options on the parser; the driver adds its own beside them.
void DeclareAppOptions(Options& options, AppSettings& settings);
// Checks what the parser filled in: the size must read WxH with sensible numbers, the quiz
// server HOST or HOST:PORT with a port from 1 to 65535.
Result<void> FinishAppSettings(AppSettings& settings);
// The settings file read when --settings is not given: $XDG_CONFIG_HOME/geocourse/settings.json.
std::string DefaultSettingsFile();

}  // namespace geo
