#pragma once

#include <functional>
#include <string>
#include <vector>

namespace geo {

class Object;
class World;

// One of the sixteen special topics: its number, the video's name (the key of everything: the
// cache file "/data/<stem>.mp4", the template "JiaoFu/<stem>"), its title, and what each pause
// point shows, in order.
struct TopicEffect {
  std::string prompt;  // the menu's heading while this effect shows
  std::function<void(Object& content)> build;
};
struct SpecialTopic {
  int type;
  std::string stem;
  std::string title;
  std::vector<TopicEffect> effects;
};
const std::vector<SpecialTopic>& SpecialTopics();

// The topic's template: the player over the whole screen with its menu and effects.
void BuildTopicTemplate(Object& root, const SpecialTopic& topic);

// The sixteen "JiaoFu/<stem>" templates and the scenes "SimpleDrawWorld" and "PlaneToSphere".
void RegisterTopicTemplates(World& world);

}  // namespace geo
