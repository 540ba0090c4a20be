#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

struct VideoTimes {
  double medianFrame = 0;         // ms, while a 720p video plays on a full-screen image
  double medianPictureFrame = 0;  // ms, the frames among them that show a new picture
  double longestFrame = 0;        // ms, the same: a frame that uploads a new picture
  long shown = 0;                 // pictures shown while it played
  long dropped = 0;               // pictures that came too late to show
  double longestSeek = 0;  // ms from a seek to its picture on the screen, the worst of several
  double medianSeek = 0;
};

// Plays `path` on a raw image over the whole screen at the window's pace for `seconds`, then
// seeks it, paused, to several places. `frame` steps and draws one frame and gives its ms.
VideoTimes TimeVideo(World& world, const std::function<double()>& frame, const std::string& path,
                     double seconds);

}  // namespace geo
