#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace geo {

// How a topic is drawn on the relief: a region outlined and glowing, a mountain chain drawn
// along its crest, a river traced from its source, or a few places marked.
enum class TopicShape { Region, Chain, River, Places };

// One topic of a relief map's menu. Places are longitude and latitude in degrees; a region is
// an ellipse about its first point with the second's radii unless it lists its outline.
struct MapTopic {
  const char* name;   // the content object's name and the info item's
  const char* label;  // on its menu button and on the map
  TopicShape shape;
  std::vector<Vec2> points;
  bool ellipse = false;
};

struct TopicGroup {
  const char* title;  // the first-level button and the info panel's heading
  std::vector<MapTopic> topics;
};

// The menus of the two maps. China's expand menu holds the four areas, the five great
// mountains and the records; the world's the plate structure.
const std::vector<TopicGroup>& ChinaTeachGroups();
const std::vector<MapTopic>& ChinaExpandTopics();
// The four areas in the order of their buttons: 北方, 南方, 西北, 青藏.
const std::vector<MapTopic>& ChinaFourAreas();
const std::vector<TopicGroup>& WorldTeachGroups();
const std::vector<MapTopic>& WorldExpandTopics();

// A name on the map at a longitude and latitude (degrees), chosen so that no two collide in
// the maps' first view.
struct MapPlace {
  const char* name;
  Vec2 at;
};
const std::vector<MapPlace>& ChinaLabels();
const std::vector<MapPlace>& WorldLabels();

// A region's outline: its listed points, or 48 points round its ellipse.
std::vector<Vec2> OutlineOf(const MapTopic& topic);

}  // namespace geo
