#pragma once

#include <span>
#include <string_view>

// The sixteen special topics: one video each, its template "JiaoFu/<stem>", its tile in the
// topic menu, its line in the movie list, and the seconds at which the player stops the video
// for an exercise. The app and the bake both read this one table.
namespace geo {

enum class TopicGrade { World, China };

// A second of a topic's video at which the player stops and shows one effect.
struct PausePoint {
  int second;  // whole seconds of the position
  int effect;  // index into the player's effects
};

inline constexpr int kTopicCount = 16;

struct TopicEntry {
  int type;                  // the topic number, 0–15, as the player's pause table counts
  std::string_view stem;     // the video's name, the cache file's stem and the template's name
  std::string_view cname;    // the title shown on the tile
  std::string_view caption;  // a second line under the title
  TopicGrade grade;
  std::span<const PausePoint> pauses;  // in rising order, the order the player tests them
};

std::span<const TopicEntry> TopicTable();
// The topic numbered `type`, or null for any other number.
const TopicEntry* TopicOfType(int type);
// The grade's topics in the order of the carousel.
std::span<const TopicEntry* const> TopicsOf(TopicGrade grade);
const TopicEntry* FindTopic(std::string_view stem);
// "World" or "China", as the movie list and the menu's grade name them.
std::string_view GradeName(TopicGrade grade);

}  // namespace geo
