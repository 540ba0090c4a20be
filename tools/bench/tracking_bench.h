#pragma once

#include <functional>
#include <string>

namespace geo {

// The AR kit's detection and tracking on made-up 640 x 480 camera frames (printed pictures at
// tilts up to 45°, over clutter, with blur and noise), beside the reference frame in ms.
// Prints how soon each target is found, how far its corners stray while tracked, targets taken
// for others, and the cost of one frame while tracking and while searching.
void BenchTracking(double reference);

class World;
// A screen of the app's AR kit on the baked camera film (`ar/sample.mp4` beside the program):
// the camera picture behind the scene and a box on the tracked globe page. Times its frames
// (`frame` steps and draws one and gives its ms; `open` loads a scene and gives its ms).
void BenchArScreen(World& world, double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open);

// The app's own scene "AR" on the baked camera film, as a pupil opens it: how long it takes to
// open, its frames once the globe page is found and its content stands on it, and the memory
// it holds. The film is the camera for this run only.
// The AR scene with the latitude/longitude-net lesson on its card, the card held before the
// camera as a still picture: opening the scene, the lesson idle and its animation playing.
void BenchArLesson(double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open);
void BenchArScene(double reference, const std::function<double()>& frame,
                  const std::function<double(const std::string&)>& open);

}  // namespace geo
