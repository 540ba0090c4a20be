// The info panels' item bundles, AssetBundles/Android/<model>/<item>: the item's pictures
// (Info/<Model>/<item>/1.png, 2.png, … as the picture stages made them) in page order, then its
// narration (Audios/Speech/<prefix><item>.ogg) last, as the panels' loader reads them.
#include <algorithm>
#include <map>

#include "bake/bundle_writer.h"
#include "bake/files.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

struct InfoModel {
  const char* pictures;  // the folder under Info/
  const char* bundles;   // the folder under AssetBundles/Android/
  const char* speech;    // before the item's name in its narration's file
};

constexpr InfoModel kModels[] = {
    {"Globe", "globe", "globe_"},
    {"ChineseMap", "chinesemap", "chinese_map_"},
    {"WorldMap", "worldmap", "world_map_"},
};

// "3.png" → 3; 0 for anything that is not a numbered page.
int PageNumber(const std::string& file) {
  if (!file.ends_with(".png")) return 0;
  const std::string stem = file.substr(0, file.size() - 4);
  if (stem.empty() || !std::all_of(stem.begin(), stem.end(), ::isdigit)) return 0;
  return std::stoi(stem);
}

// Each item's pages in order, by item name.
std::map<std::string, std::vector<std::string>> ItemPages(const std::string& folder) {
  std::map<std::string, std::map<int, std::string>> numbered;
  for (const std::string& file : ListFiles(folder)) {
    const size_t slash = file.find('/');
    if (slash == std::string::npos || file.find('/', slash + 1) != std::string::npos) continue;
    const int number = PageNumber(file.substr(slash + 1));
    if (number > 0) numbered[file.substr(0, slash)][number] = folder + "/" + file;
  }
  std::map<std::string, std::vector<std::string>> items;
  for (auto& [item, pages] : numbered) {
    for (auto& [number, path] : pages) items[item].push_back(path);
  }
  return items;
}

Result<> PackItem(const std::string& folder, const std::string& name,
                  const std::vector<std::string>& inputs) {
  std::vector<BundleAsset> assets;
  for (const std::string& path : inputs) {
    auto bytes = ReadFile(path);
    if (!bytes) return Failure{bytes.error()};
    const size_t slash = path.rfind('/');
    assets.push_back({path.substr(slash + 1), std::move(*bytes)});
  }
  auto written = WriteBundle(folder, name, assets);
  if (!written) return Failure{written.error()};
  return {};
}

}  // namespace

Stage InfoBundlesStage() {
  return {
      .name = "info bundles",
      .version = 1,
      .phase = 1,  // after the pictures and the speech
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        const std::string root = folders.out + "/assets/AssetBundles/Android";
        for (const InfoModel& model : kModels) {
          const std::string folder = root + "/" + model.bundles;
          for (auto& [item, pages] :
               ItemPages(folders.Resource(std::string("Info/") + model.pictures))) {
            std::vector<std::string> inputs = pages;
            const std::string voice =
                folders.Resource(std::string("Audios/Speech/") + model.speech + item + ".ogg");
            if (FileExists(voice)) inputs.push_back(voice);
            tasks.push_back(
                {.name = std::string(model.bundles) + "/" + item,
                 .inputs = inputs,
                 .outputs = {folder + "/" + item},
                 .run = [folder, name = item, inputs] { return PackItem(folder, name, inputs); }});
          }
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
