#include "app/app_settings.h"

#include <cstdio>

#include "platform/storage/default_folders.h"

namespace geo {

void DeclareAppOptions(Options& options, AppSettings& settings) {
  options.AddString("data-dir", &settings.data_dir, "the persistent-data folder", "DIR");
  options.AddString("api", &settings.api, "base URL of the API server", "URL");
  options.AddString("content", &settings.content, "base URL of the content host", "URL");
  options.AddString("quiz", &settings.quiz, "the quiz server", "HOST[:PORT]");
  options.AddString("size", &settings.size, "the window's size", "WxH");
  options.AddFlag("fullscreen", &settings.fullscreen, "fill the screen");
  options.AddString("camera", &settings.camera, "camera device or video file for AR",
                    "DEVICE_OR_FILE");
  options.AddString("assets", &settings.assets, "the folder of baked content", "DIR");
  options.SetDefaultSettingsFile(DefaultSettingsFile());
}

Result<void> FinishAppSettings(AppSettings& settings) {
  int width = 0, height = 0;
  char extra = 0;
  if (std::sscanf(settings.size.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width < 320 ||
      height < 240 || width > 16384 || height > 16384) {
    return Failure{"--size must be WIDTHxHEIGHT, at least 320x240, such as 1280x720; got \"" +
                   settings.size + "\""};
  }
  settings.width = width;
  settings.height = height;
  return {};
}

std::string DefaultSettingsFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") + "/geocourse/settings.json";
}

}  // namespace geo
