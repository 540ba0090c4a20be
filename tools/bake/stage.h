#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace geo::bake {

// Where the bake reads and writes, without trailing slashes.
struct Folders {
  std::string packages = "build/packages";  // data packages, each as <npm name>/
  std::string content = "content";          // what people write
  std::string out = "build";                // gets assets/ and site/

  std::string Package(const std::string& path) const { return packages + "/" + path; }
  std::string Content(const std::string& path) const { return content + "/" + path; }
  // A resource by its path with extension, as "Textures/Earth/Day.jpg".
  std::string Resource(const std::string& path) const { return out + "/assets/Resources/" + path; }
  std::string Site(const std::string& path) const { return out + "/site/" + path; }
};

// One unit of work. It runs again only when an input's size or time, the stage's version or
// an output's presence has changed.
struct Task {
  std::string name;                  // unique within its stage, as "Day" or "Text/Guide.json"
  std::vector<std::string> inputs;   // files
  std::vector<std::string> outputs;  // files
  std::function<Result<>()> run;     // writes the outputs, or names what is wrong and where
};

// A step of the bake. `plan` is quick: it lists files and may read small ones to learn the
// outputs' names, while the work happens in the tasks.
struct Stage {
  std::string name;  // as the progress lines show it, "earth textures"
  int version = 1;   // raise it when the stage's output changes for the same inputs
  // Stages of a later phase are planned and run once every earlier phase has finished, so that
  // a stage can pack what others made.
  int phase = 0;
  std::function<Result<std::vector<Task>>(const Folders&)> plan;
};

}  // namespace geo::bake
