// Pictures for the relief maps' info panels, Info/ChineseMap/<topic>/1.png and
// Info/WorldMap/<topic>/1.png: the colour relief around the topic (800 × 450), with its
// outline, crest line, river or places in the accent colour, from the very points the maps
// draw.
#include <algorithm>
#include <cmath>

#include "bake/files.h"
#include "bake/globe/system_data.h"
#include "bake/maps/earth_heights.h"
#include "bake/maps/map_painter.h"
#include "bake/stages.h"
#include "models/maps/map_topics.h"

namespace geo::bake {
namespace {

constexpr int kWidth = 800, kHeight = 450;
constexpr float kAspect = static_cast<float>(kWidth) / kHeight;
constexpr float kLeastSpan = 10;  // degrees of latitude: a range shows its setting, and the land model its grain no more
constexpr Color kAccent = Color::Hex(0xFFC43D), kShadow = Color::Hex(0x0A1630);

std::vector<LonLat> Places(const MapTopic& topic) {
  std::vector<LonLat> places;
  const auto points = topic.shape == TopicShape::Region ? OutlineOf(topic) : topic.points;
  for (const Vec2& p : points) places.push_back({p.x, p.y});
  return places;
}

// The topic's bounds with a margin, widened to the picture's shape: degrees of longitude
// shrink with the cosine of the latitude, so the picture is not stretched.
LonLatBox WindowOf(const std::vector<LonLat>& places) {
  LonLatBox box;
  for (const LonLat& p : places) box.Add(p);
  const float mid_lat = (box.min_lat + box.max_lat) / 2;
  const float squeeze = std::max(0.2f, std::cos(mid_lat * 3.14159265f / 180));
  float lat_span = std::max({(box.max_lat - box.min_lat) * 1.3f, kLeastSpan,
                             (box.max_lon - box.min_lon) * 1.3f * squeeze / kAspect});
  lat_span = std::min(lat_span, 170.f);
  const float lon_span = std::min(lat_span * kAspect / squeeze, 360.f);
  const float mid_lon = (box.min_lon + box.max_lon) / 2;
  const float low = std::clamp(mid_lat - lat_span / 2, -90.f, 90 - lat_span);
  return {mid_lon - lon_span / 2, low, mid_lon + lon_span / 2, low + lat_span};
}

void DrawTopic(MapPainter& painter, const MapTopic& topic, const std::vector<LonLat>& places) {
  const float width = 4;
  switch (topic.shape) {
    case TopicShape::Region: {
      Shape shape;
      shape.polygons.push_back({{places}});
      painter.StrokeShape(shape, {.width = width + 3, .color = kShadow});
      painter.StrokeShape(shape, {.width = width, .color = kAccent});
      break;
    }
    case TopicShape::Chain:
    case TopicShape::River:
      painter.StrokeLine(places, {.width = width + 3, .color = kShadow});
      painter.StrokeLine(places, {.width = width, .color = kAccent});
      break;
    case TopicShape::Places:
      for (const LonLat& p : places) {
        const Vec2 at = painter.projection().Project(p);
        painter.StrokeRect(at.x - 10, at.y - 10, 20, 20, {.width = width, .color = kAccent});
      }
      break;
  }
}

Result<> BakeTopic(const MapTopic& topic, const std::string& target) {
  const auto places = Places(topic);
  if (places.empty()) return Failure{std::string(topic.name) + ": no points"};
  const LonLatBox window = WindowOf(places);
  // The land model's level 3 is 2 arc-minutes: finer than a pixel for the smallest window.
  const int level = window.max_lat - window.min_lat > 40 ? 2 : 3;
  auto land = ReadSrtmHeights(kSrtmFolder, {.level = level, .window = window});
  if (!land) return Failure{land.error()};
  auto sea = ReadEtopo5Heights(kEtopo5);
  if (!sea) return Failure{sea.error()};
  const HeightField heights = CombineEarthHeights(*land, *sea, window, kWidth, kHeight);
  MapPainter painter(kWidth, kHeight, MapProjection::Equirectangular(window, kWidth, kHeight));
  painter.PaintRelief(heights);
  DrawTopic(painter, topic, places);
  MakeFolders(ParentFolder(target));
  return painter.SavePng(target);
}

struct TopicMap {
  const char* folder;  // under Info/, as the maps' info loader reads it
  std::vector<const MapTopic*> topics;
};

std::vector<TopicMap> Maps() {
  TopicMap china{"ChineseMap", {}}, world{"WorldMap", {}};
  for (const TopicGroup& group : ChinaTeachGroups()) {
    for (const MapTopic& topic : group.topics) china.topics.push_back(&topic);
  }
  for (const MapTopic& topic : ChinaExpandTopics()) china.topics.push_back(&topic);
  for (const MapTopic& topic : ChinaFourAreas()) china.topics.push_back(&topic);
  for (const TopicGroup& group : WorldTeachGroups()) {
    for (const MapTopic& topic : group.topics) world.topics.push_back(&topic);
  }
  for (const MapTopic& topic : WorldExpandTopics()) world.topics.push_back(&topic);
  return {china, world};
}

}  // namespace

Stage TopicPicturesStage() {
  return {
      .name = "topic pictures",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        for (const TopicMap& map : Maps()) {
          for (const MapTopic* topic : map.topics) {
            // A heading such as the four areas' button has no place of its own to draw.
            if (topic->points.empty()) continue;
            const std::string name = std::string(map.folder) + "/" + topic->name;
            const std::string target = folders.Part("Info/" + name + "/1.png");
            // A topic listed twice (a menu and an area button) is drawn once.
            if (std::any_of(tasks.begin(), tasks.end(),
                            [&](const Task& task) { return task.name == name; })) {
              continue;
            }
            tasks.push_back(
                {.name = name, .inputs = {kEtopo5}, .outputs = {target}, .run = [topic, target] {
                   return BakeTopic(*topic, target);
                 }});
          }
        }
        return tasks;
      },
  };
}

}  // namespace geo::bake
