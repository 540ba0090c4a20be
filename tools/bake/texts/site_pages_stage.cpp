/*
 * Copies each file under the content's site folder to the site output byte for byte, with one task
 * a file, so that an edited page bakes only itself again.
 */
#include "bake/files.h"
#include "bake/stages.h"

namespace geo::bake {

// The content host's own pages (help, agreement, privacy, log-off), as they are written.
Stage SitePagesStage() {
  return {
      .name = "site pages",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        const std::string root = folders.Content("site");
        for (const auto& relative : ListFiles(root)) {
          const std::string source = root + "/" + relative;
          // The path below the root is kept: with the default folders, content/site/a/b.html goes
          // to build/site/a/b.html.
          const std::string target = folders.Site(relative);
          tasks.push_back({
              .name = relative,
              .inputs = {source},
              .outputs = {target},
              .run = [source, target]() -> Result<> {
                auto bytes = ReadFile(source);
                if (!bytes) return Failure{bytes.error()};
                return WriteFile(target, *bytes);
              },
          });
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
