
/*
 * Turns vector icons from a package into white square PNG files for the app. The table maps the
 * name the app uses to the package's file name, and the plan makes a task for each entry once it
 * has found the source. BakeIcon then reads the SVG, replaces its colour keyword, rasterises it
 * and writes the result.
 */
#include <array>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/pictures/svg_picture.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr int kSize = 96;  // pixels; the 2-unit stroke on a 24-unit grid comes out 8 px wide

struct Icon {
  const char* name;    // Resources/Icons/<name>.png, the name the app asks for
  const char* source;  // lucide-static/icons/<source>.svg
};

// The two names differ only where the package calls an icon something else: "help-circle" reads
// circle-help.svg and writes help-circle.png. Changing a first name changes the file the app has
// to ask for.
constexpr std::array kIcons = {
    Icon{"arrow-left", "arrow-left"},
    Icon{"chevron-left", "chevron-left"},
    Icon{"chevron-right", "chevron-right"},
    Icon{"x", "x"},
    Icon{"bell", "bell"},
    Icon{"rotate-ccw", "rotate-ccw"},
    Icon{"play", "play"},
    Icon{"pause", "pause"},
    Icon{"volume-2", "volume-2"},
    Icon{"volume-x", "volume-x"},
    Icon{"settings", "settings"},
    Icon{"user", "user"},
    Icon{"log-out", "log-out"},
    Icon{"house", "house"},
    Icon{"search", "search"},
    Icon{"check", "check"},
    Icon{"info", "info"},
    Icon{"lock", "lock"},
    Icon{"globe", "globe"},
    Icon{"map", "map"},
    Icon{"layers", "layers"},
    Icon{"grid-3x3", "grid-3x3"},
    Icon{"sun", "sun"},
    Icon{"moon", "moon"},
    Icon{"orbit", "orbit"},
    Icon{"star", "star"},
    Icon{"trophy", "trophy"},
    Icon{"clock", "clock"},
    Icon{"image", "image"},
    Icon{"sparkles", "sparkles"},
    Icon{"smartphone", "smartphone"},
    Icon{"message-square-more", "message-square-more"},
    Icon{"shield-check", "shield-check"},
    Icon{"users", "users"},
    Icon{"camera", "camera"},
    Icon{"signal", "signal"},  // the quiz's latency label
    // Renamed in the package: the question mark in a circle.
    Icon{"help-circle", "circle-help"},
    Icon{"chevron-down", "chevron-down"},
    Icon{"volume-2", "volume-2"},
    Icon{"download", "download"},
    Icon{"book-open", "book-open"},
    Icon{"lightbulb", "lightbulb"},
};

// Follows the package's name for the icon, not the app's.
std::string SourcePath(const Folders& folders, const Icon& icon) {
  return folders.Package(std::string("lucide-static/icons/") + icon.source + ".svg");
}

Result<> BakeIcon(const std::string& source, const std::string& target) {
  auto svg = ReadFile(source);
  if (!svg) return Failure{svg.error()};
  // The icons draw in "currentColor": white, so that the app can tint them.
  for (size_t at; (at = svg->find("currentColor")) != std::string::npos;) {
    // 12 is the length of "currentColor". The search restarts from the beginning each time, and it
    // ends because the replacement does not contain the word.
    svg->replace(at, 12, "#FFFFFF");
  }
  auto picture = RasteriseSvg(*svg, source, kSize, kSize);
  // A failure to read or rasterise returns before anything is written to the target.
  if (!picture) return Failure{picture.error()};
  return WritePng(target, *picture);
}

}  // namespace

Stage IconsStage() {
  return {
      .name = "icons",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const auto& icon : kIcons) {
          const std::string source = SourcePath(folders, icon);
          // Checked while planning, so a wrong or renamed source fails the whole stage with the
          // path in the message, before any icon of it is drawn.
          if (!FileExists(source)) return Failure{source + ": no such icon"};
          const std::string target = folders.Resource(std::string("Icons/") + icon.name + ".png");
          // The task carries its own copies of both paths, since these locals end with each turn
          // of the loop.
          tasks.push_back({
              .name = icon.name,
              .inputs = {source},
              .outputs = {target},
              .run = [source, target] { return BakeIcon(source, target); },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
