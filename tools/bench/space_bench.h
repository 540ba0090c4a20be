#pragma once

#include <functional>
#include <string>

namespace geo {

class Input;
class World;

// What the benchmark's screens share with this part of it.
struct SpaceBenchHooks {
  std::function<void()> frame;
  std::function<double(int frames, const std::function<void(int)>& input)> screen;  // median ms
  std::function<void(const char* label, double ms, const char* target)> row;
  std::function<void(const char* control, float then_wait)> press;
  std::function<void(float seconds)> wait;
  std::function<void(const std::string& where)> memory;
};

// Plate motion, the satellites (a finger held on a spacecraft among them) and the earth in
// space, each opened from the globe's expand menu, which must be on its main menu.
void BenchSpaceModules(World& world, Input& input, const SpaceBenchHooks& hooks);

}  // namespace geo
