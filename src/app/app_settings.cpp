/*
 * Declares the app's options, then checks and splits the size and the quiz server.
 * DeclareAppOptions ties each option to a field of AppSettings; FinishAppSettings must run after
 * those fields are filled, because it derives width, height, quiz_host and quiz_port from them. A
 * bad text comes back as a Failure that quotes it.
 */
#include "app/app_settings.h"

#include <cstdio>

#include "platform/storage/default_folders.h"

namespace geo {
namespace {

// "HOST" or "HOST:PORT"; an IPv6 address goes in brackets, "[::1]:2022".
Result<void> ReadQuizServer(AppSettings& settings) {
  if (settings.quiz.empty()) return {};
  const auto bad = [&] {
    return Failure{"--quiz must be HOST or HOST:PORT with a port from 1 to 65535; got \"" +
                   settings.quiz + "\""};
  };
  std::string host = settings.quiz, port;
  bool has_port = false;
  if (host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string::npos) return bad();
    // For "[::1]:2022" the bracket closes at index 4, the colon is at 5 and the port starts at 6.
    // "[::1]" ends at the bracket and has no port.
    if (close + 1 < host.size()) {
      if (host[close + 1] != ':') return bad();
      has_port = true;
      port = host.substr(close + 2);
    }
    host = host.substr(1, close - 1);
  } else if (const auto colon = host.find(':'); colon != std::string::npos) {
    has_port = true;
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  // An IPv6 address without brackets is refused: "::1" is cut at its first colon, which leaves an
  // empty host.
  if (host.empty() || host.find_first_of(" \t/") != std::string::npos) return bad();
  int number = 0;
  if (has_port) {
    // At most five digits reach stoi, so it can't overflow; 99999 is then refused by the range
    // check.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos)
      return bad();
    number = std::stoi(port);
    if (number < 1 || number > 65535) {
      return bad();
    }
  }
  // Written only after the checks have passed. A port of 0 means none was given, and App::Start
  // then keeps the one in Settings().
  settings.quiz_host = host;
  settings.quiz_port = number;
  return {};
}

}  // namespace

void DeclareAppOptions(Options& options, AppSettings& settings) {
  options.AddString("data-dir", &settings.data_dir, "the persistent-data folder", "DIR");
  options.AddString("api", &settings.api, "base URL of the API server", "URL");
  options.AddString("content", &settings.content, "base URL of the content host", "URL");
  options.AddString("quiz", &settings.quiz, "the quiz server", "HOST[:PORT]");
  options.AddString("size", &settings.size, "the window's size", "WxH");
  options.AddFlag("fullscreen", &settings.fullscreen, "fill the screen");
  options.AddString("camera", &settings.camera, "camera device, video or picture for AR",
                    "DEVICE_OR_FILE");
  options.AddString("assets", &settings.assets, "the folder of baked content", "DIR");
  options.SetDefaultSettingsFile(DefaultSettingsFile());
}

Result<void> FinishAppSettings(AppSettings& settings) {
  int width = 0, height = 0;
  char extra = 0;
  // The last %c catches leftovers: "1280x720" reads two values, while "1280x720p" reads three and
  // is refused.
  if (std::sscanf(settings.size.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width < 320 ||
      height < 240 || width > 16384 || height > 16384) {
    return Failure{"--size must be WIDTHxHEIGHT, at least 320x240, such as 1280x720; got \"" +
                   settings.size + "\""};
  }
  settings.width = width;
  settings.height = height;
  return ReadQuizServer(settings);
}

std::string DefaultSettingsFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") + "/geocourse/settings.json";
}

}  // namespace geo
