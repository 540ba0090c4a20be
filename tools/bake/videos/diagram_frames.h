#pragma once

#include <string>

#include <vector>
#include "platform/picture/picture.h"

typedef struct _cairo cairo_t;

namespace geo::bake {

namespace diagram {
struct DiagramData;
struct Sketch;
}  // namespace diagram

constexpr int kVideoWidth = 1280, kVideoHeight = 720;

// What one frame of a knowledge point's video shows: the title, the diagram at `progress`
// (0 at the start of the video, 1 at its end) and the subtitle of the sentence being spoken.
struct FrameContent {
  std::string resources;  // the baked resources' folder, for the relief maps
  std::string title;
  std::string diagram;  // a kind that DiagramKnown accepts
  double progress = 0;
  // Where the narration is: sentence i runs from i to i + 1; between sentences it holds.
  double beat = 0;
  int sentences = 1;
  const std::vector<std::string>* narration = nullptr;  // the sentences
  // A river to draw along its course on the map, from its source: lines of points in the
  // relief picture's pixels, of a picture `river_space` pixels wide.
  const std::vector<std::vector<std::pair<double, double>>>* river = nullptr;
  double river_space = 0;
  std::string subtitle;
  const diagram::DiagramData* data = nullptr;  // the map data the diagrams draw on
  // A diagram written in a script, drawn when `diagram` is "sketch"; `scene_time` is the seconds
  // since its scene began, for what moves by the clock.
  const diagram::Sketch* sketch = nullptr;
  double scene_time = 0;
};

bool DiagramKnown(const std::string& kind);
// Paints the whole frame, kVideoWidth × kVideoHeight, on a Cairo image context.
void PaintFrame(cairo_t* cairo, const FrameContent& content);
// The same frame as a picture, for stills of a video.
Picture FramePicture(const FrameContent& content);

}  // namespace geo::bake
