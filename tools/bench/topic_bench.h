#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

// The special topics' screens: the player on a cached video with an effect panned, the
// draw-on-map scene while a stroke of thousands of points grows, and the plane-to-sphere
// scene while the map folds. `video` is a baked video to put in the cache for the run (none:
// the player rows are left out); frame and open as for the puzzles.
void BenchTopics(World& world, double reference, const std::string& video,
                 const std::function<double(const std::function<void()>&)>& frame,
                 const std::function<double(const std::string&)>& open);

}  // namespace geo
