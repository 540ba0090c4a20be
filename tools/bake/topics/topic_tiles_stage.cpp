// The topic menu's tile pictures, Topics/Tiles/<stem>.jpg (640 × 360): each topic's map or
// diagram, drawn by the course videos' painters from the same borders and relief, whole and
// without a title (the tile has its own).
#include <string_view>

#include "bake/files.h"
#include "bake/pictures/mip_levels.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "bake/videos/diagram_data.h"
#include "bake/videos/diagram_frames.h"
#include "bake/videos/diagram_painters.h"
#include "topics/movies/topic_table.h"

namespace geo::bake {
namespace {

// The diagram of each topic, by its stem.
struct TileDiagram {
  std::string_view stem, diagram;
};

constexpr TileDiagram kDiagrams[] = {
    {"DaZhouDaYang", "oceans"},
    {"JingWeiWang", "globe_grid"},
    {"JiangYu", "china_neighbours"},
    {"DiTuYueDu", "scale"},
    {"ShiJieQiHou", "temperate_climates"},
    {"DiXingDiShi", "steps"},
    {"TieLu", "china_divisions"},
    {"DiQiuYunDong", "revolution"},
    {"DiZiJue", "china_plateaus"},
    {"QiZiJue", "temperature_pattern"},
    {"ShuiZiJue", "china_map"},
    {"TuZiJue", "landforms"},
    {"ZhongGuoQiHou", "climate_factors"},
    {"ZhongDong", "continents"},
    {"DongNanYa", "tropical_climates"},
    {"JiDiDiQu", "zones"},
};

std::string_view DiagramOf(std::string_view stem) {
  for (const TileDiagram& tile : kDiagrams) {
    if (tile.stem == stem) return tile.diagram;
  }
  return {};
}

Result<> BakeTile(const Folders& folders, const std::string& diagram, const std::string& target) {
  const diagram::DiagramData* data = nullptr;
  if (diagram::FindPainter(diagram)) {
    auto loaded = diagram::LoadDiagramData(folders);
    if (!loaded) return Failure{target + ": " + loaded.error()};
    data = *loaded;
  }
  // Built up whole: the last sentence of a long narration has been spoken.
  const Picture frame = FramePicture({.resources = folders.Resource(""),
                                      .diagram = diagram,
                                      .progress = 1,
                                      .beat = 99,
                                      .sentences = 99,
                                      .data = data});
  MakeFolders(ParentFolder(target));
  return WriteJpeg(target, HalfSize(frame), 86);
}

}  // namespace

Stage TopicTilesStage() {
  return {
      .name = "topic tiles",
      .version = 2,
      .phase = 1,  // after the relief maps the China diagrams draw on
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const TopicEntry& topic : TopicTable()) {
          const std::string diagram(DiagramOf(topic.stem));
          if (!DiagramKnown(diagram)) {
            return Failure{std::string(topic.stem) + ": no tile diagram \"" + diagram + "\""};
          }
          const std::string target =
              folders.Resource("Topics/Tiles/" + std::string(topic.stem) + ".jpg");
          std::vector<std::string> inputs = diagram::DiagramDataInputs(folders);
          inputs.push_back(folders.Resource("Textures/Relief/China.jpg"));
          tasks.push_back(
              {.name = std::string(topic.stem),
               .inputs = inputs,
               .outputs = {target},
               .run = [folders, diagram, target] { return BakeTile(folders, diagram, target); }});
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
